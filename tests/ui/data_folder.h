#pragma once

// Quenlo's data folder, where the search for the country file looks first: a test points it
// away from the operator's own, so that it neither reads a cty.csv kept there nor leaves one.

#include <QFile>
#include <QStandardPaths>
#include <QString>

// Makes `folder` the data folder's base (XDG_DATA_HOME). Windows reads no variable for it,
// so there the test mode's folder of its own stands in, and `folder` is not used; every test
// shares that one, so a test that calls this is named to quenlo_test_uses_data_folder in its
// CMakeLists.txt.
inline void useDataFolderIn(const QString& folder) {
#ifdef Q_OS_WIN
    (void)folder;
    QStandardPaths::setTestModeEnabled(true);
#else
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder));
#endif
}
