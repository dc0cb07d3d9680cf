#include "country_file_search.h"

namespace quenlo::data {

// Debian's hamradio-files, which the package depends on.
QStringList systemCountryFiles() {
    return {QStringLiteral("/usr/share/hamradio-files/cty.csv")};
}

} // namespace quenlo::data
