#pragma once

#include "contest_entry.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quenlo {

// What a check can find in a listing line: each is a line that a log checker drops or
// misreads once the line is converted.
enum class FindingKind {
    BlankLine,             // empty, or blanks and TABs only: it makes no QSO line
    NoFrequency,           // columns 28-32 hold nothing
    FrequencyOutsideBands, // not a frequency of the six contest bands, in kHz
    NoDate,                // no line so far gave a date
    BadDate,               // the date columns are not a blank and yyyy-mm-dd
    BadTime,               // the time columns are not a blank and hhmm
    NoWorkedCall,          // columns 34-47 (after the mode token) hold nothing
    LongWorkedCall,        // 14 characters: the call runs into the RST sent
    BadRstSent,            // neither three digits nor a blank and two digits
    BadRstReceived,        // the same for the RST received
    NoReceivedExchange,    // columns 55-59 hold nothing
    ShortLine,             // the line ends before the received exchange (column 55)
    Duplicate,             // same worked call, band and mode code as an earlier line
};

struct Finding {
    std::int64_t line = 0; // 1-based number of the listing line
    FindingKind kind = FindingKind::BlankLine;
    std::string message;          // one line, for "LISTING:LINE: message"
    std::int64_t earlierLine = 0; // Duplicate: the line it repeats; otherwise 0
    friend bool operator==(const Finding&, const Finding&) = default;
};

using FindingHandler = std::function<void(const Finding&)>;

// Checks listing lines one by one, in file order, against what a conversion needs to write
// a QSO line that a log checker reads right. Carries what a conversion carries (the date)
// and what a duplicate needs (every earlier worked call, band and mode code). One check
// serves one listing.
class ListingCheck {
public:
    // `mode` decides the mode code of the duplicate test: RTTY entries are always "RY".
    // `expectedLines` sizes the duplicate index up front; a guess too small only costs a
    // regrowth.
    explicit ListingCheck(ModeChoice mode, std::size_t expectedLines = 0);

    // Checks the next line (as SourceLineReader returns it) and hands each finding to
    // `report`, in the order of the columns. The finding lives only for the call: one is
    // reused for all, so a listing full of findings costs no allocation per finding. Never
    // fails; a finding is no error.
    void checkLine(std::string_view line, const FindingHandler& report);

private:
    struct Slot {
        std::uint64_t key[2];
        std::int64_t line; // 0: free, so that zeroed memory is an empty index
    };
    struct FreeSlots {
        void operator()(Slot* memory) const noexcept { std::free(memory); }
    };

    // The earlier line with the same key, or 0 after recording this one.
    std::int64_t findOrInsert(const std::uint64_t (&key)[2], std::int64_t line);
    void grow();
    static std::unique_ptr<Slot[], FreeSlots> zeroedSlots(std::size_t count);

    // Fills the reused finding; the message starts as `text`, and the caller appends to it.
    Finding& start(FindingKind kind, std::string_view text);

    bool m_rtty;
    std::int64_t m_lineNumber = 0;
    Finding m_finding;
    bool m_haveDate = false;
    std::string m_withoutToken;
    // Open addressing, a power of two long, at most half full. From calloc: the system hands
    // out zeroed pages as they are first touched, so an index sized for a large listing
    // costs only the pages its calls land on.
    std::unique_ptr<Slot[], FreeSlots> m_slots;
    std::size_t m_slotCount = 0;
    std::size_t m_used = 0;
};

// Reads the listing at `path` exactly as a conversion reads it (line ends, Ctrl-Z, mode
// tokens) and hands every finding of ListingCheck to `report`, in line order. Returns the
// number of findings. Throws IoError when the listing cannot be opened or read.
std::int64_t checkListing(const std::string& path, ModeChoice mode, const FindingHandler& report);

} // namespace quenlo
