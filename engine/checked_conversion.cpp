#include "checked_conversion.h"

#include "log/cabrillo_category.h"
#include "log/cabrillo_writer.h"
#include "log/output_path.h"
#include "log/save_file.h"
#include "platform/io_error.h"
#include "source/line_reader.h"
#include "source/qso_source.h"
#include "source/source_kind.h"

#include <string>
#include <utility>
#include <vector>

namespace quenlo {
namespace {

// Tested before the output is opened: cut short at a NUL, the name could be the listing's.
void requireOtherThanTheListing(const std::string& sourcePath, const std::string& outputPath) {
    requireRepresentablePath(outputPath, FileAction::Write);
    if (platform::namesSameFile(sourcePath, outputPath))
        throw IoError(IoFailure::OutputIsTheListing, FileAction::Write, outputPath, IoCause::IsTheListing);
}

ContestEntry entryOfListing(const std::string& path, ModeChoice mode) {
    ContestEntry entry;
    entry.sourcePath = path;
    entry.mode = mode;
    return entry;
}

} // namespace

CheckedConversion::CheckedConversion(const ContestEntry& entry, Tally tally)
    : m_entry(entry), m_rules(entry), m_entryKnown(true) {
    requireRepresentablePath(m_entry.sourcePath, FileAction::Read);
    if (!tally.score) {
        m_outline = outlineListing(m_entry.sourcePath, m_entry.mode);
        return;
    }
    ListingTally listingTally(m_rules, *tally.score, tally.unscored);
    m_outline = outlineListing(m_entry.sourcePath, m_entry.mode, &listingTally);
    if (tally.unscored)
        tally.unscored->finishAdding();
}

CheckedConversion::CheckedConversion(const std::string& path, ModeChoice mode)
    : m_entry(entryOfListing(path, mode)), m_rules(ContestRules::withoutEntry(mode)), m_entryKnown(false) {
    requireRepresentablePath(path, FileAction::Read);
    m_outline = outlineListing(path, mode);
}

CheckedConversion::CheckedConversion(const ContestEntry& entry, const platform::FileStamp& listing,
                                     std::int64_t lines)
    : m_entry(entry), m_rules(entry), m_entryKnown(true) {
    requireRepresentablePath(m_entry.sourcePath, FileAction::Read);
    m_outline.listing = listing;
    m_outline.lines = lines;
}

CheckedConversion::~CheckedConversion() = default;

ListingCheckCount CheckedConversion::check(const FindingHandler& report) {
    return secondPass(&report, nullptr);
}

ListingCheckCount CheckedConversion::writeLog(const std::string& claimedScore, ProgressSink& sink,
                                              const FindingHandler* report) {
    m_entry.claimedScore = claimedScore;
    return secondPass(report, &sink);
}

ListingCheckCount CheckedConversion::secondPass(const FindingHandler* report, ProgressSink* sink) {
    const std::string& path = m_entry.sourcePath;
    m_log.reset();
    m_firstQsoLogLine = -1;
    if (sink) {
        sink->setRange(0, m_outline.lines);
        m_outputPath = outputPathFor(path, m_entry.fileNameCallSign.empty() ? m_entry.callSign
                                                                            : m_entry.fileNameCallSign);
        requireOtherThanTheListing(path, m_outputPath);
    }
    // Before anything is written: the listing saved again since the first pass, or while a
    // question was open.
    QsoSource reader(path, m_entry.mode);
    reader.requireUnchanged(m_outline.listing);

    ListingCheckCount count;
    std::optional<ListingCheck> check;
    FindingHandler counting;
    FindingHandler readerFindings = [](const Finding&) {};
    std::vector<Finding> laterFindings;
    const auto sayReaderFindings = [&](bool later, std::int64_t line) {
        if (laterFindings.empty())
            return;
        std::size_t kept = 0;
        for (const Finding& finding : laterFindings) {
            if (later || finding.line <= line)
                counting(finding);
            else
                laterFindings[kept++] = finding;
        }
        laterFindings.resize(kept);
    };
    if (report) {
        check.emplace(m_rules, m_outline, m_entryKnown ? std::optional(categoryText(m_entry)) : std::nullopt);
        counting = [&count, report](const Finding& finding) {
            ++count.findings;
            (*report)(finding);
        };
        // What a reader of another kind of source finds makes its line flawed as well. It is
        // said with the check's findings in line order: one at a line after the start of the
        // record it is about (a tag that is no tag) after the check's of the record.
        readerFindings = [&](const Finding& finding) {
            check->noteFlawedLine(finding.line);
            laterFindings.push_back(finding);
        };
    }
    std::optional<CabrilloWriter> log;
    if (sink) {
        m_log = std::make_unique<SaveFile>(m_outputPath);
        log.emplace(*m_log, m_entry, m_rules);
        log->writeHeader();
        m_firstQsoLogLine = log->headerLines();
        sink->show();
    }

    // One loop for each pair of tasks, so that a conversion's loop does no more than it must.
    std::int64_t lines = 0;
    const auto pass = [&](auto checks, auto writes) {
        do {
            const SourceLine line = reader.readLine(readerFindings);
            if constexpr (decltype(checks)::value && decltype(writes)::value) {
                // The check and the QSO line read the same columns.
                const ColumnWindow window(line.text);
                sayReaderFindings(false, reader.lineNumber());
                check->checkLine(line, window, reader.lineNumber(), *report);
                sayReaderFindings(true, 0);
                log->writeQso(line, window);
                sink->setPosition(lines + 1);
            } else if constexpr (decltype(checks)::value) {
                sayReaderFindings(false, reader.lineNumber());
                check->checkLine(line, reader.lineNumber(), *report);
                sayReaderFindings(true, 0);
            } else {
                log->writeQso(line);
                sink->setPosition(lines + 1);
            }
            ++lines;
        } while (!reader.atEnd());
    };
    using Yes = std::true_type;
    using No = std::false_type;
    if (check && log)
        pass(Yes{}, Yes{});
    else if (log)
        pass(No{}, Yes{});
    else
        pass(Yes{}, No{});
    if (sink)
        sink->hide();
    if (check)
        reader.finish(counting, *check);
    // Both passes read the same bytes, or the counts of the first do not fit the second.
    reader.requireUnchanged(m_outline.listing);
    if (log)
        log->writeEnd();
    reader.close();

    // The check counts what it reports itself: a finding of nearly every line passes one
    // handler less.
    if (check)
        count.findings += check->findingsReported();
    count.flawedLines = check ? check->flawedLines() : 0;
    count.listing = m_outline.listing;
    count.lines = lines;
    return count;
}

std::string CheckedConversion::commit() {
    if (!m_log)
        throw std::logic_error("CheckedConversion::commit without a log written");
    // The log is on the disk before it can replace another, and only while the listing is
    // still the one it was written from.
    m_log->close();
    requireUnchangedAt(m_entry.sourcePath, m_outline.listing);
    m_log->commit();
    m_log.reset();
    return m_outputPath;
}

UnscoredQsos unscoredQsosFor(const ContestEntry& entry) {
    return UnscoredQsos(ContestRules(entry).isRtty(), categoryText(entry));
}

namespace {

// Lines held back in order, while the QSO lines that carry a wrong date are still being read:
// the date's finding says how many carry it, which the line with the next date tells. Holds
// the text of a day's QSOs, and no more than kHeldBytes of it.
class HeldLines {
public:
    static constexpr std::size_t kHeldBytes = 1024 * 1024;

    [[nodiscard]] bool empty() const { return m_lines.empty(); }

    // Holds a copy of `line`; false, holding nothing more, when the bound would be passed.
    bool hold(const SourceLine& line, std::int64_t number) {
        if (m_text.size() + line.text.size() > kHeldBytes)
            return false;
        m_lines.push_back({m_text.size(), line, number});
        m_text += line.text;
        return true;
    }

    // Hands each line held to `use`, in order, as (line, number), and holds none after.
    template <class Use> void release(Use use) {
        for (const Held& held : m_lines) {
            SourceLine line = held.line;
            line.text = std::string_view(m_text).substr(held.at, line.text.size());
            use(line, held.number);
        }
        m_lines.clear();
        m_text.clear();
    }

private:
    struct Held {
        std::size_t at;  // where the line's text starts in m_text
        SourceLine line; // its text's view is into the reader's buffer, long gone
        std::int64_t number;
    };
    std::string m_text;
    std::vector<Held> m_lines;
};

// The check in two reads, the outline first, after a read of the same listing (stamped `read`)
// that reported its first `said` findings: those are passed over.
ListingCheckCount checkAgainInTwoReads(const std::string& path, ModeChoice mode, const FindingHandler& report,
                                       std::int64_t said, const platform::FileStamp& read) {
    CheckedConversion conversion(path, mode);
    if (conversion.outline().listing != read)
        throw IoError(IoFailure::ListingChanged, FileAction::Read, path, IoCause::None);
    std::int64_t passed = 0;
    const FindingHandler rest = [&](const Finding& finding) {
        if (passed < said)
            ++passed;
        else
            report(finding);
    };
    return conversion.check(rest);
}

} // namespace

ListingCheckCount checkListing(const std::string& path, ModeChoice mode, const FindingHandler& report) {
    requireRepresentablePath(path, FileAction::Read);
    QsoSource reader(path, mode);
    // The readers of other sources say what they find as they read: the second read of the
    // conversion orders it.
    if (reader.kind() != SourceKind::Listing) {
        reader.close();
        return CheckedConversion(path, mode).check(report);
    }
    // One read: the outline is made as the lines come, and a line is checked as soon as the
    // outline knows what its check must say, which for a wrong date is how many QSO lines
    // carry it. A listing gives a date at the first QSO of each day, so only the QSOs of a
    // day whose date is wrong wait; a run of them too long to hold is checked in two reads.
    const ContestRules rules = ContestRules::withoutEntry(mode);
    ListingOutline outline;
    OutlineWriter outliner(outline);
    ListingCheck check(rules, outline);
    HeldLines held;
    const auto checkLine = [&](const SourceLine& line, std::int64_t number) {
        check.checkLine(line, number, report);
    };
    const FindingHandler nowhere = [](const Finding&) {};
    std::int64_t lines = 0;
    do {
        const SourceLine line = reader.readLine(nowhere);
        const std::int64_t number = reader.lineNumber();
        ++lines;
        if (outliner.addLine(line, number))
            held.release(checkLine);
        if (!outliner.carryingWrongDate()) {
            checkLine(line, number);
        } else if (!held.hold(line, number)) {
            const platform::FileStamp read = reader.stamp();
            reader.close();
            return checkAgainInTwoReads(path, mode, report, check.findingsReported(), read);
        }
    } while (!reader.atEnd());
    held.release(checkLine);

    ListingCheckCount count;
    const FindingHandler counting = [&](const Finding& finding) {
        ++count.findings;
        report(finding);
    };
    reader.finish(counting, check);
    // The listing as it was when it was opened, to the end of the read.
    reader.requireUnchanged(reader.stamp());
    reader.close();
    count.findings += check.findingsReported();
    count.flawedLines = check.flawedLines();
    count.listing = reader.stamp();
    count.lines = lines;
    return count;
}

ListingCheckCount checkListing(const std::string& path, const ContestEntry& entry, ContestScore& score,
                               const FindingHandler& report, UnscoredQsos* unscored) {
    ContestEntry ofPath = entry;
    ofPath.sourcePath = path;
    return CheckedConversion(ofPath, {&score, unscored}).check(report);
}

} // namespace quenlo
