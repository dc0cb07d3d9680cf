#include "io_error.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace quenlo {
namespace {

// A missing file and a missing folder both come back as ENOENT; the operator is told which.
bool folderOfPathExists(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty())
        return true;
    std::error_code ec;
    return std::filesystem::is_directory(parent, ec);
}

} // namespace

IoError ioErrorFor(int errorNumber, const std::string& path) {
    switch (errorNumber) {
    case ENOENT:
        return IoError(folderOfPathExists(path) ? "File not found" : "Invalid filename");
    case ENOTDIR:
        return IoError("Invalid filename");
    case EMFILE:
    case ENFILE:
        return IoError("Too many open files");
    case EACCES:
    case EPERM:
    case EROFS:
        return IoError("File access denied");
    default:
        return IoError("I/O error " + std::to_string(errorNumber));
    }
}

} // namespace quenlo
