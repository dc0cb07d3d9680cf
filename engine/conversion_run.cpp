#include "conversion_run.h"

#include "io_error.h"
#include "line_reader.h"
#include "platform_files.h"
#include "qso_transcriber.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <string_view>
#include <utility>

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

// Characters that no Windows file name may hold, control characters among them. They go
// on every system, so that a log named on Linux can be copied to Windows and back. (A NUL
// never gets this far: such a path is refused whole.)
constexpr std::string_view kNotInFileNames = "\\/:*?\"<>|";

bool isNotInFileNames(char c) {
    return (c > '\0' && c < ' ') || kNotInFileNames.find(c) != std::string_view::npos;
}

// Windows keeps these names for devices, in any case and whatever extension follows: a
// file named "con.cbr" cannot be made there.
bool isReservedOnWindows(std::string_view stem) {
    constexpr std::array<std::string_view, 4> kDevices = {"con", "prn", "aux", "nul"};
    for (std::string_view device : kDevices) {
        if (stem == device)
            return true;
    }
    return stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) && stem[3] >= '1' &&
           stem[3] <= '9';
}

std::string outputFileNameFor(std::string_view callSign) {
    callSign = trimBlanks(callSign);
    std::string name;
    name.reserve(callSign.size() + 5);
    for (char c : callSign) {
        if (isNotInFileNames(c))
            c = '_';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        name += c;
    }
    // "con" becomes "con_", and "con.x" "con_.x": Windows reads the name up to the first dot.
    const std::size_t stemEnd = std::min(name.find('.'), name.size());
    if (isReservedOnWindows(std::string_view(name).substr(0, stemEnd)))
        name.insert(stemEnd, 1, '_');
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

// The output is moved into place by a rename, which would replace a read-only file without
// complaint; the operator expects a write-protected log to stay protected.
void requireWritableIfPresent(const std::string& path) {
    if (const int code = platform::checkWritableIfPresent(path))
        throw ioErrorFor(code, path, FileAction::Write);
}

// The output file under construction: written to a temporary file in the output's folder,
// flushed to the disk and moved over the output path only once complete, so that a
// failure or a power cut part-way leaves either an earlier log of that name or the whole
// new one. Removes the temporary unless commit() moved it.
class PendingOutput {
public:
    PendingOutput(std::string folder, std::string outputPath)
        : m_folder(std::move(folder)), m_outputPath(std::move(outputPath)) {
        std::random_device seed;
        std::mt19937_64 random(seed());
        int code = 0;
        for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
            // A name of its own length, so that an output name near the system's limit
            // still has a temporary that fits.
            char name[32];
            std::snprintf(name, sizeof name, ".quenlo-%012llx.tmp",
                          static_cast<unsigned long long>(random() & 0xffffffffffffULL));
            m_temporaryPath = m_folder + name;
            // Never opens a file that is already there.
            code = platform::createNew(m_temporaryPath, m_file);
            if (code == 0)
                break;
            if (!platform::fileExists(code))
                throw failure(code);
        }
        if (m_file == platform::kNoFile)
            throw failure(code);
        m_buffer.reserve(kOutputBlockSize + 64 * 1024);
    }

    ~PendingOutput() {
        if (m_file != platform::kNoFile)
            (void)platform::closeFile(m_file);
        if (!m_committed)
            platform::removeFile(m_temporaryPath);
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

    // Writes what is left, flushes the file to the disk (fsync, FlushFileBuffers) and
    // closes it: the data is on the disk before the move below can make it the log.
    void close() {
        flushBuffer();
        if (const int code = platform::flushToDisk(m_file))
            throw failure(code);
        if (const int code = platform::closeFile(m_file))
            throw failure(code);
    }

    // Moves the complete file over the output path in one step, and returns once the move
    // is on the disk too (the folder flushed, or MoveFileExW's write-through): a power cut
    // after "saved" cannot bring back the earlier log.
    void commit() {
        bool moved = false;
        const int code = platform::replaceDurably(m_temporaryPath, m_outputPath, moved);
        m_committed = moved;
        if (code != 0)
            throw ioErrorFor(code, m_outputPath, FileAction::Write);
    }

private:
    void flushBuffer() {
        if (const int code = platform::writeAll(m_file, m_buffer.data(), m_buffer.size()))
            throw failure(code);
        // Only a hint, so that the flush in close() waits for little more than the last
        // block: the flush is what makes the file durable, and reports any failure.
        platform::startWriteBack(m_file, m_written, m_buffer.size());
        m_written += static_cast<std::int64_t>(m_buffer.size());
        m_buffer.clear();
    }

    // A failure of the temporary file is described as the system saw it, and named after
    // the log it was to become: the operator knows that name, not the temporary's.
    [[nodiscard]] IoError failure(int errorNumber) const {
        return ioErrorFor(errorNumber, m_temporaryPath, FileAction::Write, m_outputPath);
    }

    std::string m_folder;
    std::string m_outputPath;
    std::string m_temporaryPath;
    platform::FileHandle m_file = platform::kNoFile;
    std::string m_buffer;
    std::int64_t m_written = 0; // bytes handed to the system so far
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
    if (platform::namesSameFile(entry.sourcePath, outputPath))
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
