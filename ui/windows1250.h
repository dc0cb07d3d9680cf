#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace quenlo::gui {

// The operator's texts as the Cabrillo file holds them: Windows-1250 bytes. A character
// that the code page lacks becomes '?'; the byte 0x1A never comes out.
[[nodiscard]] std::string toWindows1250(const QString& text);

// Bytes of a Windows-1250 text as characters.
[[nodiscard]] QString fromWindows1250(const QByteArray& bytes);

} // namespace quenlo::gui
