#pragma once

#include <QString>

#include <string>

namespace quenlo::cli {

// A text from the command line as the file holds it, the way the window's fields hold a
// typed text: on one line (CR LF, CR, LF and TAB become a blank, other control characters
// go) and in Windows-1250, with "?" for a character that the code page lacks. The byte
// 0x1A never comes out.
[[nodiscard]] std::string entryText(const QString& text);

// The same rule for one line, without the change of code page.
[[nodiscard]] QString oneLine(const QString& text);

} // namespace quenlo::cli
