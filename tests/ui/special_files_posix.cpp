/*
 * Creates a folder, a FIFO and a bound socket under the given folder, and lists them with
 * /dev/zero. Any step that fails ends the process through qFatal, so a constructed object has all
 * four entries. Their order matters: the claimed score test picks its special file with at(1),
 * here the FIFO.
 */
#include "special_files.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

struct SpecialFiles::Held {
    int socket = -1;
};

SpecialFiles::SpecialFiles(const QString& folder) : m_held(std::make_unique<Held>()) {
    const QDir dir(folder);
    // mkpath also creates missing parents, so the given folder exists before the FIFO and socket
    // are put into it.
    if (!dir.mkpath(QStringLiteral("folder")))
        qFatal("Cannot make a folder in %s", qPrintable(folder));
    m_files.append({QStringLiteral("folder"), dir.filePath(QStringLiteral("folder"))});

    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
        qFatal("Cannot make the FIFO %s", qPrintable(fifo));
    m_files.append({QStringLiteral("FIFO"), fifo});

    m_files.append({QStringLiteral("device"), QStringLiteral("/dev/zero")});

    const QByteArray socketPath = QFile::encodeName(dir.filePath(QStringLiteral("socket")));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The >= leaves room for the terminating zero: with a 108-byte sun_path, 107 bytes fit and 108
    // are refused.
    if (static_cast<std::size_t>(socketPath.size()) >= sizeof address.sun_path)
        qFatal("The socket's path is too long: %s", socketPath.constData());
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    m_held->socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (m_held->socket < 0 ||
        ::bind(m_held->socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        qFatal("Cannot make the socket %s", socketPath.constData());
    m_files.append({QStringLiteral("socket"), QFile::decodeName(socketPath)});
}

SpecialFiles::~SpecialFiles() {
    if (m_held->socket >= 0)
        ::close(m_held->socket);
}
