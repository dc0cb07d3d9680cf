#pragma once

#include "contest/contest_entry.h"
#include "contest/contest_rules.h"
#include "contest/contest_score.h"
#include "contest/qso_reasons.h"
#include "platform/platform_files.h"
#include "source/column_window.h"
#include "source/listing_columns.h"
#include "source/source_line.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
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
    NoProvinceLetter,      // a home station's exchange is not one province letter: the QSO scores nothing
    NoSerialNumber,        // another station's exchange is not 1 to 5 digits: the QSO scores nothing
    BandOffEntry,          // a band the entry's category does not cover: the QSO scores nothing
    ModeOffEntry,          // a mode the entry's category does not cover: the QSO scores nothing
    DataAfterCtrlZ,        // a Ctrl-Z ends the data with lines that are not blank after it
    NoDistrictCode,     // RTTY: a home station's exchange is not one or two letters: the QSO scores nothing
    BandOffRttyContest, // RTTY: 160m, which the RTTY contest does not have: the QSO scores nothing
    LongLine,           // over 255 characters: no listing line, the line's only finding

    // What the readers of other sources find (adif_reader.h, cabrillo_reader.h): each names
    // the line where its record starts, or that of the tag or the QSO: line it quotes.
    AdifNoTag,            // a "<" that starts no tag; `value` is what stands from it to where a tag ends
    AdifTagPastEnd,       // a tag's length runs past the end of the file; `value` is the tag
    AdifRecordWithoutEor, // the last record ends with the file, without <EOR>: it is left out
    AdifNoCall,           // a record without CALL: it makes no QSO line
    AdifNoField,          // a record without `field` (QSO_DATE, TIME_ON or MODE)
    AdifNoFrequency,      // a record with neither FREQ nor BAND
    AdifBadDate,          // QSO_DATE is not YYYYMMDD
    AdifBadTime,          // TIME_ON is not HHMM or HHMMSS
    AdifBadFrequency,     // FREQ is no number of MHz below 100, which the frequency columns hold
    AdifBadBand,          // BAND (without FREQ) is no band below 100 MHz
    AdifBadReport,        // `field` (RST_SENT, RST_RCVD) is not two or three digits
    AdifBadSerial,        // `field` (STX, STX_STRING) is not 1 to 6 letters and digits
    AdifLongExchange,     // `field` (SRX_STRING, SRX, STATE) is longer than the exchange columns
    AdifRecordsLeftOut,   // `count` records of other contests or modes, `modeCount` of them of modes
    CabrilloShortQsoLine, // a QSO: line of `count` fields, fewer than a QSO has: it makes no QSO line
    CabrilloLongValue,    // a QSO: line's `value` is longer than the `count` columns that hold it
    CabrilloQsosLeftOut,  // `count` QSO: lines of modes the contest does not have
};

// How many kinds of finding there are: CabrilloQsosLeftOut stays the last.
inline constexpr std::size_t kFindingKindCount =
    static_cast<std::size_t>(FindingKind::CabrilloQsosLeftOut) + 1;

struct Finding {
    std::int64_t line = 0; // 1-based number of the listing line
    FindingKind kind = FindingKind::NoFrequency;
    // One line, for "LISTING:LINE: message", in the listing's Windows-1250. Every piece of the
    // listing that it quotes shows its control characters as \xHH: no listing can move a
    // terminal's cursor or clear its screen through a finding.
    std::string message;
    // What the message quotes, for saying it in any language; each is empty (0) where the
    // kind quotes nothing of its kind, and quoted pieces of the listing are shown as in the
    // message (Windows-1250, control characters as \xHH):
    // - `value`: the piece in double quotes (the frequency, date, time, worked call, RST or
    //   exchange), or the band's name or the mode code that is off the entry or the contest;
    std::string value;
    // - `call`: the worked call that an exchange came from;
    std::string call;
    // - `count`: the QSO lines that carry a wrong date, the lines that a Ctrl-Z drops, the
    //   characters of a long line, the records or QSO: lines a reader leaves out, the fields of
    //   a short QSO: line, or the columns a value is too long for;
    std::int64_t count = 0;
    // - `category`: the entry's CATEGORY value that a band or mode is off (it may be empty);
    std::string category;
    // - `field`: the ADIF field that a reader's finding names (QSO_DATE, RST_SENT), as ADIF
    //   spells it;
    std::string field;
    // - `modeCount`: of the `count` records left out, those of modes the contest does not have.
    std::int64_t modeCount = 0;

    // Makes this a finding of `findingKind` at `at` that quotes nothing yet, keeping the room
    // its texts have: one finding reused for every line costs no allocation per finding.
    void reset(FindingKind findingKind, std::int64_t at) {
        line = at;
        kind = findingKind;
        message.clear();
        value.clear();
        call.clear();
        count = 0;
        category.clear();
        field.clear();
        modeCount = 0;
    }
    friend bool operator==(const Finding&, const Finding&) = default;
};

using FindingHandler = std::function<void(const Finding&)>;

// A date that is no date (BadDate, NoSuchDay), and how many QSO lines carry it: its own and
// every undated one after it, up to the next line that gives a date.
struct CarriedDate {
    std::int64_t line = 0;
    std::int64_t qsoLines = 0;
    friend bool operator==(const CarriedDate&, const CarriedDate&) = default;
};

// What a check must know of the whole listing before it reports its first line, and what
// a conversion must know before it writes its first: the first pass over the listing.
struct ListingOutline {
    std::vector<CarriedDate> wrongDates; // in line order
    std::int64_t qsoLines = 0;           // the lines that are not blank, before a Ctrl-Z
    std::int64_t lines = 0;              // every line up to a Ctrl-Z, as a conversion counts them
    platform::FileStamp listing;         // the listing as this pass read it
};

// Makes a listing's outline a line at a time, in file order, as outlineListing does: for a
// read that checks each line as it reads it, which must know how many QSO lines carry a wrong
// date before it reports the date. Sets the QSO lines and the wrong dates; the caller sets
// the rest.
class OutlineWriter {
public:
    // `outline` must outlive the writer.
    explicit OutlineWriter(ListingOutline& outline) : m_outline(outline) {}

    // Adds line `number` (as SourceLineReader reads it); true when it gives a date, which ends
    // the run of QSO lines that carry the date before it.
    bool addLine(const SourceLine& line, std::int64_t number);
    // Whether the lines added last give a wrong date or carry one: the count of the QSO lines
    // that carry it may still grow.
    [[nodiscard]] bool carryingWrongDate() const { return m_carryingWrongDate; }

private:
    ListingOutline& m_outline;
    bool m_carryingWrongDate = false;
};

// The contest's verdict on each QSO line of a listing, given in the first pass: every QSO
// line goes to the score's tally, and, when there is a store for them, with the reasons it
// scores nothing for (none for one that scores). Carries what a conversion carries (the
// date's year, for the rules that change with it).
class ListingTally {
public:
    // `rules` and `score` are made for the same entry; `unscored` (made by unscoredQsosFor
    // it) may be nothing. All must outlive the tally.
    ListingTally(const ContestRules& rules, ContestScore& score, UnscoredQsos* unscored);

    // Makes room for about `qsoLines` QSO lines at once.
    void reserve(std::int64_t qsoLines);
    // Tallies the listing line `number` (as SourceLineReader reads it); a blank line makes no
    // QSO. What the score's country lookup throws passes through.
    void addLine(const SourceLine& line, std::int64_t number);
    // Tallies what addLine has left waiting: call it after the last line.
    void finish();

private:
    // A QSO read from its line and not yet tallied: the tally's slot for its call is on its
    // way from memory meanwhile, so that a listing of a million new calls does not wait for
    // each in turn. The QSO's values are copied out of the line, which the reader reuses.
    struct Waiting {
        std::optional<ContestBand> band;
        std::uint64_t packedCall = 0; // packCall of the call
        std::int64_t line = 0;
        int year = 0;
        bool lineEndsBeforeExchange = false;
        std::uint8_t callSize = 0, exchangeSize = 0, frequencySize = 0, modeSize = 0;
        char call[kWorkedCallColumns.width()];
        char exchange[kReceivedExchangeColumns.width()];
        char frequency[kFrequencyColumns.width()];
        char mode[2];
    };
    static constexpr std::size_t kWaiting = 8;

    void tally(const Waiting& qso);

    const ContestRules& m_rules;
    ContestScore& m_score;
    UnscoredQsos* m_unscored;
    int m_carriedYear = 0;
    std::string m_withoutToken;
    std::array<Waiting, kWaiting> m_waiting;
    std::size_t m_first = 0; // the oldest waiting QSO
    std::size_t m_count = 0;
};

// The outline of the source at `path` (a listing, or the listing lines of another kind of
// source, qso_source.h; `mode` names the contest whose records that keeps), read as the
// conversion reads it, in one pass that also hands each line to `tally` when there is one.
// Throws IoError when the source cannot be opened or read (and passes on what the tally's
// country lookup throws).
[[nodiscard]] ListingOutline outlineListing(const std::string& path, ModeChoice mode = ModeChoice::Mixed,
                                            ListingTally* tally = nullptr);

// Checks listing lines one by one, in file order, against what a conversion needs to write
// a QSO line that a log checker reads right, and against the contest's rules. Carries what a
// conversion carries (the date). One check serves one listing.
class ListingCheck {
public:
    // `outline` is that of the same listing (outlineListing): each wrong date is reported with
    // the number of QSO lines that carry it; it must outlive the check. Each QSO line that the
    // contest scores nothing for a reason the operator can fix is a finding: an exchange that
    // does not fit the station, and, when `entryCategory` is not nothing (the entry is known:
    // its CATEGORY value, and `rules` are the entry's), a band or mode the entry does not
    // cover. Duplicates lose nothing and are no finding. Without the entry (`rules` made
    // withoutEntry), an RTTY listing's exchanges are not judged.
    ListingCheck(const ContestRules& rules, const ListingOutline& outline,
                 std::optional<std::string> entryCategory = std::nullopt);

    // Checks the next line (as SourceLineReader reads it), line `number` of the source, and
    // hands each finding to `report`, in the order of the columns. The finding lives only for the call: one
    // of each kind is reused for all of it, so a listing full of findings costs no allocation per finding. A
    // line longer than any listing's has that one finding: its columns mean nothing. Never fails; a finding
    // is no error.
    void checkLine(const SourceLine& line, std::int64_t number, const FindingHandler& report);
    // The same with the line's columns read already (`window`, of the same line), which the
    // log's QSO line reads as well.
    void checkLine(const SourceLine& line, const ColumnWindow& window, std::int64_t number,
                   const FindingHandler& report);

    // Counts line `number` as flawed, once, for a finding made of it elsewhere (by the reader of
    // another kind of source).
    void noteFlawedLine(std::int64_t number);

    // Reports the QSO lines that a Ctrl-Z on line `ctrlZLine` drops, once, when there are any.
    void checkDroppedLines(std::int64_t ctrlZLine, std::int64_t dropped, const FindingHandler& report);

    // How many of the lines checked so far will not read as good QSOs: those with a finding,
    // and those that carry a wrong date from a line before them.
    [[nodiscard]] std::int64_t flawedLines() const { return m_flawedLines; }
    // How many findings checkLine has reported so far.
    [[nodiscard]] std::int64_t findingsReported() const { return m_findingsReported; }

private:
    // The finding of `kind` at the line checked: its message the `parts` one after another
    // (words, and pieces of the line as shown), `value` and `call` what it quotes of the line,
    // as shown; no count.
    template <std::size_t N>
    Finding& start(FindingKind kind, const std::array<std::string_view, N>& parts,
                   std::string_view value = {}, std::string_view call = {});
    Finding& start(FindingKind kind, std::string_view text, std::string_view value = {});
    // A piece of the line as a finding quotes it: the piece, or its control characters shown as
    // \xHH in `storage`.
    static std::string_view shown(std::string_view piece, std::string& storage);

    const ContestRules& m_rules;
    bool m_rtty;
    std::int64_t m_lineNumber = 0;
    // A finding of each kind, reused for every finding of it: one made of the line before
    // mostly holds texts as long as the next, which are then written in place.
    std::array<Finding, kFindingKindCount> m_findings;
    std::string m_shownValue; // a quoted piece with control characters, shown
    std::string m_shownCall;
    bool m_haveDate = false;
    bool m_carryingWrongDate = false;
    std::int64_t m_flawedLines = 0;
    std::int64_t m_findingsReported = 0;
    std::int64_t m_lastFlawedLine = 0;
    std::string m_withoutToken;
    const ListingOutline& m_outline;
    std::size_t m_nextWrongDate = 0;
    std::optional<std::string> m_entryCategory;
    ReasonWords m_words;
};

// What a check found: its findings, and the lines they make flawed (ListingCheck::
// flawedLines, and the line of a Ctrl-Z that drops QSOs).
struct ListingCheckCount {
    std::int64_t findings = 0;
    std::int64_t flawedLines = 0;
    platform::FileStamp listing; // the listing as the check read it, for the conversion to find again
    std::int64_t lines = 0;      // the lines it read up to a Ctrl-Z, as a conversion counts them
};

// Whether a line is nothing but a Ctrl-Z's leftovers: blanks, TABs and further Ctrl-Zs drop
// nothing.
[[nodiscard]] bool isBlankAfterCtrlZ(std::string_view line);

} // namespace quenlo
