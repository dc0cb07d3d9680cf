#include "platform_paths.h"

// "/" is the platform's own separator, and "\" a character a file name may hold.
QList<PlatformPath> platformPaths() {
    return {{"Polish letters and blanks", QStringLiteral("/home/op/Łódź log 2025/dl5abc.txt"),
             QStringLiteral("/home/op/Łódź log 2025/dl5abc.txt")},
            {"backslash in a name", QStringLiteral("/home/op/logs\\2025/dl5abc.txt"),
             QStringLiteral("/home/op/logs\\2025/dl5abc.txt")}};
}
