#include "qso_transcriber.h"

#include <array>

namespace quenlo {
namespace {

constexpr std::array<std::string_view, 5> kModeTokens = {"LSB ", "USB ", "SSB ", "CW  ", "FSK "};
constexpr std::string_view kElevenBlanks = "           ";
constexpr std::size_t kOwnCallWidth = 14;
constexpr std::size_t kExchangeWidth = 7;

// Columns first..last (1-based, inclusive) of a line; shorter or empty past its end.
std::string_view columns(std::string_view line, std::size_t first, std::size_t last) {
    if (line.size() < first)
        return {};
    return line.substr(first - 1, last - first + 1);
}

bool isBlankAt(std::string_view line, std::size_t column) {
    return line.size() >= column && line[column - 1] == ' ';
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

} // namespace

QsoTranscriber::QsoTranscriber(const ContestEntry& entry)
    : m_callPiece(entry.callSign.substr(0, kOwnCallWidth)), m_rtty(entry.mode == ModeChoice::RTTY),
      m_provinceShown(entry.provinceShown), m_provinceText(entry.provinceText) {
    m_callPiece.resize(kOwnCallWidth, ' ');
}

std::string QsoTranscriber::transcribe(std::string_view sourceLine) {
    std::string withoutToken;
    std::string_view line = sourceLine;
    const std::string_view tokenColumns = columns(line, 34, 37);
    for (std::string_view token : kModeTokens) {
        if (tokenColumns == token) {
            withoutToken.reserve(line.size() - token.size());
            withoutToken.append(line.substr(0, 33)).append(line.substr(37));
            line = withoutToken;
            break;
        }
    }

    std::string out;
    out.reserve(80);
    out += "QSO: ";
    out += columns(line, 28, 32);
    out += ' ';

    if (m_rtty)
        out += "RY";
    else
        out += line.find(" 599 ") != std::string_view::npos ? "CW" : "PH";

    const std::string_view date = columns(line, 8, 18);
    if (date != kElevenBlanks)
        m_carriedDate.assign(date);
    out += m_carriedDate;

    out += columns(line, 19, 24);
    out += m_callPiece;
    appendReport(out, line, 48);

    if (m_provinceShown) {
        out += "      ";
        if (!m_provinceText.empty())
            out += m_provinceText.front();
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
    return out;
}

} // namespace quenlo
