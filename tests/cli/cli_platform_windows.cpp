/*
 * Replaces the system's reason in read and write failures with fixed words; here locale variables
 * choose no language and there are no root rights to drop.
 */
#include "cli_platform.h"

#include <QRegularExpression>

namespace quenlo::test {

QString withoutSystemWords(QString text) {
    static const QRegularExpression words(QStringLiteral("(Could not (read|write) [^\n]*?): [^\n]*"));
    text.replace(words, QStringLiteral("\\1: (the system's words)"));
    return text;
}

bool localeVariablesChooseTheLanguage() {
    return false;
}

void dropRootRights(QProcess&) {}

} // namespace quenlo::test
