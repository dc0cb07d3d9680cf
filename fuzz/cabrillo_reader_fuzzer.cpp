// Arbitrary bytes as a Cabrillo log, read as the run reads it (read-then-test, then finish):
// one line handed on for each line of the line rules, numbered from 1; a QSO line exactly
// for a line that the QSO: rules make one (the tag, ten fields, a mode of the contest),
// which transcribes into a QSO line of its shape and holds the line's fields in its
// columns; each finding on the line just read, the QSO: lines left out counted last.
//
// Input: the last byte chooses the contest (odd: RTTY); the rest is the log.

#include "fuzz_check.h"
#include "log/qso_transcriber.h"
#include "memory_file.h"
#include "platform/io_error.h"
#include "source/cabrillo_reader.h"
#include "source/listing_columns.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace quenlo;
using quenlo::fuzz::check;

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// The fields of a QSO: line by the rules, or nothing for a line that is none.
std::optional<std::vector<std::string>> qsoFields(std::string line) {
    line = line.substr(0, SourceLine::kKeptBytes);
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || upper(line.substr(start, 4)) != "QSO:")
        return std::nullopt;
    std::vector<std::string> fields;
    std::string field;
    for (const char c : line.substr(start + 4) + " ") {
        if (c == ' ' || c == '\t') {
            if (!field.empty())
                fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    return fields;
}

// Whether the mode is the contest's.
bool contestsMode(const std::string& mode, bool rtty) {
    const std::string m = upper(mode);
    if (rtty)
        return m == "RY" || m == "RTTY";
    return m == "CW" || m == "PH" || m == "SSB" || m == "USB" || m == "LSB" || m == "FM" || m == "AM";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quenlo::fuzz::MemoryFile file;
    FuzzedDataProvider input(data, size);
    const bool rtty = input.ConsumeIntegral<std::uint8_t>() % 2 == 1;
    const ModeChoice mode = rtty ? ModeChoice::RTTY : ModeChoice::Mixed;
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const std::vector<std::string> lines = quenlo::fuzz::linesByTheRules(bytes);

    ContestEntry entry;
    entry.callSign = "DL1ZZZ";
    entry.mode = mode;
    QsoTranscriber transcriber(entry);
    std::int64_t number = 0;
    std::int64_t leftOut = 0;
    bool finishing = false;
    const FindingHandler report = [&](const Finding& finding) {
        check(finding.message.find_first_of("\r\n") == std::string::npos, "a finding is one line");
        if (finishing) {
            check(finding.kind == FindingKind::DataAfterCtrlZ ||
                      finding.kind == FindingKind::CabrilloQsosLeftOut,
                  "only the dropped and the left-out lines at the end");
            if (finding.kind == FindingKind::CabrilloQsosLeftOut)
                check(finding.count == leftOut, "every QSO: line left out counted");
            return;
        }
        check(finding.line == number + 1, "a finding of the line being read");
        check(finding.kind == FindingKind::CabrilloShortQsoLine ||
                  finding.kind == FindingKind::CabrilloLongValue,
              "only the reader's own findings");
    };
    try {
        CabrilloReader reader(file.hold(bytes), mode);
        do {
            const SourceLine line = reader.readLine(report);
            ++number;
            check(reader.lineNumber() == number, "numbered from 1, a line at a time");
            check(number <= static_cast<std::int64_t>(lines.size()), "no more lines than the log holds");
            const std::optional<std::vector<std::string>> fields = qsoFields(lines[number - 1]);
            const bool qso = fields && fields->size() >= 10 && contestsMode((*fields)[1], rtty);
            if (fields && fields->size() >= 10 && !qso)
                ++leftOut;
            check(qso != isBlankLine(line),
                  "a QSO line for a QSO of the contest, a blank line for any other");
            if (!qso)
                continue;
            const std::string qsoLine = transcriber.transcribe(line.text);
            check(qsoLine.starts_with("QSO: ") && qsoLine.size() <= 79, "transcribes into a QSO line");
            const std::string& call = (*fields)[7];
            std::string storage;
            const SourceColumns withoutToken = readColumns(line, storage);
            check(!withoutToken.token.empty(), "the mode's token");
            check(columns(withoutToken.line, kWorkedCallColumns)
                      .starts_with(std::string_view(call).substr(0, kWorkedCallColumns.width())),
                  "the worked call in its columns");
            const std::string& date = (*fields)[2];
            if (date.size() <= 10)
                check(columns(line.text, kDateColumns).substr(1).starts_with(date),
                      "the date in its columns");
        } while (!reader.atEnd());
        check(number == static_cast<std::int64_t>(lines.size()), "every line of the log read");
        finishing = true;
        reader.finish(report);
        reader.requireUnchanged(reader.stamp());
        reader.close();
    } catch (const IoError& e) {
        check(false, e.what());
    }
    return 0;
}
