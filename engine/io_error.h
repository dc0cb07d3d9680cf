#pragma once

#include <stdexcept>
#include <string>

namespace quenlo {

// The one exception of the engine: a file operation that the system refused. what() is
// the description shown to the operator ("File not found", "File access denied", ...);
// detail() says which file and why, in plain words ("Could not write /home/op/sq0qqq.cbr:
// No space left on device"), or is empty.
class IoError : public std::runtime_error {
public:
    explicit IoError(const std::string& description, std::string detail = {})
        : std::runtime_error(description), m_detail(std::move(detail)) {}

    [[nodiscard]] const std::string& detail() const noexcept { return m_detail; }

private:
    std::string m_detail;
};

// What the program was doing with the file when the system refused.
enum class FileAction {
    Read,  // opening, reading or closing a file it reads
    Write, // creating, writing, flushing or moving into place a file it writes
};

// Turns a system error number from an open, read, write, close or rename of `path` (errno
// on POSIX, the code of GetLastError on Windows) into the IoError the operator sees:
//   POSIX                 Windows
//   ENOENT                ERROR_FILE_NOT_FOUND     "File not found" (on POSIX "Invalid
//                                                  filename" when a folder of the path is
//                                                  missing)
//   ENOTDIR               ERROR_PATH_NOT_FOUND, ERROR_INVALID_NAME   "Invalid filename"
//   EMFILE/ENFILE         ERROR_TOO_MANY_OPEN_FILES                  "Too many open files"
//   EACCES/EPERM/EROFS    ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION,
//                         ERROR_LOCK_VIOLATION, ERROR_WRITE_PROTECT  "File access denied"
//   anything else "I/O error N" with the number (a full disk is "I/O error 28" on Linux
//   and "I/O error 112" on Windows).
// Its detail is "Could not read " or "Could not write ", then `namedPath` (`path` when
// empty: a temporary file stands in for the file it becomes), ": " and the system's words
// for the error.
[[nodiscard]] IoError ioErrorFor(int errorNumber, const std::string& path,
                                 FileAction action = FileAction::Read, const std::string& namedPath = {});

// The detail line for a failure that no error number describes: "Could not write PATH: why".
[[nodiscard]] std::string failureDetail(FileAction action, const std::string& path, const std::string& why);

} // namespace quenlo
