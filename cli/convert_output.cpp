#include "convert_output.h"

#include "console.h"
#include "convert_command.h"
#include "engine_texts.h"
#include "shown_path.h"
#include "translations.h"
#include "windows1250.h"

#include <QStringList>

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

// A text in the terminal's letters.
void appendForTerminal(std::string& out, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    out.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The listing as each finding and explanation names it, in the platform's form: worked out
// once for the listing, not again for each of a million findings.
const std::string& shownListing(const std::string& listing) {
    static std::string given;
    static std::string shown;
    if (listing != given || shown.empty()) {
        given = listing;
        shown = text::shownPathBytes(listing);
    }
    return shown;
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
    writeBytes(stderr, ConvertCommand::tr("Try 'quenlo-convert --help' for more information.\n")
                           .toLocal8Bit()
                           .toStdString());
    return kUsage;
}

int ioFailure(const std::exception& failure) {
    // The line that names the file and the cause says it all; the window's box puts the
    // design's description before it ("File access denied."), which on a terminal reads as
    // another failure, a permission refused, where a folder was named.
    QString message = text::failureDetail(failure);
    const auto* ioError = dynamic_cast<const IoError*>(&failure);
    if (message.isEmpty() && ioError && ioError->failure() == IoFailure::ListingChanged)
        //: A terminal has no Convert button to press again.
        message =
            ConvertCommand::tr("The listing changed while quenlo-convert was checking it: run it again");
    else if (message.isEmpty())
        //: An I/O failure: %1 is the description of what failed.
        message = ConvertCommand::tr("%1.").arg(text::failureDescription(failure));
    printError(message.toLocal8Bit().toStdString());
    return kIoFailure;
}

void printWrittenPath(const std::string& path) {
    writeBytes(stdout, text::shownPathBytes(path) + "\n");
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
    //: %1 is the system's words for the failure.
    const QString failure =
        ConvertCommand::tr("write error: %1")
            .arg(QString::fromLocal8Bit(std::generic_category().message(firstOutputError)));
    std::fprintf(stderr, "quenlo-convert: %s\n", failure.toLocal8Bit().constData());
    return kIoFailure;
}

void printFinding(const std::string& listing, const Finding& finding, std::string& out, std::FILE* stream) {
    out.assign(shownListing(listing));
    out += ':';
    out += std::to_string(finding.line);
    out += ": ";
    // The finding quotes the listing in Windows-1250. In English the engine's own message is
    // the same words, and most are ASCII, which every terminal writes the same: a listing of
    // a million findings is printed at the speed of the check.
    if (text::textsAsWritten() && std::all_of(finding.message.begin(), finding.message.end(),
                                              [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        out += finding.message;
    else
        appendForTerminal(out, text::findingMessage(finding));
    out += '\n';
    writeBytes(stream, out);
}

QString notComputedBecause(const ContestScore& score, const data::CountryFileChoice& countries) {
    const ScoreNotComputed why = *score.whyNotComputed();
    QString words = text::scoreNotComputedReason(why, score.ownCall());
    if (lacksCountryFile(why) && !countries.problem.isEmpty())
        words += QStringLiteral(": ") + countries.problem;
    return words;
}

void printExplanation(const std::string& listing, const UnscoredQsos& unscored, std::FILE* stream) {
    std::string out;
    //: Between the reasons of one QSO line in quenlo-convert --explain.
    const QString separator = ConvertCommand::tr("; ");
    unscored.forEachUnscoredReasons([&](std::int64_t line, const QsoReasons& reasons) {
        out.assign(shownListing(listing));
        out += ':';
        out += std::to_string(line);
        out += ": ";
        //: quenlo-convert --explain: %1 is every reason a QSO line scores nothing for.
        appendForTerminal(out, ConvertCommand::tr("scores nothing: %1")
                                   .arg(text::reasonsMessage(reasons, unscored.words(), separator)));
        out += '\n';
        writeBytes(stream, out);
    });
}

void printSummary(const ContestScore& score, const data::CountryFileChoice& countries, std::FILE* stream) {
    const QStringList headings = {
        //: The summary table's headings, each over a column; the numbers line up under their ends.
        ConvertCommand::tr("band"), ConvertCommand::tr("QSOs"), ConvertCommand::tr("dupes"),
        ConvertCommand::tr("points"), ConvertCommand::tr("multipliers")};
    //: The summary table's last row, the sum of the bands.
    const QString total = ConvertCommand::tr("total");
    qsizetype bandWidth = std::max(headings.first().size(), total.size());
    for (const ContestBandInfo& info : kContestBands)
        bandWidth = std::max(bandWidth, static_cast<qsizetype>(info.name.size()));

    QString out = headings.first().leftJustified(bandWidth);
    for (qsizetype column = 1; column < headings.size(); ++column)
        out += headings[column].rightJustified(headings[column].size() + 2);
    out += u'\n';
    const auto row = [&](const QString& band, const BandTally& tally) {
        const std::int64_t values[] = {tally.qsos, tally.duplicates, tally.points, tally.multipliers};
        out += band.leftJustified(bandWidth);
        for (qsizetype column = 1; column < headings.size(); ++column)
            out += QString::number(values[column - 1]).rightJustified(headings[column].size() + 2);
        out += u'\n';
    };
    for (const ContestBandInfo& info : kContestBands)
        row(QLatin1String(info.name.data(), static_cast<qsizetype>(info.name.size())), score.band(info.band));
    row(total, score.total());
    if (score.isRtty())
        //: The summary's line of the RTTY contest's third factor; %1 is the number of continents.
        out += ConvertCommand::tr("continents: %1").arg(score.continents()) + u'\n';
    if (const std::optional<std::int64_t> claimed = score.score())
        //: The summary's last line; %1 is the claimed score.
        out += ConvertCommand::tr("claimed score: %1").arg(*claimed) + u'\n';
    else
        //: The summary's last line; %1 says why.
        out +=
            ConvertCommand::tr("claimed score: not computed: %1").arg(notComputedBecause(score, countries)) +
            u'\n';
    writeBytes(stream, out.toLocal8Bit().toStdString());
}

} // namespace quenlo::cli
