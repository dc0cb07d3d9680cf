#pragma once

#include "source/listing_columns.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quenlo {

// Columns 1-64 of a source line without its mode token, with blanks past the line's end,
// made once a line for all that read it: the transcription, the check and the tally. Every
// piece can then be moved with one copy of a fixed size, a test for blanks needs no length
// check, and the blanks around a piece are found without a loop. Pieces keep the length that
// the line gives them: columns() is what listing_columns.h's columns() gives of the line
// without its token. Views into the window live as long as it does.
class ColumnWindow {
public:
    static constexpr std::size_t kColumns = 64;
    static_assert(kColumns >= kReceivedExchangeColumns.last);
    // Room for a fixed-size copy of 16 from the last column any piece starts at.
    static constexpr std::size_t kFixedCopy = 16;

    explicit ColumnWindow(std::string_view sourceLine) noexcept : m_token(modeTokenOf(sourceLine)) {
        std::memset(m_bytes, ' ', sizeof m_bytes);
        if (m_token.empty()) {
            m_nonBlanks = take(sourceLine.data(), std::min(sourceLine.size(), kColumns));
            m_size = sourceLine.size();
            return;
        }
        // The columns after the token move left over it, and the columns before it go back
        // in front: the line is as long as the token's columns at least.
        constexpr std::size_t kBefore = kModeTokenColumns.first - 1;
        constexpr std::size_t kToken = kModeTokenColumns.width();
        const std::uint64_t after =
            take(sourceLine.data() + kToken, std::min(sourceLine.size() - kToken, kColumns));
        const std::uint64_t before = take(sourceLine.data(), kBefore);
        m_nonBlanks = (after & ~((std::uint64_t{1} << kBefore) - 1)) | before;
        m_size = sourceLine.size() - kToken;
    }

    // The token taken out ("CW  ", "SSB " ...), or empty.
    [[nodiscard]] std::string_view token() const noexcept { return m_token; }
    // The length of the line without its token.
    [[nodiscard]] std::size_t size() const noexcept { return m_size; }

    [[nodiscard]] const char* at(std::size_t column) const noexcept { return m_bytes + column - 1; }
    // How many of the range's columns the line has.
    [[nodiscard]] std::size_t length(ColumnRange range) const noexcept {
        return m_size < range.first ? 0 : std::min(range.last, m_size) - range.first + 1;
    }
    [[nodiscard]] std::string_view columns(ColumnRange range) const noexcept {
        return {at(range.first), length(range)};
    }
    // columns(range) without the blanks around it (as trimBlanks), for a range of at most 16
    // columns.
    [[nodiscard]] std::string_view trimmed(ColumnRange range) const noexcept {
        // The window's blanks past the line's end are trimmed as the line's own would be.
        const unsigned pieces =
            static_cast<unsigned>(m_nonBlanks >> (range.first - 1)) & ((1u << range.width()) - 1);
        if (pieces == 0)
            return {};
        const auto first = static_cast<std::size_t>(std::countr_zero(pieces));
        return {at(range.first) + first, static_cast<std::size_t>(std::bit_width(pieces)) - first};
    }
    // Whether the columns of the range that the line has (of columns 1-64) hold nothing but
    // blanks, or the line has none of them.
    [[nodiscard]] bool holdsOnlyBlanks(ColumnRange range) const noexcept {
        return (m_nonBlanks >> (range.first - 1) & ((std::uint64_t{1} << range.width()) - 1)) == 0;
    }
    // A column past the line's end is no blank.
    [[nodiscard]] bool isBlankAt(std::size_t column) const noexcept {
        return m_size >= column && *at(column) == ' ';
    }

private:
    // A bit for each of the 16 bytes from `from` that is not a blank, the first byte's lowest:
    // one comparison of all sixteen where the processor has SSE2 (every x86-64 has). Read from
    // the line, not from the window just written: a load that straddles two stores of a copy
    // waits for both.
    static std::uint64_t nonBlanks(const char* from) noexcept {
#if defined(__SSE2__)
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        return ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')))) & 0xFFFFu;
#else
        unsigned bits = 0;
        for (unsigned i = 0; i < kFixedCopy; ++i)
            bits |= static_cast<unsigned>(from[i] != ' ') << i;
        return bits;
#endif
    }

    // The first `size` bytes of `from` (at most kColumns) to the front of the window, sixteen
    // at a time: a line of some sixty columns in four copies of a fixed size. Returns a bit for
    // each byte copied that is not a blank.
    std::uint64_t take(const char* from, std::size_t size) noexcept {
        std::uint64_t bits = 0;
        if (size < kFixedCopy) {
            std::memcpy(m_bytes, from, size);
            for (std::size_t i = 0; i < size; ++i)
                bits |= static_cast<std::uint64_t>(from[i] != ' ') << i;
            return bits;
        }
        for (std::size_t at = 0; at + kFixedCopy < size; at += kFixedCopy) {
            std::memcpy(m_bytes + at, from + at, kFixedCopy);
            bits |= nonBlanks(from + at) << at;
        }
        // The last sixteen, over what the loop copied already.
        const std::size_t last = size - kFixedCopy;
        std::memcpy(m_bytes + last, from + last, kFixedCopy);
        return bits | nonBlanks(from + last) << last;
    }

    char m_bytes[kColumns + kFixedCopy];
    std::uint64_t m_nonBlanks; // a bit for each of columns 1-64 that is not a blank, column 1's lowest
    std::size_t m_size;
    std::string_view m_token;
};

} // namespace quenlo
