#include "platform/platform_files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quenlo::platform {
namespace {

int toFd(FileHandle file) {
    return static_cast<int>(file);
}

// A missing file and a missing folder both come back as ENOENT; the operator is told which.
bool folderOfPathExists(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty())
        return true;
    std::error_code ec;
    return std::filesystem::is_directory(parent, ec);
}

// The rename lives in the folder: until the folder reaches the disk, a power cut may
// still bring back the earlier file.
int syncFolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that may be written but not read cannot be opened; the file is complete
    // and in place all the same.
    if (fd < 0)
        return 0;
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // Some file systems cannot flush a folder and say so with EINVAL.
    return synced != 0 && error != EINVAL ? error : 0;
}

} // namespace

int openForReading(const std::string& path, FileHandle& file) {
    // Looked at before it is opened: opening a FIFO waits for a writer, and opening a
    // device may act on it (a tape rewinds).
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return errno;
    if (!S_ISREG(info.st_mode))
        return kNotRegularFile;
    // Should the path name a FIFO by the time it is opened, the open does not wait for a
    // writer and the second look refuses it. A regular file reads as ever with O_NONBLOCK.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return kNotRegularFile;
    }
    file = fd;
    return 0;
}

int stampOf(FileHandle file, FileStamp& stamp) {
    struct stat info {};
    if (::fstat(toFd(file), &info) != 0)
        return errno;
    stamp.volume = static_cast<std::uint64_t>(info.st_dev);
    stamp.file = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    stamp.written = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    return 0;
}

int readSome(FileHandle file, char* into, std::size_t size, std::size_t& got) {
    for (;;) {
        const ssize_t read = ::read(toFd(file), into, size);
        if (read >= 0) {
            got = static_cast<std::size_t>(read);
            return 0;
        }
        if (errno != EINTR)
            return errno;
    }
}

int createNew(const std::string& path, FileHandle& file) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    file = fd;
    return 0;
}

bool fileExists(int code) {
    return code == EEXIST;
}

int writeAll(FileHandle file, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(toFd(file), data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

void startWriteBack([[maybe_unused]] FileHandle file, [[maybe_unused]] std::int64_t offset,
                    [[maybe_unused]] std::size_t size) noexcept {
#if defined(__linux__)
    // Starts the disk write of this block now, while the next ones are made, so that the
    // flush before the rename waits for little more than the last block.
    ::sync_file_range(toFd(file), static_cast<off_t>(offset), static_cast<off_t>(size),
                      SYNC_FILE_RANGE_WRITE);
#endif
}

void preferLargePages([[maybe_unused]] const void* data, [[maybe_unused]] std::size_t size) noexcept {
#if defined(__linux__)
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto first = (reinterpret_cast<std::uintptr_t>(data) + pageSize - 1) & ~(pageSize - 1);
    const auto last = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(pageSize - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

int flushToDisk(FileHandle file) {
    return ::fsync(toFd(file)) == 0 ? 0 : errno;
}

int closeFile(FileHandle& file) {
    const int fd = toFd(file);
    file = kNoFile;
    return ::close(fd) == 0 ? 0 : errno;
}

int replaceDurably(const std::string& from, const std::string& to, bool& moved) {
    // rename() replaces the target in one step: a reader sees the old file or the new one.
    moved = std::rename(from.c_str(), to.c_str()) == 0;
    if (!moved)
        return errno;
    return syncFolderOf(to);
}

void removeFile(const std::string& path) noexcept {
    (void)::unlink(path.c_str());
}

// The output is moved into place by a rename, which would replace a read-only file without
// complaint; the operator expects a write-protected log to stay protected.
int checkWritableIfPresent(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return 0;
    }
    return errno == ENOENT ? 0 : errno;
}

bool namesSameFile(const std::string& a, const std::string& b) noexcept {
    if (a == b)
        return true;
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

bool isFileOtherThanFolder(const std::string& path) noexcept {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::uintmax_t fileSizeOrZero(const std::string& path) noexcept {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? 0 : size;
}

FailureKind kindOfFailure(int code, const std::string& path) {
    switch (code) {
    case kNotRegularFile:
        return FailureKind::AccessDenied;
    case ENOENT:
        return folderOfPathExists(path) ? FailureKind::FileNotFound : FailureKind::InvalidFilename;
    case ENOTDIR:
        return FailureKind::InvalidFilename;
    case EMFILE:
    case ENFILE:
        return FailureKind::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
        return FailureKind::AccessDenied;
    default:
        return FailureKind::Other;
    }
}

std::string systemWords(int code) {
    if (code == kNotRegularFile)
        return "not a regular file";
    return std::generic_category().message(code);
}

} // namespace quenlo::platform
