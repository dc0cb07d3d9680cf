#pragma once

// Where the logger's listing keeps each value of a QSO line, named once for the
// transcription, the listing check and the fuzz models. Columns count from 1, both ends
// included. The mode token, when a line has one, stands at kModeTokenColumns and is taken
// out before anything else is read: every range after it (the worked call on) counts in
// the line without its token.

#include "contest/contest_entry.h"

#include "source/source_line.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace quenlo {

struct ColumnRange {
    std::size_t first;
    std::size_t last;
    [[nodiscard]] constexpr std::size_t width() const noexcept { return last - first + 1; }
};

inline constexpr ColumnRange kSerialColumns{1, 6};             // the QSO's number, as the logger writes it
inline constexpr ColumnRange kDateColumns{8, 18};              // a blank, then yyyy-mm-dd; blank: as before
inline constexpr ColumnRange kTimeColumns{19, 24};             // a blank, hhmm and a blank
inline constexpr ColumnRange kFrequencyColumns{28, 32};        // kHz, right-aligned
inline constexpr ColumnRange kModeTokenColumns{34, 37};        // "CW  ", "SSB " ...; in the line as read
inline constexpr ColumnRange kWorkedCallColumns{34, 47};       // from here on, without the token
inline constexpr ColumnRange kRstSentColumns{48, 50};          // three digits, or a blank and two
inline constexpr ColumnRange kRstReceivedColumns{52, 54};      // the same
inline constexpr ColumnRange kReceivedExchangeColumns{55, 59}; // the other station's exchange

// Columns first..last of a line; shorter or empty past its end.
[[nodiscard]] constexpr std::string_view columns(std::string_view line, ColumnRange range) noexcept {
    if (line.size() < range.first)
        return {};
    return line.substr(range.first - 1, range.width());
}

// The mode tokens a line may hold at kModeTokenColumns.
inline constexpr std::array<std::string_view, 5> kModeTokens = {"LSB ", "USB ", "SSB ", "CW  ", "FSK "};
static_assert(std::all_of(kModeTokens.begin(), kModeTokens.end(),
                          [](std::string_view token) { return token.size() == kModeTokenColumns.width(); }));

// The token at kModeTokenColumns of a source line, or empty. Inline: the transcription asks it
// of every line.
[[nodiscard]] inline std::string_view modeTokenOf(std::string_view sourceLine) {
    if (sourceLine.size() < kModeTokenColumns.last)
        return {};
    const char* at = sourceLine.data() + kModeTokenColumns.first - 1;
    for (std::string_view token : kModeTokens) {
        // A fixed size, so the comparison is one load rather than a call.
        if (std::memcmp(at, token.data(), kModeTokenColumns.width()) == 0)
            return token;
    }
    return {};
}

// The mode code as the token or the form of the RST sent tells it; empty when neither does.
[[nodiscard]] inline std::string_view modeCodeByTokenOrReport(std::string_view token,
                                                              std::string_view rstSent) {
    if (token == "CW  ")
        return "CW";
    if (token == "SSB " || token == "LSB " || token == "USB ")
        return "PH";
    if (rstSent.size() == 3 && isDigit(rstSent[1]) && isDigit(rstSent[2])) {
        if (isDigit(rstSent[0]))
            return "CW";
        if (rstSent[0] == ' ')
            return "PH";
    }
    return {};
}

// A line that makes no QSO line: empty, or nothing but blanks and TABs.
[[nodiscard]] bool isBlankLine(std::string_view line);
[[nodiscard]] inline bool isBlankLine(const SourceLine& line) {
    return line.restBlank && isBlankLine(line.text);
}

// A source line as the transcription reads its columns: with the mode token that may stand
// at kModeTokenColumns taken out, so that every later value moves four columns to the left.
struct SourceColumns {
    std::string_view line;     // the line's text without its token
    std::string_view token;    // the token taken out ("CW  ", "SSB " ...), or empty
    bool restHolds599 = false; // as SourceLine says: a " 599 " past the line's text
};

// Takes the mode token out of `sourceLine`. The result views its text, or `storage` when a
// token was taken out; both must outlive it.
[[nodiscard]] SourceColumns readColumns(const SourceLine& sourceLine, std::string& storage);

// "CW" or "PH" for a line of a CW/SSB entry: from the token taken out, else from the form
// of the RST sent, else from a " 599 " anywhere in the line.
[[nodiscard]] std::string_view modeCodeOf(const SourceColumns& source);

// modeCodeOf(readColumns(sourceLine, storage)) for a caller that has found the line's token
// (modeTokenOf) and its RST sent columns without the token: the line is put together without
// its token only when neither tells the mode.
[[nodiscard]] std::string_view modeCodeOf(const SourceLine& sourceLine, std::string_view token,
                                          std::string_view rstSent, std::string& storage);

} // namespace quenlo
