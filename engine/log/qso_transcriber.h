#pragma once

#include "contest/contest_entry.h"
#include "contest/contest_rules.h"
#include "source/column_window.h"
#include "source/listing_columns.h"
#include "source/source_line.h"

#include <array>
#include <string>
#include <string_view>

namespace quenlo {

// Turns one source line (fixed columns) into one Cabrillo "QSO: " line, without its line
// end. Copies and rearranges column ranges; converts and validates nothing. Carries the
// last date seen from line to line, so one transcriber serves exactly one conversion.
class QsoTranscriber {
public:
    explicit QsoTranscriber(const ContestEntry& entry);
    // With the rules made for the entry, which give the mode code where the contest has one.
    QsoTranscriber(const ContestEntry& entry, const ContestRules& rules);

    // One whole line held in memory.
    [[nodiscard]] std::string transcribe(std::string_view sourceLine);

    // A line as SourceLineReader reads it, whose text holds every column the transcription
    // reads, appended to `out`: a run reuses one buffer for every line.
    void transcribeInto(const SourceLine& sourceLine, std::string& out);
    // The same with the line's columns read already (`window`, of the same line).
    void transcribeInto(const SourceLine& sourceLine, const ColumnWindow& window, std::string& out);

private:
    // The pieces of the entry, each in room for a copy of a fixed size (16).
    std::array<char, 16> m_callPiece{};    // the own call, filled with blanks and cut to 14
    std::array<char, 16> m_sentExchange{}; // six blanks and the province letter
    std::string_view m_fixedModeCode;      // the contest's one mode code, or empty
    bool m_provinceShown;
    std::array<char, 16> m_carriedDate{}; // up to 11 characters
    std::size_t m_carriedDateSize = 0;
    std::string m_withoutToken; // reused for the rare line whose mode only a search tells
};

} // namespace quenlo
