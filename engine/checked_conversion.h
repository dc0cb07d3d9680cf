#pragma once

#include "contest/contest_entry.h"
#include "contest/contest_rules.h"
#include "contest/contest_score.h"
#include "contest/qso_reasons.h"
#include "platform/platform_files.h"
#include "source/listing_check.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quenlo {

class SaveFile;

// Where a run reports progress: setRange(0, line count), show, setPosition(1 .. count),
// hide, in that order, all synchronously from inside the pass that writes the log.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void setRange(std::int64_t minimum, std::int64_t maximum) = 0;
    virtual void show() = 0;
    virtual void setPosition(std::int64_t position) = 0;
    virtual void hide() = 0;
};

// One conversion of a listing, checked and scored on the way, which reads the listing at most
// twice and replaces the log only when its caller says so:
//   1. the constructor reads the listing once: its outline (the line count, and each wrong
//      date with the QSO lines that carry it) and, for an entry with a score, the tally and
//      the reasons each QSO line scores nothing for;
//   2. check() or writeLog() reads it again: each line checked, each finding to a handler in
//      line order, and, with writeLog, each QSO line written into a temporary file beside the
//      log, under the header with the claimed score that the first pass made known;
//   3. the caller asks its questions, and then commit() puts the log in place; without a
//      commit, the destructor removes the temporary and an earlier log stays as it was.
// From the first read to the commit the listing must stay as that read found it: else
// IoError kListingChanged, and nothing is written.
class CheckedConversion {
public:
    // What the first pass does beside the outline: the tally into `score` (made for the same
    // entry), and the reasons into `unscored` (made by unscoredQsosFor the entry) when given.
    struct Tally {
        ContestScore* score = nullptr;
        UnscoredQsos* unscored = nullptr;
    };

    // Reads the listing at entry.sourcePath for `entry`, whose rules the check follows.
    // Throws IoError when the listing cannot be read; what the score's country lookup throws
    // passes through.
    CheckedConversion(const ContestEntry& entry, Tally tally);
    // A listing checked without an entry: what the listing alone tells, `mode` choosing the
    // contest. It writes no log.
    CheckedConversion(const std::string& path, ModeChoice mode);
    // Stands on an earlier reading of the listing, whose stamp and line count take the place
    // of the first pass: the listing is read once, to write the log.
    CheckedConversion(const ContestEntry& entry, const platform::FileStamp& listing, std::int64_t lines);
    ~CheckedConversion();
    CheckedConversion(const CheckedConversion&) = delete;
    CheckedConversion& operator=(const CheckedConversion&) = delete;

    [[nodiscard]] const ListingOutline& outline() const { return m_outline; }
    [[nodiscard]] const ContestRules& rules() const { return m_rules; }

    // The second pass without a log: every finding to `report`, in line order, a Ctrl-Z that
    // drops QSO lines last.
    ListingCheckCount check(const FindingHandler& report);

    // The second pass, writing the log for the entry with `claimedScore` as its CLAIMED-SCORE
    // into a temporary beside it, with progress to `sink`, and with the check when `report` is
    // given. Throws IoError on the first file operation that fails (the temporary is removed),
    // and with "Output file would replace the source file" when the log's path names the
    // listing; both after setRange, and no sink call follows the failure.
    ListingCheckCount writeLog(const std::string& claimedScore, ProgressSink& sink,
                               const FindingHandler* report = nullptr);

    // The log's line, counted from 0, of the first QSO line, and after it one line for each
    // QSO line of the listing, in order; -1 before writeLog.
    [[nodiscard]] std::int64_t firstQsoLogLine() const { return m_firstQsoLogLine; }

    // Flushes the log to the disk and moves it over any earlier one, once the listing is found
    // as the first pass read it; returns the log's path. Throws IoError.
    std::string commit();

private:
    ListingCheckCount secondPass(const FindingHandler* report, ProgressSink* sink);

    ContestEntry m_entry;
    ContestRules m_rules;
    bool m_entryKnown;
    ListingOutline m_outline;
    std::string m_outputPath;
    std::unique_ptr<SaveFile> m_log;
    std::int64_t m_firstQsoLogLine = -1;
};

// An empty store for the reasons of `entry`'s QSO lines, worded for the entry.
[[nodiscard]] UnscoredQsos unscoredQsosFor(const ContestEntry& entry);

// Reads the listing at `path` exactly as a conversion reads it (line ends, Ctrl-Z, mode
// tokens, a byte-order mark) and checks it with ListingCheck, whose every finding goes to
// `report` in line order. A Ctrl-Z that stops the data before lines that are not blank is
// reported last, once, on its own line: a conversion drops those lines. Blank lines are no
// finding: they make no QSO line and lose nothing. Throws IoError when the listing cannot be
// opened or read, or changes while it is read (and passes on what the score's country lookup
// throws).
//
// Without an entry: what the listing alone tells (`mode` decides the mode codes). A logger's
// listing is read once, its outline made as it goes: the lines that carry a wrong date wait
// (up to a megabyte of them) until the next date says how many they are, and a longer run of
// them has the listing checked again in two reads, which pass over what the first said.
// Another kind of source is read twice, as a CheckedConversion reads it.
ListingCheckCount checkListing(const std::string& path, ModeChoice mode, const FindingHandler& report);
// With the entry: also the QSOs its category does not cover, and the tally into `score`,
// which is made for the same entry; with `unscored` (made by unscoredQsosFor the entry),
// every QSO line with its listing line and the reasons it scores nothing for.
ListingCheckCount checkListing(const std::string& path, const ContestEntry& entry, ContestScore& score,
                               const FindingHandler& report, UnscoredQsos* unscored = nullptr);

} // namespace quenlo
