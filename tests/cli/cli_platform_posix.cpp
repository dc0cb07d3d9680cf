/*
 * Gives the POSIX side of the command-line tests' platform differences, including a child process
 * that sheds root.
 */
#include "cli_platform.h"

#include <grp.h>
#include <unistd.h>

namespace quenlo::test {

QString withoutSystemWords(QString text) {
    return text;
}

bool localeVariablesChooseTheLanguage() {
    return true;
}

void dropRootRights(QProcess& process) {
    process.setChildProcessModifier([] {
        constexpr uid_t kUnprivilegedUser = 65534; // "nobody"
        // Groups go first and the user last, since setuid ends the right to change groups.
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(kUnprivilegedUser) != 0 || setuid(kUnprivilegedUser) != 0))
            _exit(kCannotDropPrivileges);
    });
}

} // namespace quenlo::test
