/*
 * Decodes byte paths to QString, so one overload alone sets the separators for display.
 */
#include "shown_path.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace quenlo::text {

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString shownPath(const std::string& path) {
    return shownPath(QFile::decodeName(QByteArray::fromStdString(path)));
}

std::string shownPathBytes(const std::string& path) {
    const QString given = QFile::decodeName(QByteArray::fromStdString(path));
    const QString shown = shownPath(given);
    // Undecodable bytes are already lost in `given`, so encoding it again could not restore them.
    if (shown == given)
        return path;
    return QFile::encodeName(shown).toStdString();
}

} // namespace quenlo::text
