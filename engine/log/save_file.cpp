#include "log/save_file.h"

#include <cstdio>
#include <random>
#include <utility>

namespace quenlo {
namespace {

constexpr int kTemporaryNameAttempts = 100;

// The text of `path` up to and including its last "/" or "\", or nothing.
std::string folderPrefixOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

// The file is moved into place by a rename, which would replace a read-only file without
// complaint; the operator expects a write-protected log to stay protected.
void requireWritableIfPresent(const std::string& path) {
    if (const int code = platform::checkWritableIfPresent(path))
        throw ioErrorFor(code, path, FileAction::Write);
}

} // namespace

SaveFile::SaveFile(std::string path) : m_path(std::move(path)) {
    requireRepresentablePath(m_path, FileAction::Write);
    requireWritableIfPresent(m_path);
    const std::string folder = folderPrefixOf(m_path);
    std::random_device seed;
    std::mt19937_64 random(seed());
    int code = 0;
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        // A name of its own length, so that a file name near the system's limit still has a
        // temporary that fits.
        char name[32];
        std::snprintf(name, sizeof name, ".quenlo-%012llx.tmp",
                      static_cast<unsigned long long>(random() & 0xffffffffffffULL));
        m_temporaryPath = folder + name;
        code = platform::createNew(m_temporaryPath, m_file);
        if (code == 0)
            break;
        if (!platform::fileExists(code))
            throw failure(code);
    }
    if (m_file == platform::kNoFile)
        throw failure(code);
    m_buffer.reserve(kBlockSize + 64 * 1024);
}

SaveFile::~SaveFile() {
    if (m_file != platform::kNoFile)
        (void)platform::closeFile(m_file);
    if (!m_committed)
        platform::removeFile(m_temporaryPath);
}

void SaveFile::close() {
    writeBuffer();
    if (const int code = platform::flushToDisk(m_file))
        throw failure(code);
    if (const int code = platform::closeFile(m_file))
        throw failure(code);
}

void SaveFile::commit() {
    if (m_file != platform::kNoFile)
        close();
    bool moved = false;
    const int code = platform::replaceDurably(m_temporaryPath, m_path, moved);
    m_committed = moved;
    if (code != 0)
        throw ioErrorFor(code, m_path, FileAction::Write);
}

void SaveFile::writeBuffer() {
    if (const int code = platform::writeAll(m_file, m_buffer.data(), m_buffer.size()))
        throw failure(code);
    // Only a hint, so that the flush in close() waits for little more than the last block:
    // the flush is what makes the file durable, and reports any failure.
    platform::startWriteBack(m_file, m_written, m_buffer.size());
    m_written += static_cast<std::int64_t>(m_buffer.size());
    m_buffer.clear();
}

// The temporary's failure as the system saw it, named after the file it was to become.
IoError SaveFile::failure(int errorNumber) const {
    return ioErrorFor(errorNumber, m_temporaryPath, FileAction::Write, m_path);
}

} // namespace quenlo
