#include "entry_text.h"

#include "quenlo_engine.h"

#include <QByteArray>
#include <QTextCodec>

#include <cstdio>
#include <cstdlib>

namespace quenlo::cli {
namespace {

// The codec the window uses, so that a text gives the same bytes from either program, down
// to the characters that ICU maps to a near one.
QTextCodec& windows1250() {
    static QTextCodec* const codec = [] {
        QTextCodec* found = QTextCodec::codecForName("windows-1250");
        if (!found) {
            std::fputs(
                "quenlo-convert: the Windows-1250 text codec is missing (Qt Core5Compat without ICU?)\n",
                stderr);
            std::exit(3);
        }
        return found;
    }();
    return *codec;
}

} // namespace

QString oneLine(const QString& text) {
    // UTF-8 keeps every control character a byte of its own, which the engine's rule needs.
    return QString::fromStdString(quenlo::singleLineText(text.toStdString()));
}

std::string entryText(const QString& text) {
    QByteArray bytes = windows1250().fromUnicode(oneLine(text));
    // ICU writes the control byte 0x1A (Ctrl-Z) for some characters it cannot map; a reader
    // of the file would take it for the end of the data.
    bytes.replace('\x1a', '?');
    return bytes.toStdString();
}

} // namespace quenlo::cli
