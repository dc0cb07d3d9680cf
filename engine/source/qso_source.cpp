/*
 * Presents a listing, an ADIF file or a Cabrillo log through one set of calls, with a single
 * reader kept once construction succeeds. The constructor first opens the path as a listing and
 * swaps in another reader when the first bytes say so. Later calls go to the listing if it is
 * held, then to the ADIF reader, and otherwise to the Cabrillo reader with no further test.
 * finish() depends on the line number reached, so it belongs after the last read.
 */
#include "source/qso_source.h"

namespace quenlo {

QsoSource::QsoSource(const std::string& path, ModeChoice mode) {
    m_listing.emplace(path);
    m_kind = sourceKindOfStart(m_listing->firstBytes());
    if (m_kind == SourceKind::Listing)
        return;
    // Closed before another reader opens the same path. The emptied m_listing is also what steers
    // every later call away from the listing branch.
    m_listing->close();
    m_listing.reset();
    switch (m_kind) {
    case SourceKind::Adx:
        throw adxRefusal(path);
    case SourceKind::Adif:
        m_adif = std::make_unique<AdifReader>(path, mode);
        break;
    case SourceKind::Cabrillo:
        m_cabrillo = std::make_unique<CabrilloReader>(path, mode);
        break;
    case SourceKind::Listing:
        break;
    }
}

SourceLine QsoSource::readOtherLine(const FindingHandler& report) {
    if (m_adif) {
        const SourceLine line = m_adif->readLine(report);
        m_lineNumber = m_adif->lineNumber();
        return line;
    }
    const SourceLine line = m_cabrillo->readLine(report);
    m_lineNumber = m_cabrillo->lineNumber();
    return line;
}

bool QsoSource::atEnd() {
    if (m_listing)
        return m_listing->atEnd();
    return m_adif ? m_adif->atEnd() : m_cabrillo->atEnd();
}

void QsoSource::finish(const FindingHandler& report, ListingCheck& check) {
    if (!m_listing) {
        // Records left out of the contest are said, and make no QSO line a bad one.
        const FindingHandler flawing = [&](const Finding& finding) {
            // The line is marked as flawed before its finding is passed on.
            if (finding.kind != FindingKind::AdifRecordsLeftOut &&
                finding.kind != FindingKind::CabrilloQsosLeftOut)
                check.noteFlawedLine(finding.line);
            report(finding);
        };
        if (m_adif)
            m_adif->finish(flawing);
        else
            m_cabrillo->finish(flawing);
        return;
    }
    // The old end-of-file mark, with nothing behind it, is no finding; QSOs behind it would be
    // lost without a word.
    SourceLineReader& listing = *m_listing;
    if (!listing.stoppedAtCtrlZ())
        return;
    const std::int64_t ctrlZLine = listing.ctrlZOnLastLine() ? m_lineNumber : m_lineNumber + 1;
    std::int64_t dropped = 0;
    // Reads on to the physical end of the file, counting the lines that hold more than blanks; the
    // count may still be 0 when it is handed over.
    do {
        const SourceLine line = listing.readLineThroughCtrlZ();
        if (!line.restBlank || !isBlankAfterCtrlZ(line.text))
            ++dropped;
    } while (!listing.atFileEnd());
    check.checkDroppedLines(ctrlZLine, dropped, report);
}

const platform::FileStamp& QsoSource::stamp() const {
    if (m_listing)
        return m_listing->stamp();
    return m_adif ? m_adif->stamp() : m_cabrillo->stamp();
}

void QsoSource::requireUnchanged(const platform::FileStamp& checked) const {
    if (m_listing)
        m_listing->requireUnchanged(checked);
    else if (m_adif)
        m_adif->requireUnchanged(checked);
    else
        m_cabrillo->requireUnchanged(checked);
}

void QsoSource::close() {
    if (m_listing)
        m_listing->close();
    else if (m_adif)
        m_adif->close();
    else
        m_cabrillo->close();
}

} // namespace quenlo
