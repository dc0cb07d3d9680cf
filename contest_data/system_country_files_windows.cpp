#include "country_file_search.h"

#include <QCoreApplication>
#include <QDir>

namespace quenlo::data {

// The zip and the installer put cty.csv beside the programs.
QStringList systemCountryFiles() {
    return {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cty.csv"))};
}

} // namespace quenlo::data
