#include "windows1250.h"

#include <windows.h>

namespace quenlo::text {
namespace {

constexpr UINT kWindows1250 = 1250;

} // namespace

// Windows carries the code page itself, so the conversion is the system's. Only the
// code page's own characters map: no "best fit" letters without their accents, so that a
// character the code page lacks becomes '?' as the header says.
std::string toWindows1250(const QString& text) {
    // One '?' for a character outside the Basic Multilingual Plane, not one per surrogate.
    QString bmp;
    bmp.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            bmp += QLatin1Char('?');
            ++i;
        } else if (c.isSurrogate()) {
            bmp += QLatin1Char('?');
        } else {
            bmp += c;
        }
    }
    if (bmp.isEmpty())
        return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(bmp.utf16());
    const int wideLength = static_cast<int>(bmp.size());
    const int length =
        WideCharToMultiByte(kWindows1250, WC_NO_BEST_FIT_CHARS, wide, wideLength, nullptr, 0, "?", nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(kWindows1250, WC_NO_BEST_FIT_CHARS, wide, wideLength, bytes.data(), length, "?",
                        nullptr);
    // A pasted U+001A maps to the control byte 0x1A (Ctrl-Z); old readers take it for the
    // end of the file.
    for (char& byte : bytes) {
        if (byte == '\x1a')
            byte = '?';
    }
    return bytes;
}

QString fromWindows1250(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return {};
    const int byteLength = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(kWindows1250, 0, bytes.constData(), byteLength, nullptr, 0);
    QString text(length, Qt::Uninitialized);
    MultiByteToWideChar(kWindows1250, 0, bytes.constData(), byteLength,
                        reinterpret_cast<wchar_t*>(text.data()), length);
    return text;
}

} // namespace quenlo::text
