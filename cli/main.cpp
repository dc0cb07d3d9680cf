/*
 * Names the Qt application and makes the translations before the command runs; they live until
 * that run has returned the exit code.
 */
#include "convert_command.h"
#include "translations.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quenlo-convert"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUENLO_VERSION));
    const quenlo::text::Translations translations(quenlo::text::userLanguages());
    return quenlo::cli::ConvertCommand().run(QCoreApplication::arguments());
}
