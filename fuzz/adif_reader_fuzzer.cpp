// Arbitrary bytes as an ADIF file, read as the run reads it (read-then-test, then finish):
// every line handed on is a listing line that transcribes into a QSO line of its shape and
// that the check reads as one; there are as many as the outline kept; the records start on
// lines that rise and lie in the file; the findings before the last come in line order.
//
// Input: the last byte chooses the contest (odd: RTTY); the rest is the file.

#include "fuzz_check.h"
#include "log/qso_transcriber.h"
#include "memory_file.h"
#include "platform/io_error.h"
#include "source/adif_reader.h"
#include "source/listing_check.h"
#include "source/listing_columns.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

using namespace quenlo;
using quenlo::fuzz::check;

// The lines of the file as an editor counts them: CR LF, CR and LF each end one.
std::int64_t linesOf(std::string_view data) {
    std::int64_t lines = 1;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i] == '\n' || (data[i] == '\r' && (i + 1 == data.size() || data[i + 1] != '\n')))
            ++lines;
    }
    return lines;
}

// The case-insensitive "<EOR>"s: a record is kept only at one of them.
std::int64_t endsOfRecords(std::string_view data) {
    std::int64_t ends = 0;
    for (std::size_t i = 0; i + 5 <= data.size(); ++i) {
        const std::string_view tag = data.substr(i, 5);
        ends += tag[0] == '<' && (tag[1] | 0x20) == 'e' && (tag[2] | 0x20) == 'o' && (tag[3] | 0x20) == 'r' &&
                        tag[4] == '>'
                    ? 1
                    : 0;
    }
    return ends;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quenlo::fuzz::MemoryFile file;
    FuzzedDataProvider input(data, size);
    const ModeChoice mode =
        input.ConsumeIntegral<std::uint8_t>() % 2 == 1 ? ModeChoice::RTTY : ModeChoice::Mixed;
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    ContestEntry entry;
    entry.callSign = "DL1ZZZ";
    entry.mode = mode;
    QsoTranscriber transcriber(entry);
    const ContestRules rules = ContestRules::withoutEntry(mode);
    const ListingOutline outline;
    ListingCheck listingCheck(rules, outline);
    std::int64_t lastFindingLine = 0;
    bool leftOutSaid = false;
    const FindingHandler report = [&](const Finding& finding) {
        check(!leftOutSaid, "the records left out are said last, once");
        if (finding.kind == FindingKind::AdifRecordsLeftOut) {
            leftOutSaid = true;
            check(finding.count > 0 && finding.modeCount >= 0 && finding.modeCount <= finding.count,
                  "a count of records left out, of modes no more than all");
            return;
        }
        check(finding.line >= lastFindingLine, "the findings come in line order");
        check(finding.kind >= FindingKind::AdifNoTag, "only the reader's own findings");
        check(finding.message.find_first_of("\r\n") == std::string::npos, "a finding is one line");
        lastFindingLine = finding.line;
    };

    const std::int64_t fileLines =
        linesOf(std::string_view(bytes).substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0));
    try {
        AdifReader reader(file.hold(bytes), mode);
        std::int64_t handed = 0;
        std::int64_t lastLine = 0;
        do {
            const SourceLine line = reader.readLine(report);
            if (isBlankLine(line))
                continue;
            ++handed;
            check(reader.lineNumber() >= lastLine, "line numbers never decrease");
            check(reader.lineNumber() <= fileLines, "the record starts on a line of the file");
            lastLine = reader.lineNumber();
            check(line.text.size() == kReceivedExchangeColumns.last ||
                      line.text.size() == kReceivedExchangeColumns.last + kModeTokenColumns.width(),
                  "a line of every column to the exchange");
            check(
                std::all_of(line.text.begin(), line.text.end(), [](char c) { return c >= ' ' && c <= '~'; }),
                "printable ASCII alone");
            check(columns(line.text, kDateColumns).find_first_not_of(' ') != std::string_view::npos,
                  "a date of its own, never the one carried from the line before");
            const std::string qso = transcriber.transcribe(line.text);
            check(qso.starts_with("QSO: ") && qso.size() <= 79, "transcribes into a QSO line");
            listingCheck.checkLine(line, reader.lineNumber(), [&](const Finding& finding) {
                check(finding.kind != FindingKind::ShortLine && finding.kind != FindingKind::LongLine &&
                          finding.kind != FindingKind::SavedAsUtf8 && finding.kind != FindingKind::NoDate,
                      "the check reads it as a listing line");
            });
        } while (!reader.atEnd());
        check(handed == reader.keptRecords(), "as many lines as the outline kept");
        check(handed <= endsOfRecords(bytes), "a record kept at each <EOR> at most");
        reader.finish(report);
        reader.requireUnchanged(reader.stamp());
        reader.close();
    } catch (const IoError& e) {
        check(false, e.what());
    }
    return 0;
}
