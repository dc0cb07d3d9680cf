/*
 * Forks a child, runs the caller's functions there and brings the resulting text back through a
 * pipe. The exit status tells the parent the rest: 0 means the text was delivered, kCannotDrop
 * that root could not be given up, and anything else becomes an exception. The parent reads to the
 * end before it waits, so a long text cannot leave the child stuck on a full pipe.
 */
#include "posix_child.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace quenlo::test {

ChildResult runInChild(bool unprivileged, const std::function<void()>& limits,
                       const std::function<std::string()>& body, std::string& result) {
    constexpr int kCannotDrop = 3;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        close(pipeEnds[0]);
        if (unprivileged && geteuid() == 0) {
            // Groups go before the user: after setuid the process no longer has the right to
            // change them.
            if (setgroups(0, nullptr) != 0 || setgid(kUnprivilegedUser) != 0 ||
                setuid(kUnprivilegedUser) != 0 || geteuid() == 0)
                _exit(kCannotDrop);
        }
        // An exception must not unwind into the test framework's copy in the child: it would
        // go on to run the remaining tests there. It comes back as the result instead.
        std::string text;
        try {
            if (limits)
                limits();
            text = body();
        } catch (const std::exception& e) {
            text = std::string("the test child threw: ") + e.what();
        } catch (...) {
            text = "the test child threw";
        }
        std::size_t done = 0;
        while (done < text.size()) {
            // write may take fewer bytes than offered, so the loop continues from done.
            const ssize_t n = write(pipeEnds[1], text.data() + done, text.size() - done);
            if (n <= 0)
                _exit(4);
            done += static_cast<std::size_t>(n);
        }
        close(pipeEnds[1]);
        _exit(0);
    }
    // While the parent held this end open, its read loop would never see end of file.
    close(pipeEnds[1]);
    result.clear();
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDrop)
        return ChildResult::CannotDropPrivileges;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("test child ended abnormally, status " + std::to_string(status));
    return ChildResult::Ran;
}

} // namespace quenlo::test
