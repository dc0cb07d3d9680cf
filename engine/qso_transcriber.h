#pragma once

#include "contest_entry.h"

#include <string>
#include <string_view>

namespace quenlo {

// Turns one source line (fixed columns) into one Cabrillo "QSO: " line, without its line
// end. Copies and rearranges column ranges; converts and validates nothing. Carries the
// last date seen from line to line, so one transcriber serves exactly one conversion.
class QsoTranscriber {
public:
    explicit QsoTranscriber(const ContestEntry& entry);

    [[nodiscard]] std::string transcribe(std::string_view sourceLine);

private:
    std::string m_callPiece; // the own call, filled with blanks and cut to 14
    bool m_rtty;
    bool m_provinceShown;
    std::string m_provinceText;
    std::string m_carriedDate;
};

} // namespace quenlo
