#include "convert_output.h"

#include "console.h"
#include "convert_command.h"
#include "windows1250.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace quenlo::cli {
namespace {

// The first failure of a write to stdout or stderr (an errno value), 0 while none failed.
// A script must not take a path that never reached it for a written log.
int firstOutputError = 0;

void noteOutputError() {
    if (firstOutputError == 0)
        firstOutputError = errno != 0 ? errno : EIO;
}

// A finding's message in the terminal's letters. It quotes the listing in Windows-1250; most
// messages are ASCII, which every encoding of a terminal writes the same.
void appendForTerminal(std::string& out, const std::string& message) {
    if (std::all_of(message.begin(), message.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        out += message;
    else
        out += text::fromWindows1250(QByteArray::fromStdString(message)).toLocal8Bit().toStdString();
}

} // namespace

void writeBytes(std::FILE* stream, std::string_view bytes) {
    errno = 0;
    if (!console::write(stream, bytes))
        noteOutputError();
}

void printError(std::string_view message) {
    std::string out;
    for (;;) {
        const std::size_t end = message.find('\n');
        out += "quenlo-convert: ";
        out += message.substr(0, end);
        out += '\n';
        if (end == std::string_view::npos)
            break;
        message.remove_prefix(end + 1);
    }
    writeBytes(stderr, out);
}

int usageError(const QString& message) {
    printError(message.toLocal8Bit().toStdString());
    writeBytes(stderr, "Try 'quenlo-convert --help' for more information.\n");
    return kUsage;
}

int ioFailure(const std::exception& failure) {
    std::string message = std::string(failure.what()) + ".";
    if (const auto* ioError = dynamic_cast<const IoError*>(&failure); ioError && !ioError->detail().empty())
        message += "\n" + ioError->detail();
    printError(message);
    return kIoFailure;
}

int finishOutput(int exitCode) {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        noteOutputError();
    errno = 0;
    if (std::fflush(stderr) != 0 || std::ferror(stderr))
        noteOutputError();
    if (firstOutputError == 0)
        return exitCode;
    std::fprintf(stderr, "quenlo-convert: write error: %s\n",
                 std::generic_category().message(firstOutputError).c_str());
    return kIoFailure;
}

void printFinding(const std::string& listing, const Finding& finding, std::string& out, std::FILE* stream) {
    out.assign(listing);
    out += ':';
    out += std::to_string(finding.line);
    out += ": ";
    appendForTerminal(out, finding.message);
    out += '\n';
    writeBytes(stream, out);
}

std::string notComputedBecause(const ContestScore& score, const data::CountryFileChoice& countries) {
    const ScoreNotComputed why = *score.whyNotComputed();
    std::string words = describe(why, score.ownCall());
    if (lacksCountryFile(why) && !countries.problem.isEmpty())
        words += ": " + countries.problem.toLocal8Bit().toStdString();
    return words;
}

void printExplanation(const std::string& listing, const UnscoredQsos& unscored, std::FILE* stream) {
    std::string out;
    unscored.forEachUnscored("; ", [&](std::int64_t line, std::string_view words) {
        out.assign(listing);
        out += ':';
        out += std::to_string(line);
        out += ": scores nothing: ";
        appendForTerminal(out, std::string(words));
        out += '\n';
        writeBytes(stream, out);
    });
}

void printSummary(const ContestScore& score, const data::CountryFileChoice& countries, std::FILE* stream) {
    std::string out;
    const auto row = [&out](std::string_view band, const BandTally& tally) {
        char line[96];
        std::snprintf(line, sizeof line, "%-5.*s%6lld%7lld%8lld%13lld\n", static_cast<int>(band.size()),
                      band.data(), static_cast<long long>(tally.qsos),
                      static_cast<long long>(tally.duplicates), static_cast<long long>(tally.points),
                      static_cast<long long>(tally.multipliers));
        out += line;
    };
    out += "band   QSOs  dupes  points  multipliers\n";
    for (const ContestBandInfo& info : kContestBands)
        row(info.name, score.band(info.band));
    row("total", score.total());
    if (score.isRtty())
        out += "continents: " + std::to_string(score.continents()) + "\n";
    if (const std::optional<std::int64_t> claimed = score.score()) {
        out += "claimed score: " + std::to_string(*claimed) + "\n";
    } else {
        out += "claimed score: not computed: " + notComputedBecause(score, countries) + "\n";
    }
    writeBytes(stream, out);
}

} // namespace quenlo::cli
