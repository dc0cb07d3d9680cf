#pragma once

#include "contest_entry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlo {

// What a check can find in a listing line: each is a line that a log checker drops or
// misreads once the line is converted.
enum class FindingKind {
    SavedAsUtf8,           // holds a letter of two or more bytes: every later column moves right
    NoFrequency,           // columns 28-32 hold nothing
    FrequencyOutsideBands, // not a frequency of the six contest bands, in kHz
    NoDate,                // no line so far gave a date
    BadDate,               // the date columns are not a blank and yyyy-mm-dd
    NoSuchDay,             // yyyy-mm-dd, but no day of the calendar (2024-02-30)
    BadTime,               // the time columns are not a blank and hhmm
    NoWorkedCall,          // columns 34-47 (after the mode token) hold nothing
    LongWorkedCall,        // 14 characters: the call runs into the RST sent
    WorkedCallCharacters,  // the worked call holds more than letters, digits and "/"
    BadRstSent,            // neither three digits nor a blank and two digits
    BadRstReceived,        // the same for the RST received
    NoReceivedExchange,    // columns 55-59 hold nothing
    ShortLine,             // the line ends before the received exchange (column 55)
    Duplicate,             // same worked call (in either case), band and mode code as an earlier line
    DataAfterCtrlZ,        // a Ctrl-Z ends the data with lines that are not blank after it
};

struct Finding {
    std::int64_t line = 0; // 1-based number of the listing line
    FindingKind kind = FindingKind::NoFrequency;
    // One line, for "LISTING:LINE: message", in the listing's Windows-1250. Every piece of the
    // listing that it quotes shows its control characters as \xHH: no listing can move a
    // terminal's cursor or clear its screen through a finding.
    std::string message;
    std::int64_t earlierLine = 0; // Duplicate: the line it repeats; otherwise 0
    friend bool operator==(const Finding&, const Finding&) = default;
};

using FindingHandler = std::function<void(const Finding&)>;

// A line that repeats the worked call, band and mode code of an earlier QSO line, and the
// first line that had them.
struct DuplicateLine {
    std::int64_t line = 0;
    std::int64_t earlierLine = 0;
    friend bool operator==(const DuplicateLine&, const DuplicateLine&) = default;
};

// A date that is no date (BadDate, NoSuchDay), and how many QSO lines carry it: its own and
// every undated one after it, up to the next line that gives a date.
struct CarriedDate {
    std::int64_t line = 0;
    std::int64_t qsoLines = 0;
    friend bool operator==(const CarriedDate&, const CarriedDate&) = default;
};

// What a check must know of the whole listing before it reports its first line.
struct ListingOutline {
    std::vector<DuplicateLine> duplicates; // in line order
    std::vector<CarriedDate> wrongDates;   // in line order
};

// The outline of the listing at `path`, read as the conversion reads it. `mode` decides the
// mode code: RTTY entries are always "RY". One pass that keeps 24 bytes a QSO line and sorts
// them, rather than a hash table probed at random: on a listing of a million distinct calls
// those random accesses cost more than the rest of the check. Throws IoError when the listing
// cannot be opened or read.
[[nodiscard]] ListingOutline outlineListing(const std::string& path, ModeChoice mode);

// Checks listing lines one by one, in file order, against what a conversion needs to write
// a QSO line that a log checker reads right. Carries what a conversion carries (the date).
// One check serves one listing.
class ListingCheck {
public:
    // `mode` decides the mode code named in a duplicate's message. `outline` is that of the
    // same listing (outlineListing): each duplicate is reported at its line, and each wrong
    // date with the number of QSO lines that carry it.
    ListingCheck(ModeChoice mode, ListingOutline outline);

    // Checks the next line (as SourceLineReader returns it) and hands each finding to
    // `report`, in the order of the columns, a duplicate last. The finding lives only for
    // the call: one is reused for all, so a listing full of findings costs no allocation
    // per finding. Never fails; a finding is no error.
    void checkLine(std::string_view line, const FindingHandler& report);

    // Reports the QSO lines that a Ctrl-Z on line `ctrlZLine` drops, once, when there are any.
    void checkDroppedLines(std::int64_t ctrlZLine, std::int64_t dropped, const FindingHandler& report);

    // How many of the lines checked so far will not read as good QSOs: those with a finding,
    // and those that carry a wrong date from a line before them.
    [[nodiscard]] std::int64_t flawedLines() const { return m_flawedLines; }

private:
    // Fills the reused finding; the message starts as `text`, and the caller appends to it.
    Finding& start(FindingKind kind, std::string_view text);

    bool m_rtty;
    std::int64_t m_lineNumber = 0;
    Finding m_finding;
    bool m_haveDate = false;
    bool m_carryingWrongDate = false;
    std::int64_t m_flawedLines = 0;
    std::int64_t m_lastFlawedLine = 0;
    std::string m_withoutToken;
    ListingOutline m_outline;
    std::size_t m_nextDuplicate = 0;
    std::size_t m_nextWrongDate = 0;
};

// What checkListing found: its findings, and the lines they make flawed (ListingCheck::
// flawedLines, and the line of a Ctrl-Z that drops QSOs).
struct ListingCheckCount {
    std::int64_t findings = 0;
    std::int64_t flawedLines = 0;
};

// Reads the listing at `path` exactly as a conversion reads it (line ends, Ctrl-Z, mode
// tokens, a byte-order mark), twice: outlineListing, then ListingCheck, whose every finding
// goes to `report` in line order. A Ctrl-Z that stops the data before lines that are not
// blank is reported last, once, on its own line: a conversion drops those lines. Blank lines
// are no finding: they make no QSO line and lose nothing. Throws IoError when the listing
// cannot be opened or read.
ListingCheckCount checkListing(const std::string& path, ModeChoice mode, const FindingHandler& report);

} // namespace quenlo
