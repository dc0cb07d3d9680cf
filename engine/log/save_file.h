#pragma once

#include "platform/io_error.h"
#include "platform/platform_files.h"

#include <cstdint>
#include <string>

namespace quenlo {

// A file that replaces `path` whole or not at all: the bytes go to a temporary file in the
// same folder, and commit() flushes it to the disk and moves it over `path` in one step, so
// that a failure or a power cut part-way leaves either the earlier file of that name or the
// whole new one. Destroyed without a commit, it removes the temporary and leaves `path`
// alone. A failure of the temporary is reported as an IoError named after `path`, the name
// the operator knows.
class SaveFile {
public:
    // Opens a temporary file beside `path` (in the folder that the text of `path` names up to
    // its last "/" or "\", or the current one), never one that is already there. Throws
    // IoError: "Invalid filename" for a NUL in `path`; whatever makes an existing `path`
    // unwritable (a read-only file is "File access denied", which the rename would not
    // say); and whatever refuses the temporary.
    explicit SaveFile(std::string path);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // The bytes not yet handed to the system: append to it, then call writeIfFull().
    [[nodiscard]] std::string& buffer() noexcept { return m_buffer; }

    // Hands the buffer to the system once it holds a block (about a megabyte), so that a
    // large file costs few writes and little memory. Throws IoError when the write fails.
    void writeIfFull() {
        if (m_buffer.size() >= kBlockSize)
            writeBuffer();
    }

    // Writes what is left, flushes the file to the disk (fsync, FlushFileBuffers) and closes
    // it: the data is on the disk before commit() can make it the file. Throws IoError.
    void close();

    // Closes the file unless close() did, then moves it over `path` and returns once the
    // move is on the disk too (the folder flushed, or MoveFileExW's write-through): a power
    // cut after a commit cannot bring back the earlier file. Throws IoError named after
    // `path`; the temporary is gone whenever the move happened.
    void commit();

    [[nodiscard]] const std::string& path() const noexcept { return m_path; }

private:
    static constexpr std::size_t kBlockSize = 1024 * 1024;

    void writeBuffer();
    [[nodiscard]] IoError failure(int errorNumber) const;

    std::string m_path;
    std::string m_temporaryPath;
    platform::FileHandle m_file = platform::kNoFile;
    std::string m_buffer;
    std::int64_t m_written = 0; // bytes handed to the system so far
    bool m_committed = false;
};

} // namespace quenlo
