#include "startup.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace quenlo::app {

namespace {

// The program's texts for translators, in the context of the program's name: the window's
// own start-up texts (kNoDisplayLine) share it.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(quenlo)
};

// The options that QApplication (Qt 6) takes out of the command line, each also with two
// dashes. Those of the X11 platform are taken only there; elsewhere they stay and are
// refused once QApplication has run, as before.
constexpr const char* kToolkitOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle",
    "qwindowicon", "session", "style", "stylesheet", "qmljsdebugger",
    // X11
    "display", "name", "geometry", "title", "icon", "visual"};
constexpr const char* kToolkitFlags[] = {"reverse", "widgetcount", "testability", "qdevel", "qdebug",
                                         // X11
                                         "nograb", "dograb"};
// Taken with their value after "=".
constexpr const char* kToolkitOptionsWithEquals[] = {"style", "stylesheet", "qmljsdebugger"};

StartRequest usageError(const QString& error) {
    return {.listing = {},
            .exitCode = 2,
            .message = Texts::tr("quenlo: %1\nTry 'quenlo --help' for more information.\n").arg(error)};
}

} // namespace

StartRequest readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Texts::tr("Converts a contest logger's ASCII listing into a Cabrillo log for the SPDX Contest."));
    // Not addHelpOption: its --help-all is only answered by QCommandLineParser::process,
    // which ends the program itself and so cannot be tested. Nor addVersionOption: its text
    // is Qt's, in another voice than the options' own, quenlo-convert's included.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Texts::tr("Show this help and exit."));
    parser.addOption(help);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Texts::tr("Show the version and exit."));
    parser.addOption(version);
    const QCommandLineOption fresh(QStringLiteral("fresh"),
                                   Texts::tr("Forget the station data kept from earlier conversions, then "
                                             "start as on the first launch."));
    parser.addOption(fresh);
    //: The name of the argument in the help, "[FILE]"; the same word as in "one FILE at most".
    const QString file = Texts::tr("FILE");
    parser.addPositionalArgument(file, Texts::tr("The listing to take as the source."),
                                 QStringLiteral("[%1]").arg(file));

    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        // Named as typed at a prompt, not by the path it was started from.
        QString text = parser.helpText();
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     //: The help's first line; "Usage:" and "[options]" as Qt's own help says them,
                     //: FILE as the argument's name.
                     Texts::tr("Usage: quenlo [options] [FILE]"));
        return {.listing = {}, .exitCode = 0, .message = text};
    }
    if (parser.isSet(version))
        return {.listing = {}, .exitCode = 0, .message = QStringLiteral("quenlo " QUENLO_VERSION "\n")};

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(Texts::tr("one FILE at most"));
    StartRequest request;
    request.fresh = parser.isSet(fresh);
    if (!files.isEmpty() && !files.first().isEmpty())
        request.listing = QFileInfo(files.first()).absoluteFilePath();
    return request;
}

QStringList withoutToolkitOptions(const QStringList& arguments) {
    const auto isOneOf = [](QStringView name, const auto& names) {
        return std::any_of(std::begin(names), std::end(names),
                           [name](const char* known) { return name == QLatin1String(known); });
    };
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The program's name is kept whatever it looks like, since the parser skips the first
        // entry.
        if (i == 0 || !argument.startsWith(u'-')) {
            kept << argument;
            continue;
        }
        const QStringView name = QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        if (isOneOf(name, kToolkitFlags))
            continue;
        // "--style=fusion" has its equals sign at 5, so "style" is looked up and this one argument
        // goes. "-platform=offscreen" is not in that table and stays.
        if (equals > 0 && isOneOf(name.left(equals), kToolkitOptionsWithEquals))
            continue;
        if (isOneOf(name, kToolkitOptionsWithValue)) {
            // The value is the next argument: "-platform offscreen" drops both. If the option
            // comes last, the index just passes the end and the loop stops.
            ++i;
            continue;
        }
        kept << argument;
    }
    return kept;
}

} // namespace quenlo::app
