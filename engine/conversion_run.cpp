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

namespace quenlo {
namespace {

constexpr std::size_t kOutputBufferSize = 256 * 1024;
constexpr int kTemporaryNameAttempts = 100;

// A path with a NUL byte would name some other, shorter path once handed to the system.
void requireRepresentablePath(const std::string& path) {
    if (path.find('\0') != std::string::npos)
        throw IoError("Invalid filename");
}

// The source path up to and including its last "/" or "\\" before its last character: a
// separator in the last position does not end the folder. Empty when there is none.
std::string outputFolderOf(const std::string& sourcePath) {
    if (sourcePath.size() < 2)
        return {};
    const std::size_t separator = sourcePath.find_last_of("/\\", sourcePath.size() - 2);
    return separator == std::string::npos ? std::string() : sourcePath.substr(0, separator + 1);
}

std::string outputFileNameFor(const std::string& callSign) {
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
        source.readLine();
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
        throw ioErrorFor(errno, path);
}

// The output file under construction: written to a temporary file in the output's folder
// and renamed over the output path only once complete, so that a failure part-way leaves
// an earlier log of that name untouched. Removes the temporary unless commit() succeeded.
class PendingOutput {
public:
    PendingOutput(const std::string& folder, const std::string& fileName) : m_outputPath(folder + fileName) {
        std::random_device seed;
        std::mt19937_64 random(seed());
        for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
            char suffix[24];
            std::snprintf(suffix, sizeof suffix, ".%012llx.tmp",
                          static_cast<unsigned long long>(random() & 0xffffffffffffULL));
            m_temporaryPath = folder + "." + fileName + suffix;
            errno = 0;
            // "x": never open a file that is already there.
            m_file = std::fopen(m_temporaryPath.c_str(), "wbx");
            if (m_file)
                break;
            if (errno != EEXIST)
                throw ioErrorFor(errno, m_temporaryPath);
        }
        if (!m_file)
            throw ioErrorFor(EEXIST, m_temporaryPath);
        std::setvbuf(m_file, nullptr, _IOFBF, kOutputBufferSize);
    }

    ~PendingOutput() {
        if (m_file)
            std::fclose(m_file);
        if (!m_committed)
            std::remove(m_temporaryPath.c_str());
    }

    PendingOutput(const PendingOutput&) = delete;
    PendingOutput& operator=(const PendingOutput&) = delete;

    // Takes the line by value to end it in place, so each line is one write.
    void writeLine(std::string line) {
        line += "\r\n";
        errno = 0;
        if (std::fwrite(line.data(), 1, line.size(), m_file) != line.size())
            throw ioErrorFor(errno, m_temporaryPath);
    }

    void close() {
        std::FILE* file = m_file;
        m_file = nullptr;
        errno = 0;
        if (std::fclose(file) != 0)
            throw ioErrorFor(errno, m_temporaryPath);
    }

    void commit() {
        errno = 0;
        if (std::rename(m_temporaryPath.c_str(), m_outputPath.c_str()) != 0)
            throw ioErrorFor(errno, m_outputPath);
        m_committed = true;
    }

private:
    std::string m_outputPath;
    std::string m_temporaryPath;
    std::FILE* m_file = nullptr;
    bool m_committed = false;
};

void writeHeader(PendingOutput& out, const ContestEntry& entry) {
    auto tagged = [&out](std::string_view tag, const std::string& value) {
        std::string line(tag);
        line += value;
        out.writeLine(std::move(line));
    };
    out.writeLine("START-OF-LOG: 2.0");
    out.writeLine(entry.mode == ModeChoice::RTTY ? "CONTEST: SPDX Contest RTTY" : "CONTEST: SPDX Contest");
    tagged("CALLSIGN: ", entry.callSign);
    tagged("CATEGORY: ", categoryText(entry));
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
    requireRepresentablePath(entry.sourcePath);
    const std::int64_t lineCount = countLines(entry.sourcePath);
    sink.setRange(0, lineCount);

    const std::string folder = outputFolderOf(entry.sourcePath);
    const std::string fileName =
        outputFileNameFor(entry.fileNameCallSign.empty() ? entry.callSign : entry.fileNameCallSign);
    const std::string outputPath = folder + fileName;
    requireRepresentablePath(outputPath);
    if (namesSameFile(entry.sourcePath, outputPath))
        throw IoError("Output file would replace the source file");
    requireWritableIfPresent(outputPath);

    PendingOutput out(folder, fileName);
    writeHeader(out, entry);

    SourceLineReader source(entry.sourcePath);
    sink.show();
    QsoTranscriber transcriber(entry);
    std::int64_t written = 0;
    do {
        out.writeLine(transcriber.transcribe(source.readLine()));
        sink.setPosition(++written);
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
