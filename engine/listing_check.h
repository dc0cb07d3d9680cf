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
    BlankLine,             // empty, or blanks and TABs only: it makes no QSO line
    NoFrequency,           // columns 28-32 hold nothing
    FrequencyOutsideBands, // not a frequency of the six contest bands, in kHz
    NoDate,                // no line so far gave a date
    BadDate,               // the date columns are not a blank and yyyy-mm-dd
    NoSuchDay,             // yyyy-mm-dd, but no day of the calendar (2024-02-30)
    BadTime,               // the time columns are not a blank and hhmm
    NoWorkedCall,          // columns 34-47 (after the mode token) hold nothing
    LongWorkedCall,        // 14 characters: the call runs into the RST sent
    BadRstSent,            // neither three digits nor a blank and two digits
    BadRstReceived,        // the same for the RST received
    NoReceivedExchange,    // columns 55-59 hold nothing
    ShortLine,             // the line ends before the received exchange (column 55)
    Duplicate,             // same worked call (in either case), band and mode code as an earlier line
    DataAfterCtrlZ,        // a Ctrl-Z ends the data with lines that are not blank after it
};

struct Finding {
    std::int64_t line = 0; // 1-based number of the listing line
    FindingKind kind = FindingKind::BlankLine;
    std::string message;          // one line, for "LISTING:LINE: message"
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

// The duplicates of the listing at `path`, read as the conversion reads it, in line order.
// `mode` decides the mode code: RTTY entries are always "RY". One pass that keeps 24 bytes a
// QSO line and sorts them, rather than a hash table probed at random: on a listing of a
// million distinct calls those random accesses cost more than the rest of the check.
// Throws IoError when the listing cannot be opened or read.
[[nodiscard]] std::vector<DuplicateLine> findDuplicates(const std::string& path, ModeChoice mode);

// Checks listing lines one by one, in file order, against what a conversion needs to write
// a QSO line that a log checker reads right. Carries what a conversion carries (the date).
// One check serves one listing.
class ListingCheck {
public:
    // `mode` decides the mode code named in a duplicate's message. `duplicates` are those
    // of the same listing, in line order (findDuplicates); each is reported at its line.
    ListingCheck(ModeChoice mode, std::vector<DuplicateLine> duplicates);

    // Checks the next line (as SourceLineReader returns it) and hands each finding to
    // `report`, in the order of the columns, a duplicate last. The finding lives only for
    // the call: one is reused for all, so a listing full of findings costs no allocation
    // per finding. Never fails; a finding is no error.
    void checkLine(std::string_view line, const FindingHandler& report);

private:
    // Fills the reused finding; the message starts as `text`, and the caller appends to it.
    Finding& start(FindingKind kind, std::string_view text);

    bool m_rtty;
    std::int64_t m_lineNumber = 0;
    Finding m_finding;
    bool m_haveDate = false;
    std::string m_withoutToken;
    std::vector<DuplicateLine> m_duplicates;
    std::size_t m_nextDuplicate = 0;
};

// Reads the listing at `path` exactly as a conversion reads it (line ends, Ctrl-Z, mode
// tokens), twice: findDuplicates, then ListingCheck, whose every finding goes to `report`
// in line order. A Ctrl-Z that stops the data before lines that are not blank is reported
// last, once, on its own line: a conversion drops those lines. Returns the number of
// findings. Throws IoError when the listing cannot be opened or read.
std::int64_t checkListing(const std::string& path, ModeChoice mode, const FindingHandler& report);

} // namespace quenlo
