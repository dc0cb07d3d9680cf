#include "cli_platform.h"

#include <QRegularExpression>

namespace quenlo::test {

QString withoutSystemWords(QString text) {
    static const QRegularExpression words(QStringLiteral("(Could not (read|write) [^\n]*?): [^\n]*"));
    text.replace(words, QStringLiteral("\\1: (the system's words)"));
    return text;
}

// Windows opens no folder as a file: it is refused, not read.
QString folderAsListingMessage() {
    return QStringLiteral(
        "quenlo-convert: File access denied.\nquenlo-convert: Could not read %D: (the system's words)\n");
}

void dropRootRights(QProcess&) {}

} // namespace quenlo::test
