/*
 * Creates a folder and a named pipe and lists them with the NUL device, keeping the pipe's handle
 * open until destruction. As on POSIX, a failure ends the process, and at(1) must stay a
 * non-folder entry, here NUL.
 */
#include "special_files.h"

#include <QCoreApplication>
#include <QDir>

#include <windows.h>

struct SpecialFiles::Held {
    HANDLE pipe = INVALID_HANDLE_VALUE;
};

SpecialFiles::SpecialFiles(const QString& folder) : m_held(std::make_unique<Held>()) {
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("folder")))
        qFatal("Cannot make a folder in %s", qPrintable(folder));
    m_files.append(
        {QStringLiteral("folder"), QDir::toNativeSeparators(dir.filePath(QStringLiteral("folder")))});

    m_files.append({QStringLiteral("device"), QStringLiteral("NUL")});

    // A pipe served by the test itself, so that it is there while the program tries it.
    const QString pipe =
        QStringLiteral("\\\\.\\pipe\\quenlo-test-%1").arg(QCoreApplication::applicationPid());
    // The name depends only on the process id, so unlimited instances let several of these objects
    // exist at once in one test program.
    m_held->pipe = CreateNamedPipeW(reinterpret_cast<const wchar_t*>(pipe.utf16()), PIPE_ACCESS_OUTBOUND,
                                    PIPE_TYPE_BYTE, PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
    if (m_held->pipe == INVALID_HANDLE_VALUE)
        qFatal("Cannot make the named pipe %s", qPrintable(pipe));
    m_files.append({QStringLiteral("named pipe"), pipe});
}

SpecialFiles::~SpecialFiles() {
    // CreateNamedPipeW signals failure with INVALID_HANDLE_VALUE, not null.
    if (m_held->pipe != INVALID_HANDLE_VALUE)
        CloseHandle(m_held->pipe);
}
