#pragma once

#include "contest/contest_entry.h"
#include "platform/platform_files.h"
#include "source/listing_check.h"
#include "source/source_line.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quenlo {

// Reads an ADIF file (the text form, .adi) as the listing lines of the QSOs it holds, one
// record at a time, so that the run checks, scores and converts them as it does a listing's.
//
// The file: an optional header (any text, then <EOH>), then records of fields, each ended by
// <EOR>. A field is <NAME:LENGTH> or <NAME:LENGTH:TYPE>, the name in any case, then LENGTH
// bytes of value; text between tags is nothing. Fields come in any order and over any number
// of lines. Only a bounded part of each value is kept (a value longer than any field's form
// fits no column), so a record of any size costs a few kilobytes and the file is streamed,
// never held.
//
// The records it keeps: when any record carries a CONTEST_ID, those of the entry's contest
// (SPDXContest, SPDX or SP-DX for the CW/SSB contest; SP-DX-RTTY, SPDX-RTTY or SPDXRTTY for
// the RTTY contest, in any case); without any CONTEST_ID, every record. Of those, a record
// of a mode the contest does not have (FT8 in either, CW or phone in the RTTY contest) is
// left out too; both are counted and said once, by finish(). A record without CALL is left
// out with a finding of its own.
//
// A kept record's listing line (listing_line.h), its columns from:
//   serial sent   STX, else STX_STRING: 1 to 6 letters and digits; none: blanks
//   date          QSO_DATE, YYYYMMDD
//   time          TIME_ON, HHMM or HHMMSS (the seconds dropped)
//   frequency     FREQ in MHz, read digit by digit (7.0125 is 7012 kHz), else the lower edge
//                 of BAND (40m is 7000)
//   mode token    MODE, else SUBMODE: CW is CW; SSB, USB, LSB, AM and FM are phone; RTTY is
//                 the RTTY contest's; none: no token, and the report's form tells the mode
//   worked call   CALL, its first 14 characters
//   RST sent      RST_SENT, two or three digits; none: 599, or 59 for phone
//   RST received  RST_RCVD, the same
//   exchange      SRX_STRING, else SRX, else STATE: up to 5 characters; none: blanks
// A field that is missing or not of its form passes to the next of its kind ("else"), and
// is a finding. Where no field gives a value the columns can take, they hold kUnreadValue
// ("?"), which the check finds fault with in its own words as well: the line counts as
// flawed there and scores nothing for it, as a listing's line with the same fault. Two
// exceptions leave the check alone: a missing serial sent is no finding (a home station sends
// its province, which the entry gives), and a missing exchange leaves blanks, which the
// check reports as "no received exchange". Every byte of a value outside printable ASCII
// becomes "?" in the line (ADIF's text form is ASCII; a CR or an LF in a value would break a
// line), and the values the check judges are passed on as they are: a call of 14 characters
// or more, or of characters no call has, is the check's to report.
//
// Use it read-then-test, as SourceLineReader:
//     AdifReader reader(path, mode);
//     do {
//         const SourceLine line = reader.readLine(report); // the record's findings first
//         ... reader.lineNumber() ...                      // the line where it starts
//     } while (!reader.atEnd());
//     reader.finish(report);
// A file that keeps no record gives one blank line, which makes no QSO line.
class AdifReader {
public:
    // Opens the ADIF file at `path` and reads it through once (an outline: whether any record
    // carries a CONTEST_ID, which decides what is kept, and how many records are kept), then
    // opens it again to read. `mode` names the contest: RTTY the RTTY contest, any other the
    // CW/SSB contest. Throws IoError when the file cannot be opened or read, a path that is
    // no regular file among them, and IoError kListingChanged when the file is another
    // between the two openings.
    AdifReader(const std::string& path, ModeChoice mode);
    ~AdifReader();
    AdifReader(const AdifReader&) = delete;
    AdifReader& operator=(const AdifReader&) = delete;

    // The next kept record as the listing line of the same QSO; after the last one, a blank
    // line. Its text lives in the reader and stays valid until the next call of any member.
    // First hands `report` every finding up to that record, in line order: what it finds in
    // the records it passes over (AdifNoCall; the first tag of each that is no tag), then the
    // record's findings, each at the line where the record starts, in the order of the
    // listing's columns (frequency, date, time, mode, serial, RST sent, RST received,
    // exchange), then its first tag that is no tag. Only the first such tag of a record is
    // reported: it shows the place, and a file of stray "<" costs no finding each; those of
    // the header are not, since its text is free. Throws IoError when the read fails.
    SourceLine readLine(const FindingHandler& report);

    // True once every record that the outline kept has been handed on, or the file ended.
    [[nodiscard]] bool atEnd() const;

    // The line of the file where the record that readLine last gave starts (for the blank
    // line after the last one, the file's last line); lines end at CR LF, CR or LF.
    [[nodiscard]] std::int64_t lineNumber() const;

    // The records readLine hands on: as many QSO lines as a conversion writes.
    [[nodiscard]] std::int64_t keptRecords() const;

    // Reads the rest of the file after atEnd() and hands `report` what it finds there, in
    // line order: tags that are no tags, a tag whose length runs past the end of the file
    // (AdifTagPastEnd, the last record cut short; nothing after it is read), or the last
    // record without <EOR> (AdifRecordWithoutEor); then, once and last, the records left out
    // of other contests or modes (AdifRecordsLeftOut, at the line of the first of them).
    // Throws IoError when the read fails.
    void finish(const FindingHandler& report);

    // As SourceLineReader's: the file as this reader opened it, the failure when it is no
    // longer so, and closing it.
    [[nodiscard]] const platform::FileStamp& stamp() const;
    void requireUnchanged(const platform::FileStamp& checked) const;
    void close();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace quenlo
