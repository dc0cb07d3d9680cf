#pragma once

#include "contest/contest_entry.h"
#include "platform/platform_files.h"
#include "source/adif_reader.h"
#include "source/cabrillo_reader.h"
#include "source/line_reader.h"
#include "source/listing_check.h"
#include "source/source_kind.h"
#include "source/source_line.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quenlo {

// What the run reads, whatever kind of file the operator chose (source_kind.h): the logger's
// listing as it is, or an ADIF file or another logger's Cabrillo log as the listing lines of
// the same QSOs, so that the check, the tally and the log read every kind alike. Read it as
// SourceLineReader:
//     QsoSource source(path, mode);
//     do {
//         const SourceLine line = source.readLine(report); // a reader's findings for it first
//         ... source.lineNumber() ...                      // where it stands in the file
//     } while (!source.atEnd());
//     source.finish(report, check);
class QsoSource {
public:
    // Opens the file at `path` and tells its kind from its first bytes; `mode` names the
    // contest (RTTY the RTTY contest), whose records an ADIF file or a Cabrillo log keeps.
    // Throws IoError as SourceLineReader does, and adxRefusal for ADIF's XML form.
    QsoSource(const std::string& path, ModeChoice mode);

    [[nodiscard]] SourceKind kind() const { return m_kind; }

    // The next line; a reader's findings of the record it comes from go to `report` first,
    // in line order. Throws IoError when the read fails.
    SourceLine readLine(const FindingHandler& report) {
        if (m_listing) [[likely]] {
            ++m_lineNumber;
            return m_listing->readLine();
        }
        return readOtherLine(report);
    }
    bool atEnd();
    // The file's line that the last line read stands for: a listing's line, the line where an
    // ADIF record starts, a Cabrillo log's QSO: line.
    [[nodiscard]] std::int64_t lineNumber() const { return m_lineNumber; }

    // After atEnd(): what the file holds after its last QSO, as findings to `report`, and the
    // lines they make flawed to `check`: a listing's lines after a Ctrl-Z that are not blank,
    // a reader's last findings (a record cut short, the records left out).
    void finish(const FindingHandler& report, ListingCheck& check);

    [[nodiscard]] const platform::FileStamp& stamp() const;
    void requireUnchanged(const platform::FileStamp& checked) const;
    void close();

private:
    SourceLine readOtherLine(const FindingHandler& report);

    SourceKind m_kind = SourceKind::Listing;
    std::optional<SourceLineReader> m_listing;
    std::unique_ptr<AdifReader> m_adif;
    std::unique_ptr<CabrilloReader> m_cabrillo;
    std::int64_t m_lineNumber = 0;
};

} // namespace quenlo
