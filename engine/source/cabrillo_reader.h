#pragma once

#include "contest/contest_entry.h"
#include "platform/platform_files.h"
#include "source/line_reader.h"
#include "source/listing_check.h"
#include "source/source_line.h"

#include <cstdint>
#include <string>

namespace quenlo {

// Reads a Cabrillo log that another logger wrote (2.0 or 3.0) as the listing lines of its
// QSOs, so that the run checks, scores and converts them as it does a listing's. Its lines
// are divided as a listing's (SourceLineReader: CR LF, CR or LF; a byte-order mark skipped;
// a Ctrl-Z ends the data). The header is not read into the entry: only the QSO: lines count
// (the tag in any case, blanks before it aside), a header without them is a log of no QSOs.
//
// A QSO: line's fields, one or more blanks or TABs apart, each into its listing columns:
//   frequency      kHz (or a band, 7000): columns 28-32
//   mode           CW is CW; PH, SSB, USB, LSB, FM and AM are phone; RY (or RTTY) is the RTTY
//                  contest's: the mode token. A QSO: line of a mode the contest does not
//                  have (RY in the CW/SSB contest, CW or phone in the RTTY contest, DG in
//                  either) is left out, counted, and said once by finish().
//   date, time     yyyy-mm-dd, hhmm
//   sent call      not read: the log's call is the entry's
//   RST sent, the sent exchange (the serial sent), the worked call, RST received, the received
//   exchange, and a transmitter number after them, which is not read.
// The values go into the columns as they stand, so the check judges them in its own words,
// as a listing's: Cabrillo's forms are the listing's. A value longer than its columns is a
// finding (CabrilloLongValue), and the columns hold kUnreadValue ("?") instead, which the
// check finds fault with too; a long sent exchange leaves blanks (the check does not read
// it), and a worked call of more than 14 characters is cut to 14, which the check reports. A
// QSO: line is read from its first SourceLine::kKeptBytes bytes.
//
// Use it read-then-test, a line of the file at a time, as SourceLineReader:
//     CabrilloReader reader(path, mode);
//     do {
//         const SourceLine line = reader.readLine(report); // blank for any but a QSO's line
//         ... reader.lineNumber() ...
//     } while (!reader.atEnd());
//     reader.finish(report);
class CabrilloReader {
public:
    // Opens the log at `path`; `mode` names the contest: RTTY the RTTY contest, any other the
    // CW/SSB contest. Throws IoError when it cannot, as SourceLineReader does.
    CabrilloReader(const std::string& path, ModeChoice mode);

    // The next line of the file as the listing line of the QSO its QSO: line holds, or a blank
    // line for any other line (the header's, END-OF-LOG:, a QSO: line left out). Its text lives
    // in the reader and stays valid until the next call of any member. First hands `report`
    // the line's findings: CabrilloShortQsoLine for a QSO: line of fewer than 10 fields, which
    // makes no QSO line, or a CabrilloLongValue for each value too long for its columns, in
    // the order of the fields. Throws IoError when the read fails.
    SourceLine readLine(const FindingHandler& report);

    // True when nothing is left or a Ctrl-Z stops the data. Throws IoError when the read fails.
    bool atEnd() { return m_reader.atEnd(); }

    // The 1-based number of the line that readLine last read.
    [[nodiscard]] std::int64_t lineNumber() const { return m_lineNumber; }

    // After atEnd(), hands `report`, once: the lines that a Ctrl-Z drops when any of them is
    // not blank (DataAfterCtrlZ, on the Ctrl-Z's line, as the listing check words it), then
    // the QSO: lines left out for their mode (CabrilloQsosLeftOut, at the line of the first).
    // Throws IoError when the read fails.
    void finish(const FindingHandler& report);

    // As SourceLineReader's.
    [[nodiscard]] const platform::FileStamp& stamp() const { return m_reader.stamp(); }
    void requireUnchanged(const platform::FileStamp& checked) const { m_reader.requireUnchanged(checked); }
    void close() { m_reader.close(); }

private:
    // Fills the reused finding at the current line; the message starts empty.
    Finding& start(FindingKind kind);

    SourceLineReader m_reader;
    bool m_rtty;
    std::int64_t m_lineNumber = 0;
    std::int64_t m_leftOut = 0;
    std::int64_t m_firstLeftOutLine = 0;
    bool m_finished = false;
    Finding m_finding;
    std::string m_line;
};

} // namespace quenlo
