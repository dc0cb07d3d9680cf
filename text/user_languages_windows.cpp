#include "translations.h"

namespace quenlo::text {

// The display languages of the user's Windows settings.
QStringList userLanguages() {
    return QLocale::system().uiLanguages();
}

} // namespace quenlo::text
