#pragma once

// The engine's calls into the file system, one implementation per platform:
// platform_files_posix.cpp and platform_files_windows.cpp, chosen by the build.
//
// Paths are the engine's std::string paths: on POSIX the bytes the system takes, on
// Windows UTF-8, which reaches the system as UTF-16 through its wide API, so that a folder
// named with any letter works whatever the ANSI code page. Every file is opened in binary
// mode: nothing translates line ends.
//
// A function that can fail returns 0, or the system's own code for the failure (errno on
// POSIX, GetLastError's code on Windows), or kNotRegularFile; ioErrorFor turns that code
// into what the operator sees.

#include <cstddef>
#include <cstdint>
#include <string>

namespace quenlo::platform {

// An open file: a descriptor on POSIX, a HANDLE on Windows.
using FileHandle = std::intptr_t;
inline constexpr FileHandle kNoFile = -1;

// The code of a path that names something other than a regular file; no system gives it.
inline constexpr int kNotRegularFile = -1;

// Opens an existing regular file for reading from its start; another program may still
// read or write it meanwhile, as a logger may. Anything else (a folder, a pipe, a device,
// a socket) is kNotRegularFile before a byte of it is read: a pipe gives its bytes only
// once, and a listing is read more than once; a device may never end.
[[nodiscard]] int openForReading(const std::string& path, FileHandle& file);

// What tells one state of a file from another: which file it is (its volume and its number
// there, whatever path names it), its size, and when it was last written.
struct FileStamp {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::int64_t written = 0; // in the system's own ticks
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of an open file as it is now.
[[nodiscard]] int stampOf(FileHandle file, FileStamp& stamp);

// Reads at most `size` bytes; `got` is 0 at the end of the file.
[[nodiscard]] int readSome(FileHandle file, char* into, std::size_t size, std::size_t& got);

// Creates `path` for writing, never opening anything already there: then it returns
// the code that fileExists() recognises.
[[nodiscard]] int createNew(const std::string& path, FileHandle& file);
[[nodiscard]] bool fileExists(int code);

// Writes all of `size` bytes.
[[nodiscard]] int writeAll(FileHandle file, const char* data, std::size_t size);

// A hint to start writing `size` bytes from `offset` to the disk now; nothing waits on it
// and nothing depends on it.
void startWriteBack(FileHandle file, std::int64_t offset, std::size_t size) noexcept;

// A hint that the memory from `data` for `size` bytes will be filled soon and is best
// backed by large pages: each 4 KiB page of a large buffer is first touched by the write
// that fills it, and those faults can cost more than the work itself; one 2 MiB page takes
// the place of 512. Nothing depends on it being taken (only Linux takes it).
void preferLargePages(const void* data, std::size_t size) noexcept;

// Waits until everything written to `file` is on the disk.
[[nodiscard]] int flushToDisk(FileHandle file);

// Closes `file` and sets it to kNoFile.
[[nodiscard]] int closeFile(FileHandle& file);

// Moves the complete file `from` over `to`, replacing any file there in one step, and
// returns once the move itself is on the disk. `moved` says whether `from` is gone, even
// when the code is not 0 (the move happened but could not be made durable).
[[nodiscard]] int replaceDurably(const std::string& from, const std::string& to, bool& moved);

// Removes a file if it is there, quietly.
void removeFile(const std::string& path) noexcept;

// 0 when `path` is absent or could be opened for writing; else why not (a read-only
// file, a file another program holds without sharing it, ...).
[[nodiscard]] int checkWritableIfPresent(const std::string& path);

// Whether the two paths name one file (also through links or a different spelling).
[[nodiscard]] bool namesSameFile(const std::string& a, const std::string& b) noexcept;

// Whether something other than a folder is at `path`: a regular file, or a special one
// (a pipe, a device) that openForReading refuses, saying why.
[[nodiscard]] bool isFileOtherThanFolder(const std::string& path) noexcept;

// The size of the file at `path`, or 0 when it cannot be told.
[[nodiscard]] std::uintmax_t fileSizeOrZero(const std::string& path) noexcept;

// What a failure code from one of the calls above on `path` means to the operator.
enum class FailureKind {
    FileNotFound,
    InvalidFilename, // a folder of the path is missing, or the name is one the system cannot take
    TooManyOpenFiles,
    AccessDenied, // kNotRegularFile too: Quenlo itself will not read it
    Other,        // told by its code
};
[[nodiscard]] FailureKind kindOfFailure(int code, const std::string& path);

// The system's own words for a failure code ("not a regular file" for kNotRegularFile).
[[nodiscard]] std::string systemWords(int code);

} // namespace quenlo::platform
