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

std::string descriptionOf(int errorNumber, const std::string& path) {
    switch (errorNumber) {
    case ENOENT:
        return folderOfPathExists(path) ? "File not found" : "Invalid filename";
    case ENOTDIR:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
        return "File access denied";
    default:
        return "I/O error " + std::to_string(errorNumber);
    }
}

} // namespace

std::string failureDetail(FileAction action, const std::string& path, const std::string& why) {
    return (action == FileAction::Read ? "Could not read " : "Could not write ") + path + ": " + why;
}

IoError ioErrorFor(int errorNumber, const std::string& path, FileAction action,
                   const std::string& namedPath) {
    return IoError(descriptionOf(errorNumber, path),
                   failureDetail(action, namedPath.empty() ? path : namedPath,
                                 std::generic_category().message(errorNumber)));
}

} // namespace quenlo
