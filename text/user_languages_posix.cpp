#include "translations.h"

#include <QByteArray>
#include <QtGlobal>

namespace quenlo::text {

namespace {

// C, POSIX, or C with a code set (C.UTF-8): the locale of scripts, which ask for the
// program's own texts.
bool isPlainLocale(const QByteArray& name) {
    return name.isEmpty() || name == "C" || name == "POSIX" || name.startsWith("C.") || name.startsWith("C@");
}

} // namespace

QStringList userLanguages() {
    QByteArray messages = qgetenv("LC_ALL");
    if (messages.isEmpty())
        messages = qgetenv("LC_MESSAGES");
    if (messages.isEmpty())
        messages = qgetenv("LANG");
    // Qt's list would follow LANGUAGE even here; gettext does not.
    if (isPlainLocale(messages))
        return {};
    return QLocale::system().uiLanguages();
}

} // namespace quenlo::text
