#include "startup.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

namespace quenlo::app {

namespace {

StartRequest usageError(const QString& error) {
    return {.listing = {},
            .exitCode = 2,
            .message = QStringLiteral("quenlo: %1\nTry 'quenlo --help' for more information.\n").arg(error)};
}

} // namespace

StartRequest readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Converts a contest logger's ASCII listing into a Cabrillo log for the SPDX Contest."));
    // Not addHelpOption: its --help-all is only answered by QCommandLineParser::process,
    // which ends the program itself and so cannot be tested.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Display this help and exit."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The listing to take as the source."),
                                 QStringLiteral("[FILE]"));

    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help))
        return {.listing = {}, .exitCode = 0, .message = parser.helpText()};
    if (parser.isSet(version))
        return {.listing = {}, .exitCode = 0, .message = QStringLiteral("quenlo " QUENLO_VERSION "\n")};

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(QStringLiteral("one FILE at most"));
    StartRequest request;
    if (!files.isEmpty() && !files.first().isEmpty())
        request.listing = QFileInfo(files.first()).absoluteFilePath();
    return request;
}

} // namespace quenlo::app
