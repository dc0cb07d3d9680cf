#pragma once

// Paths that name no regular file, each made the way the platform makes it, for the tests
// that a listing or a country file of that kind is refused: one file per platform,
// special_files_posix.cpp and special_files_windows.cpp.

#include <QList>
#include <QString>

#include <memory>

struct SpecialFile {
    QString tag;  // what it is ("FIFO", "folder" ...)
    QString path; // as a user would type or choose it
};

// Makes the platform's special files, in `folder` where they live in a folder, and keeps
// them there for as long as it lives: a folder and, on POSIX, a FIFO, /dev/zero and a
// socket, on Windows NUL and a named pipe.
class SpecialFiles {
public:
    explicit SpecialFiles(const QString& folder);
    ~SpecialFiles();
    SpecialFiles(const SpecialFiles&) = delete;
    SpecialFiles& operator=(const SpecialFiles&) = delete;

    [[nodiscard]] const QList<SpecialFile>& files() const { return m_files; }

private:
    struct Held; // what keeps a socket or a pipe there
    QList<SpecialFile> m_files;
    std::unique_ptr<Held> m_held;
};
