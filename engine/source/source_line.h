#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quenlo {

// One line of a listing as the conversion and the check read it: its first kKeptBytes
// bytes, which hold every column either reads (1 to 64, and the mode token before them),
// and of the rest only what they ask of it, taken as it streams past. A line of any length,
// a file without a single line end included, costs these few bytes.
struct SourceLine {
    static constexpr std::size_t kKeptBytes = 256;

    // The line, or its first kKeptBytes bytes when it is longer. A line made from text in
    // memory (whole) may hold more.
    std::string_view text;
    std::uint64_t length = 0; // of the whole line, without its line end
    // The bytes past `text` are blanks and TABs only (and Ctrl-Zs, which only
    // readLineThroughCtrlZ leaves in a line).
    bool restBlank = true;
    // " 599 " stands in the line where it does not lie wholly inside `text`.
    bool restHolds599 = false;

    // A whole line held in memory: nothing lies past `text`.
    [[nodiscard]] static SourceLine whole(std::string_view line) { return {line, line.size(), true, false}; }
};

} // namespace quenlo
