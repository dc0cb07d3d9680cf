#include "conversion_run.h"

#include "io_error.h"
#include "line_reader.h"
#include "qso_transcriber.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace quenlo {
namespace {

// Output collects in memory and goes to the disk in writes of about this size.
constexpr std::size_t kOutputBlockSize = 1024 * 1024;
constexpr int kTemporaryNameAttempts = 100;

// A path with a NUL byte would name some other, shorter path once handed to the system.
void requireRepresentablePath(const std::string& path, FileAction action) {
    if (path.find('\0') != std::string::npos)
        throw IoError("Invalid filename", failureDetail(action, path, "the name holds a NUL character"));
}

// The source path up to and including its last "/" or "\\" before its last character: a
// separator in the last position does not end the folder. Empty when there is none.
std::string outputFolderOf(const std::string& sourcePath) {
    if (sourcePath.size() < 2)
        return {};
    const std::size_t separator = sourcePath.find_last_of("/\\", sourcePath.size() - 2);
    return separator == std::string::npos ? std::string() : sourcePath.substr(0, separator + 1);
}

std::string outputFileNameFor(std::string_view callSign) {
    callSign = trimBlanks(callSign);
    std::string name;
    name.reserve(callSign.size() + 4);
    for (char c : callSign) {
        if (c == '/' || c == '\\')
            c = '_';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        name += c;
    }
    return name + ".cbr";
}

std::int64_t countLines(const std::string& sourcePath) {
    SourceLineReader source(sourcePath);
    std::int64_t count = 0;
    do {
        (void)source.readLineView();
        ++count;
    } while (!source.atEnd());
    source.close();
    return count;
}

bool namesSameFile(const std::string& a, const std::string& b) {
    if (a == b)
        return true;
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

// The output is moved into place by a rename, which would replace a read-only file without
// complaint; the operator expects a write-protected log to stay protected.
void requireWritableIfPresent(const std::string& path) {
    errno = 0;
    std::FILE* existing = std::fopen(path.c_str(), "r+b");
    if (existing) {
        std::fclose(existing);
        return;
    }
    if (errno != ENOENT)
        throw ioErrorFor(errno, path, FileAction::Write);
}

// The output file under construction: written to a temporary file in the output's folder,
// flushed to the disk and renamed over the output path only once complete, so that a
// failure or a power cut part-way leaves either an earlier log of that name or the whole
// new one. Removes the temporary unless commit() succeeded.
class PendingOutput {
public:
    PendingOutput(std::string folder, std::string outputPath)
        : m_folder(std::move(folder)), m_outputPath(std::move(outputPath)) {
        std::random_device seed;
        std::mt19937_64 random(seed());
        for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
            // A name of its own length, so that an output name near the system's limit
            // still has a temporary that fits.
            char name[32];
            std::snprintf(name, sizeof name, ".quenlo-%012llx.tmp",
                          static_cast<unsigned long long>(random() & 0xffffffffffffULL));
            m_temporaryPath = m_folder + name;
            // O_EXCL: never open a file that is already there.
            m_fd = ::open(m_temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd >= 0)
                break;
            if (errno != EEXIST)
                throw failure(errno);
        }
        if (m_fd < 0)
            throw failure(EEXIST);
        m_buffer.reserve(kOutputBlockSize + 64 * 1024);
    }

    ~PendingOutput() {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_committed)
            std::remove(m_temporaryPath.c_str());
    }

    PendingOutput(const PendingOutput&) = delete;
    PendingOutput& operator=(const PendingOutput&) = delete;

    // Where the next line's text goes; endLine() ends it.
    std::string& buffer() { return m_buffer; }

    void endLine() {
        m_buffer += "\r\n";
        if (m_buffer.size() >= kOutputBlockSize)
            flushBuffer();
    }

    void writeLine(std::string_view line) {
        m_buffer += line;
        endLine();
    }

    // Writes what is left, flushes the file to the disk and closes it.
    void close() {
        flushBuffer();
        if (::fsync(m_fd) != 0)
            throw failure(errno);
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            throw failure(errno);
    }

    void commit() {
        if (std::rename(m_temporaryPath.c_str(), m_outputPath.c_str()) != 0)
            throw ioErrorFor(errno, m_outputPath, FileAction::Write);
        m_committed = true;
        syncFolder();
    }

private:
    void flushBuffer() {
        const char* data = m_buffer.data();
        std::size_t left = m_buffer.size();
        while (left > 0) {
            const ssize_t written = ::write(m_fd, data, left);
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                throw failure(errno);
            }
            data += written;
            left -= static_cast<std::size_t>(written);
        }
#if defined(__linux__)
        // Starts the disk write of this block now, while the next ones are made, so that the
        // flush before the rename waits for little more than the last block. Only a hint:
        // the flush in close() is what makes the file durable, and reports any failure.
        ::sync_file_range(m_fd, m_written, static_cast<off_t>(m_buffer.size()), SYNC_FILE_RANGE_WRITE);
#endif
        m_written += static_cast<off_t>(m_buffer.size());
        m_buffer.clear();
    }

    // The rename lives in the folder: until the folder reaches the disk, a power cut may
    // still bring back the earlier log.
    void syncFolder() const {
        const std::string folder = m_folder.empty() ? std::string(".") : m_folder;
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A folder that may be written but not read cannot be opened; the log is complete
        // and in place all the same.
        if (fd < 0)
            return;
        const int synced = ::fsync(fd);
        const int error = errno;
        ::close(fd);
        // Some file systems cannot flush a folder and say so with EINVAL.
        if (synced != 0 && error != EINVAL)
            throw ioErrorFor(error, m_outputPath, FileAction::Write);
    }

    // A failure of the temporary file is described as the system saw it, and named after
    // the log it was to become: the operator knows that name, not the temporary's.
    [[nodiscard]] IoError failure(int errorNumber) const {
        return ioErrorFor(errorNumber, m_temporaryPath, FileAction::Write, m_outputPath);
    }

    std::string m_folder;
    std::string m_outputPath;
    std::string m_temporaryPath;
    int m_fd = -1;
    std::string m_buffer;
    off_t m_written = 0; // bytes handed to the system so far
    bool m_committed = false;
};

void writeHeader(PendingOutput& out, const ContestEntry& entry) {
    // A line break in a value would start a line of its own, which a reader would take for
    // another tag.
    auto tagged = [&out](std::string_view tag, std::string_view value) {
        out.buffer() += tag;
        out.buffer() += lineBreaksAsBlanks(value);
        out.endLine();
    };
    out.writeLine("START-OF-LOG: 2.0");
    out.writeLine(entry.mode == ModeChoice::RTTY ? "CONTEST: SPDX Contest RTTY" : "CONTEST: SPDX Contest");
    tagged("CALLSIGN: ", trimBlanks(entry.callSign));
    out.writeLine("CATEGORY: " + categoryText(entry));
    tagged("CLAIMED-SCORE: ", entry.claimedScore);
    tagged("NAME: ", entry.fullName);
    tagged("E-MAIL: ", entry.email);
    tagged("ADDRESS: ", entry.street);
    if (!entry.city.empty())
        tagged("ADDRESS: ", entry.city);
    if (!entry.country.empty())
        tagged("ADDRESS: ", entry.country);
    tagged("OPERATORS: ", entry.operators);
    for (const std::string& soapbox : entry.soapboxLines)
        tagged("SOAPBOX: ", soapbox);
    out.writeLine(kCreditLine);
}

} // namespace

std::string ConversionRun::run(const ContestEntry& entry, ProgressSink& sink) {
    requireRepresentablePath(entry.sourcePath, FileAction::Read);
    const std::int64_t lineCount = countLines(entry.sourcePath);
    sink.setRange(0, lineCount);

    const std::string folder = outputFolderOf(entry.sourcePath);
    const std::string fileName =
        outputFileNameFor(entry.fileNameCallSign.empty() ? entry.callSign : entry.fileNameCallSign);
    const std::string outputPath = folder + fileName;
    requireRepresentablePath(outputPath, FileAction::Write);
    if (namesSameFile(entry.sourcePath, outputPath))
        throw IoError("Output file would replace the source file",
                      failureDetail(FileAction::Write, outputPath, "it is the listing itself"));
    requireWritableIfPresent(outputPath);

    PendingOutput out(folder, outputPath);
    writeHeader(out, entry);

    SourceLineReader source(entry.sourcePath);
    sink.show();
    QsoTranscriber transcriber(entry);
    std::int64_t position = 0;
    do {
        const std::string_view line = source.readLineView();
        // A blank line is no QSO; log checkers reject a QSO line made of one.
        if (!isBlankLine(line)) {
            transcriber.transcribeInto(line, out.buffer());
            out.endLine();
        }
        sink.setPosition(++position);
    } while (!source.atEnd());
    sink.hide();

    out.writeLine("END-OF-LOG:");
    out.close();
    source.close();
    out.commit();
    return outputPath;
}

std::string outputPathFor(const std::string& sourcePath, const std::string& callSign) {
    return outputFolderOf(sourcePath) + outputFileNameFor(callSign);
}

} // namespace quenlo
