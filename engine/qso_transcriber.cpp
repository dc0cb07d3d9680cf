#include "qso_transcriber.h"

#include <array>

namespace quenlo {
namespace {

constexpr std::array<std::string_view, 5> kModeTokens = {"LSB ", "USB ", "SSB ", "CW  ", "FSK "};
constexpr std::size_t kTokenColumn = 34;
constexpr std::size_t kOwnCallWidth = 14;
constexpr std::size_t kExchangeWidth = 7;

bool isBlankAt(std::string_view line, std::size_t column) {
    return line.size() >= column && line[column - 1] == ' ';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A report written right-aligned in three columns (" 59") comes out left-aligned ("59 ").
void appendReport(std::string& out, std::string_view line, std::size_t firstColumn) {
    if (isBlankAt(line, firstColumn)) {
        out += columns(line, firstColumn + 1, firstColumn + 2);
        out += ' ';
    } else {
        out += columns(line, firstColumn, firstColumn + 2);
    }
}

// A text of the entry as it goes into a QSO line: a line break in it would split the line.
std::string withoutLineBreaks(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
}

} // namespace

std::string_view columns(std::string_view line, std::size_t first, std::size_t last) {
    if (line.size() < first)
        return {};
    return line.substr(first - 1, last - first + 1);
}

bool isBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

SourceColumns readColumns(std::string_view sourceLine, std::string& storage) {
    const std::string_view tokenColumns = columns(sourceLine, kTokenColumn, kTokenColumn + 3);
    for (std::string_view token : kModeTokens) {
        if (tokenColumns == token) {
            storage.assign(sourceLine.substr(0, kTokenColumn - 1));
            storage.append(sourceLine.substr(kTokenColumn + 3));
            return {storage, token};
        }
    }
    return {sourceLine, {}};
}

std::string_view modeCodeOf(const SourceColumns& source) {
    if (source.token == "CW  ")
        return "CW";
    if (source.token == "SSB " || source.token == "LSB " || source.token == "USB ")
        return "PH";
    const std::string_view rstSent = columns(source.line, 48, 50);
    if (rstSent.size() == 3 && isDigit(rstSent[1]) && isDigit(rstSent[2])) {
        if (isDigit(rstSent[0]))
            return "CW";
        if (rstSent[0] == ' ')
            return "PH";
    }
    return source.line.find(" 599 ") != std::string_view::npos ? "CW" : "PH";
}

QsoTranscriber::QsoTranscriber(const ContestEntry& entry)
    : m_callPiece(withoutLineBreaks(entry.callSign.substr(0, kOwnCallWidth))),
      m_rtty(entry.mode == ModeChoice::RTTY), m_provinceShown(entry.provinceShown) {
    m_callPiece.resize(kOwnCallWidth, ' ');
    // Six blanks and the letter that opens the chosen item; a blank stands in for a missing
    // letter, so the fields after it keep their columns.
    m_sentExchange = "      ";
    m_sentExchange += entry.provinceText.empty() ? ' ' : entry.provinceText.front();
    m_sentExchange = withoutLineBreaks(std::move(m_sentExchange));
}

std::string QsoTranscriber::transcribe(std::string_view sourceLine) {
    std::string out;
    transcribeInto(sourceLine, out);
    return out;
}

void QsoTranscriber::transcribeInto(std::string_view sourceLine, std::string& out) {
    const SourceColumns source = readColumns(sourceLine, m_withoutToken);
    const std::string_view line = source.line;

    out += "QSO: ";
    out += columns(line, 28, 32);
    out += ' ';
    out += m_rtty ? "RY" : modeCodeOf(source);

    // Eleven blanks, or a line too short to reach the date, repeat the date before.
    const std::string_view date = columns(line, 8, 18);
    if (date.find_first_not_of(' ') != std::string_view::npos)
        m_carriedDate.assign(date);
    out += m_carriedDate;

    out += columns(line, 19, 24);
    out += m_callPiece;
    appendReport(out, line, 48);

    if (m_provinceShown) {
        out += m_sentExchange;
    } else {
        out += ' ';
        out += columns(line, 1, 6);
    }

    out += ' ';
    out += columns(line, 34, 47);
    appendReport(out, line, 52);

    // Columns 55-59 with trailing blanks dropped, right-aligned. Column 60 never counts, so a
    // line that ends inside the exchange keeps every character it has.
    std::string_view exchange = columns(line, 55, 59);
    while (!exchange.empty() && exchange.back() == ' ')
        exchange.remove_suffix(1);
    out.append(kExchangeWidth - exchange.size(), ' ');
    out += exchange;
}

} // namespace quenlo
