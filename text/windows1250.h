#pragma once

// Windows-1250, the code page of the Cabrillo file, once for the window and the terminal
// tool alike, so that a text gives the same bytes from either. The conversion is the
// system's own on Windows (windows1250_windows.cpp) and Qt Core5Compat's codec elsewhere
// (windows1250_posix.cpp); the tables built on it (windows1250.cpp) are the same on both.

#include <QByteArray>
#include <QChar>
#include <QString>

#include <array>
#include <string>

namespace quenlo::text {

// The operator's texts as the Cabrillo file holds them: Windows-1250 bytes. A character
// that the code page lacks becomes '?'; the byte 0x1A never comes out.
[[nodiscard]] std::string toWindows1250(const QString& text);

// Bytes of a Windows-1250 text as characters.
[[nodiscard]] QString fromWindows1250(const QByteArray& bytes);

// Each byte's character, as fromWindows1250 gives it for the byte alone (U+FFFD where that
// is not one character). Windows-1250 has one character per byte and no state, so this
// table decodes a text as fast as it can be copied.
[[nodiscard]] const std::array<QChar, 256>& windows1250Characters();

// Each byte's lower-case byte, for comparing texts without regard to case: "Ą" (0xA5) gives
// "ą" (0xB9). A byte whose lower case is no other byte of the code page gives itself.
[[nodiscard]] const std::array<unsigned char, 256>& windows1250CaseFolding();

} // namespace quenlo::text
