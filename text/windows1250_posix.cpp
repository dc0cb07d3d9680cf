#include "windows1250.h"

#include <QTextCodec>

namespace quenlo::text {
namespace {

// Everywhere but Windows the conversion is Qt Core5Compat's codec, which ICU backs.

QTextCodec& windows1250() {
    static QTextCodec* const codec = [] {
        QTextCodec* found = QTextCodec::codecForName("windows-1250");
        if (!found)
            qFatal("The Windows-1250 text codec is missing (Qt Core5Compat without ICU?)");
        return found;
    }();
    return *codec;
}

} // namespace

std::string toWindows1250(const QString& text) {
    QByteArray bytes = windows1250().fromUnicode(text);
    // ICU substitutes the control byte 0x1A (Ctrl-Z) for some characters it cannot map,
    // and a pasted U+001A maps to it as well; old readers take it for the end of the file.
    bytes.replace('\x1a', '?');
    return bytes.toStdString();
}

QString fromWindows1250(const QByteArray& bytes) {
    return windows1250().toUnicode(bytes);
}

} // namespace quenlo::text
