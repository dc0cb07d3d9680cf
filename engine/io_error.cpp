/*
 * Turns a system error number into the engine's exception: the failure's kind picks a short
 * description, and a separate detail line joins action, file name and the system's words.
 */
#include "io_error.h"

#include "platform_files.h"

namespace quenlo {
namespace {

std::string descriptionOf(int errorNumber, const std::string& path) {
    // The path goes along because ENOENT alone cannot tell a missing file from a missing folder.
    switch (platform::kindOfFailure(errorNumber, path)) {
    case platform::FailureKind::FileNotFound:
        return "File not found";
    case platform::FailureKind::InvalidFilename:
        return "Invalid filename";
    case platform::FailureKind::TooManyOpenFiles:
        return "Too many open files";
    case platform::FailureKind::AccessDenied:
        return "File access denied";
    case platform::FailureKind::Other:
        break;
    }
    return "I/O error " + std::to_string(errorNumber);
}

} // namespace

std::string failureDetail(FileAction action, const std::string& path, const std::string& why) {
    return (action == FileAction::Read ? "Could not read " : "Could not write ") + path + ": " + why;
}

IoError ioErrorFor(int errorNumber, const std::string& path, FileAction action,
                   const std::string& namedPath) {
    // The kind is judged on the path that failed, but the detail prefers namedPath: writing
    // "a.tmp" for "a.cbr" gives "Could not write a.cbr: ...".
    return IoError(
        descriptionOf(errorNumber, path),
        failureDetail(action, namedPath.empty() ? path : namedPath, platform::systemWords(errorNumber)));
}

} // namespace quenlo
