#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quenlo::app {

// What the command line asks of the program.
struct StartRequest {
    // The listing to take as the source, as an absolute path; empty when none was named.
    QString listing;
    // --fresh: forget the station data kept from earlier launches before the window opens.
    bool fresh = false;
    // Set when the program only answers on the terminal and ends without a window: 0 with
    // the help or version text in `message` (for stdout), 2 with a usage error (for stderr).
    std::optional<int> exitCode;
    QString message;
};

// Reads the program's arguments, its name first and the window toolkit's own options
// already taken out (QApplication does that). A relative FILE is taken from the current
// folder; whether it exists is left to Convert, as for a path typed into the source field.
[[nodiscard]] StartRequest readCommandLine(const QStringList& arguments);

// The arguments without the window toolkit's own options (-platform NAME, -style=NAME,
// --reverse and the like, with their values), as QApplication would leave them. Lets the
// command line be judged before there is a display: a usage error is answered over SSH
// too, while the toolkit's options still reach QApplication.
[[nodiscard]] QStringList withoutToolkitOptions(const QStringList& arguments);

} // namespace quenlo::app
