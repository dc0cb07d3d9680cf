#include "log/qso_transcriber.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace quenlo {
namespace {

constexpr std::size_t kTokenSize = kModeTokenColumns.width();
constexpr std::size_t kOwnCallWidth = 14;
// A longer call would run into the report sent, and a checker would read both wrong.
static_assert(kOwnCallWidth > kCallSignMaxLength, "a blank follows the longest call sign");
constexpr std::size_t kExchangeWidth = 7;

// Builds one QSO line in a fixed array: every piece has a known largest width, so the
// line never outgrows it and no piece has to check for room.
class LineBuilder {
public:
    template <std::size_t N> void put(const char (&literal)[N]) { put(std::string_view(literal, N - 1)); }
    void put(std::string_view piece) {
        std::memcpy(m_end, piece.data(), piece.size());
        m_end += piece.size();
    }
    void put(char c) { *m_end++ = c; }
    // The first `count` (at most 16) of 16 readable characters, with one copy of a fixed size.
    void putFixed(const char* from, std::size_t count) {
        std::memcpy(m_end, from, ColumnWindow::kFixedCopy);
        m_end += count;
    }
    void put(const ColumnWindow& window, ColumnRange range) {
        putFixed(window.at(range.first), window.length(range));
    }
    void putBlanks(std::size_t count) {
        std::memset(m_end, ' ', ColumnWindow::kFixedCopy);
        m_end += count;
    }
    // A report written right-aligned in three columns (" 59") comes out left-aligned ("59 ").
    void putReport(const ColumnWindow& window, ColumnRange report) {
        if (window.isBlankAt(report.first)) {
            put(window, {report.first + 1, report.last});
            put(' ');
        } else {
            put(window, report);
        }
    }
    [[nodiscard]] std::string_view text() const { return {m_line, static_cast<std::size_t>(m_end - m_line)}; }

private:
    // 79 at full width, and room behind it for a fixed-size copy.
    char m_line[80 + ColumnWindow::kFixedCopy];
    char* m_end = m_line;
};

} // namespace

QsoTranscriber::QsoTranscriber(const ContestEntry& entry) : QsoTranscriber(entry, ContestRules(entry)) {}

QsoTranscriber::QsoTranscriber(const ContestEntry& entry, const ContestRules& rules)
    : m_fixedModeCode(rules.fixedModeCode()), m_provinceShown(entry.provinceShown) {
    const std::string call = lineBreaksAsBlanks(trimBlanks(entry.callSign).substr(0, kOwnCallWidth));
    m_callPiece.fill(' ');
    std::copy(call.begin(), call.end(), m_callPiece.begin());
    // Six blanks and the province's letter. An entry that has not passed validateEntry may
    // name no province: then the text's first character stands there, and a blank for an
    // empty text, so the fields after it keep their columns.
    m_sentExchange.fill(' ');
    if (const std::optional<char> letter = provinceLetterOf(entry.provinceText))
        m_sentExchange[kExchangeWidth - 1] = *letter;
    else if (!entry.provinceText.empty())
        m_sentExchange[kExchangeWidth - 1] =
            lineBreaksAsBlanks(std::string_view(entry.provinceText).substr(0, 1)).front();
}

std::string QsoTranscriber::transcribe(std::string_view sourceLine) {
    std::string out;
    transcribeInto(SourceLine::whole(sourceLine), out);
    return out;
}

void QsoTranscriber::transcribeInto(const SourceLine& sourceLine, std::string& out) {
    transcribeInto(sourceLine, ColumnWindow(sourceLine.text), out);
}

void QsoTranscriber::transcribeInto(const SourceLine& sourceLine, const ColumnWindow& line,
                                    std::string& out) {
    static_assert(SourceLine::kKeptBytes >= ColumnWindow::kColumns + kTokenSize);
    const std::string_view token = line.token();
    LineBuilder qso;

    qso.put("QSO: ");
    qso.put(line, kFrequencyColumns);
    qso.put(' ');
    if (!m_fixedModeCode.empty()) {
        qso.put(m_fixedModeCode);
    } else {
        std::string_view code = modeCodeByTokenOrReport(token, line.columns(kRstSentColumns));
        // Rarely needed, so only then is the whole line put together without its token.
        if (code.empty())
            code = modeCodeOf(readColumns(sourceLine, m_withoutToken));
        qso.put(code);
    }

    // Eleven blanks, or a line too short to reach the date, repeat the date before.
    static_assert(kDateColumns.width() == 11);
    if (std::memcmp(line.at(kDateColumns.first), "           ", kDateColumns.width()) != 0) {
        std::memcpy(m_carriedDate.data(), line.at(kDateColumns.first), m_carriedDate.size());
        m_carriedDateSize = line.length(kDateColumns);
    }
    qso.putFixed(m_carriedDate.data(), m_carriedDateSize);

    qso.put(line, kTimeColumns);
    qso.putFixed(m_callPiece.data(), kOwnCallWidth);
    qso.putReport(line, kRstSentColumns);

    if (m_provinceShown) {
        qso.putFixed(m_sentExchange.data(), kExchangeWidth);
    } else {
        qso.put(' ');
        qso.put(line, kSerialColumns);
    }

    qso.put(' ');
    qso.put(line, kWorkedCallColumns);
    qso.putReport(line, kRstReceivedColumns);

    // The received exchange with trailing blanks dropped, right-aligned. The column after it
    // never counts, so a line that ends inside the exchange keeps every character it has.
    // Past the line's end the window holds blanks, which are dropped all the same.
    const std::size_t exchangeColumn = kReceivedExchangeColumns.first;
    std::size_t exchange = kReceivedExchangeColumns.width();
    while (exchange > 0 && *line.at(exchangeColumn + exchange - 1) == ' ')
        --exchange;
    qso.putBlanks(kExchangeWidth - exchange);
    qso.putFixed(line.at(exchangeColumn), exchange);
    out += qso.text();
}

} // namespace quenlo
