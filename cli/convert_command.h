#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace quenlo::cli {

// The exit codes of quenlo-convert, in one place. A check alone uses 0 and 1 as well: clean,
// or findings.
enum ExitCode : int {
    kWritten = 0,      // the file was written (or the listing checked clean)
    kEntryProblem = 1, // an entry rule failed (or the check has findings)
    kUsage = 2,        // the command line itself is wrong
    kIoFailure = 3,    // the system refused a file operation, or output to stdout or stderr
};

// quenlo-convert: parses the command line and converts the listing into a Cabrillo file as
// the window would, or checks it, or both. Writes results to stdout and diagnostics to
// stderr, and returns the exit code.
//
// Its texts are translated in its context, ConvertCommand::tr, in every file of the program.
class ConvertCommand {
    Q_DECLARE_TR_FUNCTIONS(ConvertCommand)

public:
    // `arguments` as QCoreApplication::arguments() gives them, the program first.
    [[nodiscard]] int run(const QStringList& arguments);

private:
    [[nodiscard]] int runCommand(const QStringList& arguments);
};

} // namespace quenlo::cli
