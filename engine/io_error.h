#pragma once

#include <stdexcept>
#include <string>

namespace quenlo {

// The one exception of the engine: a file operation that the system refused. what() is
// the description shown to the operator ("File not found", "File access denied", ...).
class IoError : public std::runtime_error {
public:
    explicit IoError(const std::string& description) : std::runtime_error(description) {}
};

// Turns a system error number from an open, read, write, close or rename of `path` into
// the IoError the operator sees:
//   ENOENT        "File not found", or "Invalid filename" when a folder of the path is missing
//   ENOTDIR       "Invalid filename"
//   EMFILE/ENFILE "Too many open files"
//   EACCES/EPERM/EROFS "File access denied"
//   anything else "I/O error N" with the error number.
[[nodiscard]] IoError ioErrorFor(int errorNumber, const std::string& path);

} // namespace quenlo
