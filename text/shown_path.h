#pragma once

// A path as the programs show it to the operator: in the platform's own form, with "\"
// between the folders on Windows, whether it came from a file dialog, the command line, a
// drop or the keyboard. Only what is shown changes: a conversion opens and writes the path
// as it was given, and Windows takes either separator.

#include <QString>

#include <string>

namespace quenlo::text {

[[nodiscard]] QString shownPath(const QString& path);

// A path in the platform's bytes, as the engine takes and returns it, shown as characters.
[[nodiscard]] QString shownPath(const std::string& path);

// The same for a terminal, in its bytes: a path that is already in the platform's form comes
// back byte for byte, even where its bytes are no text of the locale's.
[[nodiscard]] std::string shownPathBytes(const std::string& path);

} // namespace quenlo::text
