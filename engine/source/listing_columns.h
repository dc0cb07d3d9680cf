#pragma once

// Where the logger's listing keeps each value of a QSO line, named once for the
// transcription, the listing check and the fuzz models. Columns count from 1, both ends
// included. The mode token, when a line has one, stands at kModeTokenColumns and is taken
// out before anything else is read: every range after it (the worked call on) counts in
// the line without its token.

#include <cstddef>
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

// An ASCII digit, the only kind the listing writes; std::isdigit would ask the locale.
[[nodiscard]] constexpr bool isDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

} // namespace quenlo
