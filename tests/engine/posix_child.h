#pragma once

// A child process for the POSIX fault tests: one that has dropped root, so that a denied
// permission is real, or lowered its limits, so that a full disk or a lack of descriptors
// is. Windows has no counterpart; its tests are in windows_files_test.cpp.

#include <functional>
#include <string>
#include <sys/types.h>

namespace quenlo::test {

// The unprivileged user a test child becomes ("nobody").
inline constexpr uid_t kUnprivilegedUser = 65534;

enum class ChildResult { Ran, CannotDropPrivileges };

// Runs `body` in a forked child and hands back what it returned. With `unprivileged`, the
// child first becomes the user "nobody" when running as root (root ignores file
// permissions, so a denial test as root proves nothing); `limits` runs in the child before
// `body`, for setrlimit and the like; an exception from either comes back as the result
// text. Returns CannotDropPrivileges when the child could not drop root; the caller then
// skips.
ChildResult runInChild(bool unprivileged, const std::function<void()>& limits,
                       const std::function<std::string()>& body, std::string& result);

} // namespace quenlo::test
