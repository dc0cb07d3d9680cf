#pragma once

// What differs between the platforms when a test runs quenlo-convert: the system's own
// words in its messages, whether a child can be made to run without root's rights, and
// what chooses its language.
// One file per platform: cli_platform_posix.cpp and cli_platform_windows.cpp.

#include <QProcess>
#include <QString>

namespace quenlo::test {

// The exit code of a child that could not drop root's rights.
inline constexpr int kCannotDropPrivileges = 125;

// The message with the system's own words for a failure left out where they differ from
// the Linux words the tests spell (Windows, and Wine differently again).
[[nodiscard]] QString withoutSystemWords(QString text);

// Whether the locale variables (LANG, LC_ALL, LANGUAGE ...) choose the language a program
// speaks: on POSIX systems, as for the GNU tools; not on Windows, where it is Windows' display
// language.
[[nodiscard]] bool localeVariablesChooseTheLanguage();

// Has `process` run as the user "nobody" when the test runs as root (root writes into a
// read-only folder, so a denial would prove nothing); nothing where there are no such users.
void dropRootRights(QProcess& process);

} // namespace quenlo::test
