#pragma once

// Paths as a file dialog, the command line or a drop hands them to the window, each with the
// form the window shows it in on this platform: one file per platform, platform_paths_posix.cpp
// and platform_paths_windows.cpp. None of them is there on the disk.

#include <QList>
#include <QString>

struct PlatformPath {
    const char* tag;
    QString given; // as Qt gives it, with "/" between the folders
    QString shown; // as the operator would type it
};

[[nodiscard]] QList<PlatformPath> platformPaths();
