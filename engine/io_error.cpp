#include "io_error.h"

#include "platform_files.h"

namespace quenlo {

std::string failureDetail(FileAction action, const std::string& path, const std::string& why) {
    return (action == FileAction::Read ? "Could not read " : "Could not write ") + path + ": " + why;
}

IoError ioErrorFor(int errorNumber, const std::string& path, FileAction action,
                   const std::string& namedPath) {
    return IoError(
        platform::describeFailure(errorNumber, path),
        failureDetail(action, namedPath.empty() ? path : namedPath, platform::systemWords(errorNumber)));
}

} // namespace quenlo
