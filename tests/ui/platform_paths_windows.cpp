#include "platform_paths.h"

// A Qt path names its folders with "/"; Windows, and its operator, with "\".
QList<PlatformPath> platformPaths() {
    return {{"Polish letters and blanks", QStringLiteral("Z:/logs/Łódź log 2025/dl5abc.txt"),
             QStringLiteral("Z:\\logs\\Łódź log 2025\\dl5abc.txt")},
            {"documents folder", QStringLiteral("C:/Users/op/Documents/SPDX.TXT"),
             QStringLiteral("C:\\Users\\op\\Documents\\SPDX.TXT")}};
}
