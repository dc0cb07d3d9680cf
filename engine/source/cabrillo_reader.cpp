/*
 * Turns a Cabrillo log into listing lines, giving one result for each line read, so the line
 * numbers stay those of the log. readLine splits a QSO: line into ten fields by position, tests
 * their number and then the mode, and fits each value it uses to its columns; other lines come
 * back blank. Lines left out for their mode are only counted on the way, and finish reports them
 * after the lines that a Ctrl-Z drops. Findings share one reused object, and the returned text
 * lives in one reused buffer, so each holds only until the next is made.
 */
#include "source/cabrillo_reader.h"

#include "contest/qso_reasons.h"
#include "source/listing_line.h"

#include <algorithm>
#include <array>

namespace quenlo {
namespace {

// The fields of a QSO: line that the line needs: a transmitter number may follow them.
enum Place : std::size_t {
    // The enumerators index the split fields, so their order must stay that of the values on a
    // QSO: line; kPlaces, the last, is their number.
    kFrequency,
    kMode,
    kDate,
    kTime,
    kSentCall,
    kRstSent,
    kSentExchange,
    kWorkedCall,
    kRstReceived,
    kReceivedExchange,
    kPlaces,
};

bool isSeparator(char c) {
    return c == ' ' || c == '\t';
}

char upperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Only `text` is folded, so `upper` must already be in capitals.
bool equalNoCase(std::string_view text, std::string_view upper) {
    return text.size() == upper.size() && std::equal(text.begin(), text.end(), upper.begin(),
                                                     [](char a, char b) { return upperCase(a) == b; });
}

enum class QsoMode { Cw, Phone, Rtty, Other };

QsoMode modeOf(std::string_view mode) {
    if (equalNoCase(mode, "CW"))
        return QsoMode::Cw;
    for (const std::string_view phone : {"PH", "SSB", "USB", "LSB", "FM", "AM"}) {
        if (equalNoCase(mode, phone))
            return QsoMode::Phone;
    }
    if (equalNoCase(mode, "RY") || equalNoCase(mode, "RTTY"))
        return QsoMode::Rtty;
    return QsoMode::Other;
}

} // namespace

CabrilloReader::CabrilloReader(const std::string& path, ModeChoice mode)
    : m_reader(path), m_rtty(mode == ModeChoice::RTTY) {}

// Hand the finding to `report` before the next start, which overwrites it. finish replaces the
// line set here with its own.
Finding& CabrilloReader::start(FindingKind kind) {
    m_finding.reset(kind, m_lineNumber);
    return m_finding;
}

SourceLine CabrilloReader::readLine(const FindingHandler& report) {
    const SourceLine source = m_reader.readLine();
    ++m_lineNumber;
    m_line.clear();
    std::string_view text = source.text;
    // A line of nothing but blanks gives npos, which min turns into the full size, so the prefix
    // removed never exceeds the text.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t")));
    if (!equalNoCase(text.substr(0, 4), "QSO:"))
        return SourceLine::whole(m_line);

    std::array<std::string_view, kPlaces> fields;
    std::size_t count = 0;
    // Begins right after the four characters of the tag, so "QSO:7005" without a blank also gives
    // the field 7005. Stopping at ten fields leaves a transmitter number unread.
    for (std::size_t pos = 4; count < kPlaces;) {
        const auto from =
            std::find_if_not(text.begin() + static_cast<std::ptrdiff_t>(pos), text.end(), isSeparator);
        if (from == text.end())
            break;
        const auto to = std::find_if(from, text.end(), isSeparator);
        fields[count++] = std::string_view(&*from, static_cast<std::size_t>(to - from));
        pos = static_cast<std::size_t>(to - text.begin());
    }
    static_assert(kPlaces == 10, "the message names it");
    // Comes before the mode test: a short line is reported as short whatever its mode, and is not
    // counted among those left out.
    if (count < kPlaces) {
        Finding& found = start(FindingKind::CabrilloShortQsoLine);
        found.count = static_cast<std::int64_t>(count);
        found.message =
            "QSO: line has " + std::to_string(count) +
            (count == 1 ? " field, fewer than the 10 of a QSO" : " fields, fewer than the 10 of a QSO");
        report(found);
        return SourceLine::whole(m_line);
    }

    const QsoMode mode = modeOf(fields[kMode]);
    const bool contestsMode = m_rtty ? mode == QsoMode::Rtty : mode == QsoMode::Cw || mode == QsoMode::Phone;
    if (!contestsMode) {
        // The old count is 0 only for the first such line, so the later ones leave its number
        // alone.
        if (m_leftOut++ == 0)
            m_firstLeftOutLine = m_lineNumber;
        return SourceLine::whole(m_line);
    }

    // The value of a place, when it fits `range`; else the finding, and `instead`.
    const auto fitted = [&](Place place, ColumnRange range, std::string_view instead) {
        const std::string_view value = fields[place];
        // A value exactly as wide as its columns still fits. A longer one costs a finding, but the
        // QSO still gets its line, with `instead` in that place.
        if (value.size() <= range.width())
            return value;
        Finding& found = start(FindingKind::CabrilloLongValue);
        found.count = static_cast<std::int64_t>(range.width());
        appendShown(found.value, value);
        found.message = "value \"" + found.value + "\" is longer than the " + std::to_string(range.width()) +
                        " characters its field holds";
        report(found);
        return instead;
    };
    ListingLine qso;
    qso.frequency = fitted(kFrequency, kFrequencyColumns, kUnreadValue);
    // The date gives up the first of its columns, and the time below its first and last, so a
    // value that would fill the whole range counts as too long.
    qso.date = fitted(kDate, {kDateColumns.first + 1, kDateColumns.last}, kUnreadValue);
    qso.time = fitted(kTime, {kTimeColumns.first + 1, kTimeColumns.last - 1}, kUnreadValue);
    qso.rstSent = fitted(kRstSent, kRstSentColumns, kUnreadValue);
    // The check does not read the serial: blanks say nothing that is not so.
    qso.serial = fitted(kSentExchange, kSerialColumns, {});
    // The check reports a call of 14 characters or more, which runs into the report.
    qso.workedCall = fields[kWorkedCall].substr(0, kWorkedCallColumns.width());
    qso.rstReceived = fitted(kRstReceived, kRstReceivedColumns, kUnreadValue);
    qso.exchange = fitted(kReceivedExchange, kReceivedExchangeColumns, kUnreadValue);
    // The test of the contest's modes has already turned Other away, so the last branch is reached
    // by Rtty alone.
    qso.modeToken = mode == QsoMode::Cw ? kCwToken : mode == QsoMode::Phone ? kPhoneToken : kRttyToken;
    qso.writeInto(m_line);
    return SourceLine::whole(m_line);
}

void CabrilloReader::finish(const FindingHandler& report) {
    if (m_finished)
        return;
    m_finished = true;
    if (m_reader.stoppedAtCtrlZ()) {
        const std::int64_t ctrlZLine = m_reader.ctrlZOnLastLine() ? m_lineNumber : m_lineNumber + 1;
        std::int64_t dropped = 0;
        do {
            const SourceLine line = m_reader.readLineThroughCtrlZ();
            // Blanks, TABs and further Ctrl-Z characters alone do not count as data; a line whose
            // text is blank still counts when restBlank is false.
            if (!line.restBlank || line.text.find_first_not_of(" \t\x1a") != std::string_view::npos)
                ++dropped;
        } while (!m_reader.atFileEnd());
        if (dropped > 0) {
            Finding& found = start(FindingKind::DataAfterCtrlZ);
            found.line = ctrlZLine;
            found.count = dropped;
            found.message = "Ctrl-Z ends the data here: " + std::to_string(dropped) +
                            (dropped == 1 ? " line after it that is not blank makes no QSO line"
                                          : " lines after it that are not blank make no QSO lines");
            report(found);
        }
    }
    if (m_leftOut > 0) {
        Finding& found = start(FindingKind::CabrilloQsosLeftOut);
        found.line = m_firstLeftOutLine;
        found.count = m_leftOut;
        found.message = std::to_string(m_leftOut) +
                        (m_leftOut == 1 ? " QSO line of a mode the contest does not have left out"
                                        : " QSO lines of modes the contest does not have left out");
        report(found);
    }
}

} // namespace quenlo
