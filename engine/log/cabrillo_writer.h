#pragma once

#include "contest/contest_entry.h"
#include "contest/contest_rules.h"
#include "log/cabrillo_category.h"
#include "log/qso_transcriber.h"
#include "log/save_file.h"

#include <string_view>

namespace quenlo {

// The credit line that closes the soapbox block of every file.
inline constexpr const char* kCreditLine = "SOAPBOX: Converted to Cabrillo by Quenlo for the SPDX Contest";

// Writes one Cabrillo log into a SaveFile: writeHeader once, writeQso for each listing line
// in order, writeEnd once. Every line ends in CR LF, as Cabrillo wants on every system, and
// no entry text can break one: a CR or LF in a value becomes a blank. Writes nothing but
// lines, and commits nothing. Each call throws the IoError of a write that fails.
class CabrilloWriter {
public:
    // Both must outlive the writer. The entry must have passed validateEntry.
    CabrilloWriter(SaveFile& file, const ContestEntry& entry);
    // With the rules made for the entry.
    CabrilloWriter(SaveFile& file, const ContestEntry& entry, const ContestRules& rules);

    // START-OF-LOG, CONTEST, CALLSIGN, CATEGORY (categoryText), CLAIMED-SCORE, NAME, E-MAIL,
    // one to three ADDRESS lines (city and country only when given), OPERATORS, a SOAPBOX
    // line for each of the entry's, and kCreditLine.
    void writeHeader();

    // The QSO line of one listing line (as SourceLineReader reads it), transcribed by
    // QsoTranscriber; nothing for a blank line, which log checkers reject as a QSO. Defined
    // here, so that the loop over a million lines calls nothing more than it must.
    void writeQso(const SourceLine& sourceLine) {
        if (isBlankLine(sourceLine))
            return;
        m_transcriber.transcribeInto(sourceLine, m_file.buffer());
        endLine();
    }
    // The same with the line's columns read already (`window`, of the same line).
    void writeQso(const SourceLine& sourceLine, const ColumnWindow& window) {
        if (isBlankLine(sourceLine))
            return;
        m_transcriber.transcribeInto(sourceLine, window, m_file.buffer());
        endLine();
    }

    // "END-OF-LOG:", the last line.
    void writeEnd();

    // The lines of the header: the log's line, counted from 0, of the first QSO line.
    [[nodiscard]] std::int64_t headerLines() const { return m_headerLines; }

private:
    void endLine() {
        m_file.buffer() += "\r\n";
        m_file.writeIfFull();
    }
    void writeLine(std::string_view line);

    SaveFile& m_file;
    const ContestEntry& m_entry;
    ContestRules m_rules;
    QsoTranscriber m_transcriber;
    std::int64_t m_headerLines = 0;
};

} // namespace quenlo
