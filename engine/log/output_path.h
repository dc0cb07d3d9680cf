#pragma once

#include <string>

namespace quenlo {

// The output path for a source listing: the source's folder (up to and including the last
// "/" or "\" before its last character, or nothing) followed by the call sign without the
// blanks around it, with each character that Windows forbids in a file name
// (\ / : * ? " < > | and the control characters) turned into "_", A-Z lowered, a "_" after a name that
// Windows keeps for a device (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, up to a first "."), and ".cbr". The
// same on every system. Touches no file.
[[nodiscard]] std::string outputPathFor(const std::string& sourcePath, const std::string& callSign);

} // namespace quenlo
