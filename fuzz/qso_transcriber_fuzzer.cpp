// An arbitrary entry and arbitrary source lines through one QsoTranscriber: every result
// must have the shape of a QSO line and equal what the column rules, applied plainly to a
// copy of the line, give (the date carried from line to line included).
//
// Input: the call sign, the province text, then source lines, each ended by "\" (a
// doubled "\\" is one backslash). The last bytes choose the mode and whether the
// province selector is shown. CR, LF and Ctrl-Z are dropped from the source lines, since
// the reader never hands them over, but kept in the entry's texts, where a paste can put
// them and the transcriber must keep the line whole.

#include "fuzz_check.h"
#include "log/qso_transcriber.h"
#include "source/listing_columns.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {

using quenlo::ColumnRange;
using quenlo::ContestEntry;
using quenlo::isDigit;
using quenlo::kDateColumns, quenlo::kFrequencyColumns, quenlo::kModeTokenColumns,
    quenlo::kReceivedExchangeColumns, quenlo::kRstReceivedColumns, quenlo::kRstSentColumns,
    quenlo::kSerialColumns, quenlo::kTimeColumns, quenlo::kWorkedCallColumns;
using quenlo::ModeChoice;
using quenlo::fuzz::check;

std::string withoutLineEnds(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\x1a'; });
    return text;
}

// An entry text as a QSO line holds it: each CR and each LF a blank.
std::string oneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

// The columns of a range, shorter or empty past the end of the line.
std::string columns(const std::string& line, ColumnRange range) {
    return line.size() < range.first ? std::string() : line.substr(range.first - 1, range.width());
}

std::string report(const std::string& line, ColumnRange range) {
    if (line.size() >= range.first && line[range.first - 1] == ' ')
        return columns(line, {range.first + 1, range.last}) + " ";
    return columns(line, range);
}

// The token decides first, then the form of the RST sent (three digits: CW, a blank and
// two digits: phone), and only then a " 599 " anywhere in the line.
std::string modeCode(const std::string& line, const std::string& removedToken) {
    if (removedToken == "CW  ")
        return "CW";
    if (removedToken == "SSB " || removedToken == "LSB " || removedToken == "USB ")
        return "PH";
    const std::string rst = columns(line, kRstSentColumns);
    if (rst.size() == 3 && isDigit(rst[0]) && isDigit(rst[1]) && isDigit(rst[2]))
        return "CW";
    if (rst.size() == 3 && rst[0] == ' ' && isDigit(rst[1]) && isDigit(rst[2]))
        return "PH";
    return line.find(" 599 ") != std::string::npos ? "CW" : "PH";
}

// The province letter that a QSO line carries: that of the province the text names; for a
// text that names none, which validation turns away, its first character, or a blank.
std::string provinceLetter(const std::string& text) {
    if (const char letter = quenlo::fuzz::provinceLetterByTheRules(text))
        return std::string(1, letter);
    return text.empty() ? " " : oneLine(text.substr(0, 1));
}

// The QSO line step by step as the rules read, on std::string copies, for comparison.
class PlainTranscription {
public:
    explicit PlainTranscription(const ContestEntry& entry) : m_entry(entry) {}

    std::string transcribe(std::string line) {
        static constexpr std::array<std::string_view, 5> kTokens = {"LSB ", "USB ", "SSB ", "CW  ", "FSK "};
        std::string removedToken;
        for (std::string_view token : kTokens) {
            if (columns(line, kModeTokenColumns) == token) {
                removedToken = token;
                line.erase(kModeTokenColumns.first - 1, kModeTokenColumns.width());
                break;
            }
        }
        std::string out = "QSO: " + columns(line, kFrequencyColumns) + " ";
        if (m_entry.mode == ModeChoice::RTTY)
            out += "RY";
        else
            out += modeCode(line, removedToken);
        const std::string date = columns(line, kDateColumns);
        if (date.find_first_not_of(' ') != std::string::npos)
            m_date = date;
        out += m_date + columns(line, kTimeColumns);
        out +=
            oneLine(std::string(quenlo::fuzz::withoutBlanksAround(m_entry.callSign)) + std::string(16, ' '))
                .substr(0, 14);
        out += report(line, kRstSentColumns);
        if (m_entry.provinceShown)
            out += std::string(6, ' ') + provinceLetter(m_entry.provinceText);
        else
            out += " " + columns(line, kSerialColumns);
        out += " " + columns(line, kWorkedCallColumns) + report(line, kRstReceivedColumns);
        std::string exchange = columns(line, kReceivedExchangeColumns);
        while (!exchange.empty() && exchange.back() == ' ')
            exchange.pop_back();
        const std::string padded = std::string(10, ' ') + exchange;
        return out + padded.substr(padded.size() - 7);
    }

private:
    ContestEntry m_entry;
    std::string m_date;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    ContestEntry entry;
    entry.mode = static_cast<ModeChoice>(input.ConsumeIntegralInRange<int>(0, 3));
    entry.provinceShown = input.ConsumeBool();
    entry.callSign = input.ConsumeRandomLengthString(32);
    entry.provinceText = input.ConsumeRandomLengthString(32);

    quenlo::QsoTranscriber transcriber(entry);
    PlainTranscription plain(entry);
    const std::size_t shortest = entry.provinceShown ? 36 : 31;
    do {
        const std::string line = withoutLineEnds(input.ConsumeRandomLengthString(4096));
        const std::string qso = transcriber.transcribe(line);
        check(qso.starts_with("QSO: "), "starts with \"QSO: \"");
        check(qso.size() >= shortest && qso.size() <= 79, "between 31 (36 with a province) and 79 long");
        check(qso.find_first_of("\r\n") == std::string::npos, "holds no CR or LF");
        const std::string_view exchange = std::string_view(qso).substr(qso.size() - 7);
        check(exchange.starts_with("  "), "the received exchange has at least two leading blanks");
        check(exchange.back() != ' ' || exchange == "       ", "the received exchange is right-aligned");
        check(qso == plain.transcribe(line), "equals the column rules applied plainly");
    } while (input.remaining_bytes() > 0);
    return 0;
}
