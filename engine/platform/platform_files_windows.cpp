#include "platform/platform_files.h"

#include <algorithm>
#include <system_error>

#include <windows.h>

namespace quenlo::platform {
namespace {

HANDLE toHandle(FileHandle file) {
    return reinterpret_cast<HANDLE>(file);
}
FileHandle fromHandle(HANDLE handle) {
    return reinterpret_cast<FileHandle>(handle);
}

int lastError() {
    return static_cast<int>(GetLastError());
}

// The engine's UTF-8 path as the wide API takes it. A path that is not UTF-8 names no file.
bool widePath(const std::string& path, std::wstring& wide) {
    wide.clear();
    if (path.empty())
        return true;
    const int size = static_cast<int>(path.size());
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    if (length == 0)
        return false;
    wide.resize(static_cast<std::size_t>(length));
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), length);
    return true;
}

// CreateFileW with the engine's path; INVALID_HANDLE_VALUE and the code when it fails.
HANDLE openPath(const std::string& path, DWORD access, DWORD sharing, DWORD disposition, DWORD flags,
                int& code) {
    std::wstring wide;
    if (!widePath(path, wide)) {
        code = ERROR_NO_UNICODE_TRANSLATION;
        return INVALID_HANDLE_VALUE;
    }
    const HANDLE handle = CreateFileW(wide.c_str(), access, sharing, nullptr, disposition, flags, nullptr);
    code = handle == INVALID_HANDLE_VALUE ? lastError() : 0;
    return handle;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Whether the path names a device: by its own name (\\.\pipe\..., \\.\COM1), or by a
// name that Windows keeps for one (NUL, CON, COM1), which has no attributes to look at.
// Windows itself says so, without opening it: the full path of such a name is \\.\NAME.
bool namesDevice(const std::wstring& wide) {
    const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return false;
    std::wstring full(size, L'\0');
    full.resize(GetFullPathNameW(wide.c_str(), size, full.data(), nullptr));
    const auto isSeparator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    return full.size() >= 4 && isSeparator(full[0]) && isSeparator(full[1]) && full[2] == L'.' &&
           isSeparator(full[3]);
}

// Windows reads and writes at most 4 GiB less one byte a call.
constexpr std::size_t kMaxTransfer = 0x7fffffff;

} // namespace

int openForReading(const std::string& path, FileHandle& file) {
    std::wstring wide;
    if (!widePath(path, wide))
        return ERROR_NO_UNICODE_TRANSLATION;
    // A device is refused unopened: opening a named pipe would connect to the program that
    // serves it, and opening a port may act on what hangs on it.
    if (namesDevice(wide))
        return kNotRegularFile;
    // CreateFileW refuses a folder as access denied, which would not say why.
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return kNotRegularFile;
    int code = 0;
    const HANDLE handle = openPath(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, code);
    if (handle == INVALID_HANDLE_VALUE)
        return code;
    // Whatever else opens like a file and is none: only a file on a disk is read.
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return kNotRegularFile;
    }
    file = fromHandle(handle);
    return 0;
}

int stampOf(FileHandle file, FileStamp& stamp) {
    BY_HANDLE_FILE_INFORMATION info = {};
    if (!GetFileInformationByHandle(toHandle(file), &info))
        return lastError();
    stamp.volume = info.dwVolumeSerialNumber;
    stamp.file = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    stamp.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    stamp.written =
        static_cast<std::int64_t>((static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
                                  info.ftLastWriteTime.dwLowDateTime);
    return 0;
}

int readSome(FileHandle file, char* into, std::size_t size, std::size_t& got) {
    DWORD read = 0;
    if (!ReadFile(toHandle(file), into, static_cast<DWORD>(std::min(size, kMaxTransfer)), &read, nullptr))
        return lastError();
    got = read;
    return 0;
}

int createNew(const std::string& path, FileHandle& file) {
    // No sharing: nothing else opens the file while it is being made.
    int code = 0;
    const HANDLE handle = openPath(path, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, code);
    if (handle != INVALID_HANDLE_VALUE)
        file = fromHandle(handle);
    return code;
}

bool fileExists(int code) {
    return code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS;
}

int writeAll(FileHandle file, const char* data, std::size_t size) {
    while (size > 0) {
        DWORD written = 0;
        if (!WriteFile(toHandle(file), data, static_cast<DWORD>(std::min(size, kMaxTransfer)), &written,
                       nullptr))
            return lastError();
        data += written;
        size -= written;
    }
    return 0;
}

void startWriteBack(FileHandle, std::int64_t, std::size_t) noexcept {
    // Windows has no such hint; the flush before the move does the whole write.
}

void preferLargePages(const void*, std::size_t) noexcept {
    // Large pages on Windows need a privilege that no operator's account holds.
}

int flushToDisk(FileHandle file) {
    // Returns once the file's data and size are on the disk, past the system's cache.
    return FlushFileBuffers(toHandle(file)) ? 0 : lastError();
}

int closeFile(FileHandle& file) {
    const HANDLE handle = toHandle(file);
    file = kNoFile;
    return CloseHandle(handle) ? 0 : lastError();
}

int replaceDurably(const std::string& from, const std::string& to, bool& moved) {
    moved = false;
    std::wstring wideFrom;
    std::wstring wideTo;
    if (!widePath(from, wideFrom) || !widePath(to, wideTo))
        return ERROR_NO_UNICODE_TRANSLATION;
    // std::rename will not replace a file on Windows. MoveFileExW does, in one step, and
    // with MOVEFILE_WRITE_THROUGH returns only once the move is on the disk, which is what
    // flushing the folder does on POSIX. It fails while another program holds the old file
    // open without letting it be deleted, as editors and spreadsheets do; the old file then
    // stays as it was.
    if (!MoveFileExW(wideFrom.c_str(), wideTo.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return lastError();
    moved = true;
    return 0;
}

void removeFile(const std::string& path) noexcept {
    std::wstring wide;
    if (widePath(path, wide))
        (void)DeleteFileW(wide.c_str());
}

// MoveFileExW would replace a read-only file without complaint; the operator expects a
// write-protected log to stay protected. Opening it for writing also finds a file that
// another program holds without sharing, before a line is written.
int checkWritableIfPresent(const std::string& path) {
    // The read-only attribute, looked at first: opening for writing says the same on
    // Windows, but an administrator's process may be let through elsewhere (Wine as root).
    std::wstring wide;
    if (widePath(path, wide)) {
        const DWORD attributes = GetFileAttributesW(wide.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
            !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            return ERROR_ACCESS_DENIED;
    }
    int code = 0;
    const HANDLE handle =
        openPath(path, GENERIC_READ | GENERIC_WRITE, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, code);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return 0;
    }
    return code == ERROR_FILE_NOT_FOUND ? 0 : code;
}

bool namesSameFile(const std::string& a, const std::string& b) noexcept {
    if (a == b)
        return true;
    // One file has one volume and one index, whatever the spelling of its path.
    BY_HANDLE_FILE_INFORMATION info[2] = {};
    const std::string* paths[2] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
        int code = 0;
        // No access rights asked: this only looks at the file, and works on folders too.
        const HANDLE handle =
            openPath(*paths[i], 0, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, code);
        if (handle == INVALID_HANDLE_VALUE)
            return false;
        const BOOL got = GetFileInformationByHandle(handle, &info[i]);
        CloseHandle(handle);
        if (!got)
            return false;
    }
    return info[0].dwVolumeSerialNumber == info[1].dwVolumeSerialNumber &&
           info[0].nFileIndexHigh == info[1].nFileIndexHigh && info[0].nFileIndexLow == info[1].nFileIndexLow;
}

bool isFileOtherThanFolder(const std::string& path) noexcept {
    std::wstring wide;
    if (!widePath(path, wide))
        return false;
    if (namesDevice(wide))
        return true;
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::uintmax_t fileSizeOrZero(const std::string& path) noexcept {
    std::wstring wide;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!widePath(path, wide) || !GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data))
        return 0;
    return (static_cast<std::uintmax_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Windows tells a missing file (ERROR_FILE_NOT_FOUND) from a missing folder
// (ERROR_PATH_NOT_FOUND) itself.
FailureKind kindOfFailure(int code, const std::string&) {
    switch (code) {
    case kNotRegularFile:
        return FailureKind::AccessDenied;
    case ERROR_FILE_NOT_FOUND:
        return FailureKind::FileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_NO_UNICODE_TRANSLATION:
        return FailureKind::InvalidFilename;
    case ERROR_TOO_MANY_OPEN_FILES:
        return FailureKind::TooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return FailureKind::AccessDenied;
    default:
        return FailureKind::Other;
    }
}

std::string systemWords(int code) {
    if (code == kNotRegularFile)
        return "not a regular file";
    // The system's message without the full stop and line end it closes with.
    std::string words = std::system_category().message(code);
    while (!words.empty() &&
           (words.back() == '\n' || words.back() == '\r' || words.back() == ' ' || words.back() == '.'))
        words.pop_back();
    return words;
}

} // namespace quenlo::platform
