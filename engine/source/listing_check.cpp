#include "source/listing_check.h"

#include "contest/call_key.h"
#include "contest/contest_bands.h"
#include "contest/qso_reasons.h"
#include "source/column_window.h"
#include "source/line_reader.h"
#include "source/listing_columns.h"
#include "source/qso_source.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace quenlo {
namespace {

constexpr std::size_t kCallWidth = kWorkedCallColumns.width();

bool allDigits(std::string_view text) {
    for (char c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

// The number that a run of digits writes.
int numberOf(std::string_view digits) {
    int number = 0;
    for (char c : digits)
        number = number * 10 + (c - '0');
    return number;
}

// The band of a frequency written in kHz, or nothing.
[[gnu::always_inline]] inline std::optional<ContestBand> bandOf(std::string_view digits) {
    if (digits.empty() || digits.size() > 5 || !allDigits(digits))
        return std::nullopt;
    return bandOfKHz(numberOf(digits));
}

// The blank at the front and hhmm (00-23, 00-59) behind it; the closing blank may be past
// the line's end, which the short-line finding reports.
bool isTime(std::string_view piece) {
    if (piece.size() < 5 || piece[0] != ' ' || !allDigits(piece.substr(1, 4)))
        return false;
    if (piece.size() == 6 && piece[5] != ' ')
        return false;
    const int hours = (piece[1] - '0') * 10 + (piece[2] - '0');
    const int minutes = (piece[3] - '0') * 10 + (piece[4] - '0');
    return hours <= 23 && minutes <= 59;
}

// A blank, then yyyy-mm-dd.
bool isDate(std::string_view piece) {
    return piece.size() == kDateColumns.width() && piece[0] == ' ' && allDigits(piece.substr(1, 4)) &&
           piece[5] == '-' && allDigits(piece.substr(6, 2)) && piece[8] == '-' &&
           allDigits(piece.substr(9, 2));
}

// A date in the form isDate accepts that names a day of the Gregorian calendar.
bool isCalendarDay(std::string_view piece) {
    const int year = numberOf(piece.substr(1, 4));
    const int month = numberOf(piece.substr(6, 2));
    const int day = numberOf(piece.substr(9, 2));
    if (month < 1 || month > 12 || day < 1)
        return false;
    constexpr std::array<int, 12> kDaysIn = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDaysIn[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
}

// Whether the line holds a letter as UTF-8 writes it: a lead byte and its one to three
// continuation bytes. Windows-1250 text almost never has that shape, and a listing that was
// saved as UTF-8 has it in every line with a letter beyond ASCII.
bool holdsUtf8Sequence(std::string_view line) {
    const auto isContinuation = [&](std::size_t at) {
        return at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80;
    };
    // Nearly every line is ASCII: skip to its first byte above 127 a word at a time, the
    // line's last eight bytes read as one word too.
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    const auto wordAt = [&](std::size_t at) {
        std::uint64_t word;
        std::memcpy(&word, line.data() + at, sizeof word);
        return word;
    };
    std::size_t start = 0;
    for (; start + 8 <= line.size(); start += 8) {
        if ((wordAt(start) & kHighBits) != 0)
            break;
    }
    if (start + 8 > line.size() && line.size() >= 8 && (wordAt(line.size() - 8) & kHighBits) == 0)
        return false;
    for (std::size_t i = start; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte < 0xC2 || byte > 0xF4)
            continue;
        const std::size_t continuations = byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
        bool whole = true;
        for (std::size_t k = 1; k <= continuations && whole; ++k)
            whole = isContinuation(i + k);
        if (whole)
            return true;
    }
    return false;
}

// The year that the date columns begin with (after their blank), or 0 when they begin with
// no four digits.
int yearOf(std::string_view date) {
    const std::string_view year = date.substr(std::min<std::size_t>(1, date.size()), 4);
    return year.size() == 4 && allDigits(year) ? numberOf(year) : 0;
}

// Whether the date columns name a day: a blank and yyyy-mm-dd of the calendar.
bool isGoodDate(std::string_view date) {
    return isDate(date) && isCalendarDay(date);
}

bool isReport(std::string_view piece) {
    return piece.size() == 3 && (isDigit(piece[0]) || piece[0] == ' ') && isDigit(piece[1]) &&
           isDigit(piece[2]);
}

// Whether the date columns hold anything but blanks: a line without a date carries the one
// before.
bool givesDate(std::string_view date) {
    // Eleven blanks, as on nearly every line, in one comparison.
    constexpr std::string_view kNoDate = "           ";
    static_assert(kNoDate.size() == kDateColumns.width());
    return date != kNoDate && date.find_first_not_of(' ') != std::string_view::npos;
}

// The QSO lines that a listing of `size` bytes holds, judged from the first lines of it: the
// table of calls and the store of reasons are made once at about their size, while the pass
// that fills them runs.
std::int64_t qsoLinesExpected(std::uint64_t size, std::int64_t qsoLinesSoFar, std::uint64_t bytesSoFar) {
    if (bytesSoFar == 0)
        return qsoLinesSoFar;
    const double expected =
        static_cast<double>(size) * static_cast<double>(qsoLinesSoFar) / static_cast<double>(bytesSoFar);
    return std::max(qsoLinesSoFar, static_cast<std::int64_t>(expected));
}

// The lines after which the first pass judges how many QSO lines the listing holds.
constexpr std::int64_t kSampledLines = 4096;

} // namespace

bool isBlankAfterCtrlZ(std::string_view line) {
    return line.find_first_not_of(" \t\x1a") == std::string_view::npos;
}

bool OutlineWriter::addLine(const SourceLine& line, std::int64_t number) {
    if (isBlankLine(line))
        return false;
    ++m_outline.qsoLines;
    // The date columns stand before any mode token.
    const std::string_view date = columns(line.text, kDateColumns);
    if (givesDate(date)) {
        m_carryingWrongDate = !isGoodDate(date);
        if (m_carryingWrongDate)
            m_outline.wrongDates.push_back({number, 1});
        return true;
    }
    if (m_carryingWrongDate)
        ++m_outline.wrongDates.back().qsoLines;
    return false;
}

ListingOutline outlineListing(const std::string& path, ModeChoice mode, ListingTally* tally) {
    ListingOutline outline;
    OutlineWriter outliner(outline);
    QsoSource reader(path, mode);
    // The readers' findings are the second pass's to report.
    const FindingHandler nowhere = [](const Finding&) {};
    std::int64_t lines = 0;
    std::uint64_t bytes = 0; // read so far, a byte counted for each line end
    do {
        const SourceLine line = reader.readLine(nowhere);
        const std::int64_t number = reader.lineNumber();
        ++lines;
        if (tally) {
            bytes += line.length + 1;
            if (lines == kSampledLines)
                tally->reserve(qsoLinesExpected(reader.stamp().size, outline.qsoLines, bytes));
        }
        outliner.addLine(line, number);
        if (tally)
            tally->addLine(line, number);
    } while (!reader.atEnd());
    if (tally)
        tally->finish();
    reader.close();
    outline.lines = lines;
    outline.listing = reader.stamp();
    return outline;
}

ListingTally::ListingTally(const ContestRules& rules, ContestScore& score, UnscoredQsos* unscored)
    : m_rules(rules), m_score(score), m_unscored(unscored) {}

void ListingTally::reserve(std::int64_t qsoLines) {
    m_score.reserve(static_cast<std::size_t>(qsoLines));
    if (m_unscored)
        m_unscored->reserve(qsoLines);
}

void ListingTally::addLine(const SourceLine& sourceLine, std::int64_t number) {
    if (isBlankLine(sourceLine))
        return;
    if (m_count == kWaiting) {
        tally(m_waiting[m_first]);
        m_first = (m_first + 1) % kWaiting;
        --m_count;
    }
    Waiting& qso = m_waiting[(m_first + m_count++) % kWaiting];
    const auto copy = [](std::string_view text, char* into, std::uint8_t& size) {
        std::copy(text.begin(), text.end(), into);
        size = static_cast<std::uint8_t>(text.size());
    };
    const ColumnWindow line(sourceLine.text);
    const std::string_view call = line.trimmed(kWorkedCallColumns);
    qso.packedCall = packCall(call);
    m_score.prefetch(qso.packedCall);
    copy(call, qso.call, qso.callSize);
    if (!line.holdsOnlyBlanks(kDateColumns))
        m_carriedYear = yearOf(line.columns(kDateColumns));
    qso.year = m_carriedYear;
    qso.line = number;
    const std::string_view frequency = line.trimmed(kFrequencyColumns);
    copy(frequency, qso.frequency, qso.frequencySize);
    qso.band = frequency.empty() ? std::nullopt : bandOf(frequency);
    const std::string_view fixedCode = m_rules.fixedModeCode();
    const std::string_view modeCode =
        fixedCode.empty()
            ? modeCodeOf(sourceLine, line.token(), line.columns(kRstSentColumns), m_withoutToken)
            : fixedCode;
    copy(modeCode.substr(0, sizeof qso.mode), qso.mode, qso.modeSize);
    qso.lineEndsBeforeExchange = line.size() < kReceivedExchangeColumns.first;
    copy(line.trimmed(kReceivedExchangeColumns), qso.exchange, qso.exchangeSize);
}

void ListingTally::finish() {
    for (; m_count > 0; --m_count) {
        tally(m_waiting[m_first]);
        m_first = (m_first + 1) % kWaiting;
    }
}

void ListingTally::tally(const Waiting& qso) {
    const std::string_view modeCode(qso.mode, qso.modeSize);
    const std::string_view call(qso.call, qso.callSize);
    const std::string_view exchange(qso.exchange, qso.exchangeSize);
    const QsoAssessment assessment =
        m_score.add({qso.band, modeCode, call, exchange, qso.year, qso.line}, qso.packedCall);
    if (!m_unscored)
        return;
    QsoReasons reasons;
    reasons.workedCall = call;
    reasons.frequency = {qso.frequency, qso.frequencySize};
    reasons.exchange = exchange;
    reasons.lineEndsBeforeExchange = qso.lineEndsBeforeExchange;
    if (!qso.band)
        reasons.add(Reason::NoBand);
    if (!assessment.exchangeFits) {
        reasons.add(Reason::Exchange);
        reasons.expected = m_rules.owedBy(reasons.workedCall);
    }
    if (qso.band && !assessment.bandCovered)
        reasons.bandOffCategory = qso.band;
    if (!assessment.modeCovered)
        reasons.modeOffCategory = modeCode;
    if (reasons.bandOffCategory || !reasons.modeOffCategory.empty())
        reasons.add(Reason::Category);
    if (assessment.duplicate) {
        reasons.add(Reason::Duplicate);
        reasons.duplicateOf = assessment.duplicateOf;
    }
    reasons.rule = assessment.noPointsRule;
    if (reasons.rule != NoPointsRule::None)
        reasons.add(Reason::Rules);
    if (!assessment.countryKnown)
        reasons.add(Reason::Unplaced);
    m_unscored->add(qso.line, reasons);
}

ListingCheck::ListingCheck(const ContestRules& rules, const ListingOutline& outline,
                           std::optional<std::string> entryCategory)
    : m_rules(rules), m_rtty(rules.isRtty()), m_outline(outline), m_entryCategory(std::move(entryCategory)),
      m_words(m_rtty, m_entryCategory.value_or(std::string())) {}

template <std::size_t N>
Finding& ListingCheck::start(FindingKind kind, const std::array<std::string_view, N>& parts,
                             std::string_view value, std::string_view call) {
    // What a kind leaves empty stays so, and what it names of the entry stays the same.
    Finding& finding = m_findings[static_cast<std::size_t>(kind)];
    finding.line = m_lineNumber;
    finding.kind = kind;
    assignParts(finding.message, parts);
    assignText(finding.value, value);
    assignText(finding.call, call);
    finding.count = 0;
    return finding;
}

Finding& ListingCheck::start(FindingKind kind, std::string_view text, std::string_view value) {
    return start<1>(kind, {text}, value);
}

std::string_view ListingCheck::shown(std::string_view piece, std::string& storage) {
    if (isShownAsItIs(piece))
        return piece;
    storage.clear();
    appendShown(storage, piece);
    return storage;
}

void ListingCheck::noteFlawedLine(std::int64_t number) {
    if (m_lastFlawedLine == number)
        return;
    ++m_flawedLines;
    m_lastFlawedLine = number;
}

void ListingCheck::checkLine(const SourceLine& sourceLine, std::int64_t number,
                             const FindingHandler& report) {
    // A conversion writes nothing for it and loses nothing, and the date it carries stays as
    // it was.
    if (isBlankLine(sourceLine)) {
        m_lineNumber = number;
        return;
    }
    checkLine(sourceLine, ColumnWindow(sourceLine.text), number, report);
}

void ListingCheck::checkLine(const SourceLine& sourceLine, const ColumnWindow& line, std::int64_t number,
                             const FindingHandler& report) {
    m_lineNumber = number;
    if (isBlankLine(sourceLine))
        return;
    bool flawed = false;
    // A file chosen by mistake, or one without line ends.
    constexpr std::uint64_t kLongestLine = 255;
    const bool longLine = sourceLine.length > kLongestLine;
    auto send = [&](const Finding& finding) {
        flawed = true;
        if (!longLine || finding.kind == FindingKind::LongLine) {
            ++m_findingsReported;
            report(finding);
        }
    };
    if (longLine) {
        const std::string length = std::to_string(sourceLine.length);
        Finding& finding = start<3>(FindingKind::LongLine,
                                    {"line has ", length, " characters: a listing line has about 62"});
        finding.count = static_cast<std::int64_t>(sourceLine.length);
        send(finding);
    }
    auto found = [&](FindingKind kind, std::string_view text) { send(start(kind, text)); };
    // The message is `before`, then `value` (a piece of the listing), then `after`, which hold
    // its double quotes.
    auto foundValue = [&](FindingKind kind, std::string_view before, std::string_view value,
                          std::string_view after) {
        const std::string_view quoted = shown(value, m_shownValue);
        send(start<3>(kind, {before, quoted, after}, quoted));
    };

    // First: it explains the findings of the columns that it shifts.
    if (holdsUtf8Sequence(sourceLine.text))
        found(FindingKind::SavedAsUtf8, "line is saved as UTF-8: save the listing as ANSI (Windows-1250)");

    const std::string_view callColumns = line.columns(kWorkedCallColumns);
    const std::string_view call = line.trimmed(kWorkedCallColumns);

    // Each finding of a fault that makes the QSO score nothing says it as the reasons word it.
    const std::string_view frequency = line.trimmed(kFrequencyColumns);
    const std::optional<ContestBand> band = frequency.empty() ? std::nullopt : bandOf(frequency);
    static_assert(kFrequencyColumns.first == 28 && kFrequencyColumns.last == 32, "the message names them");
    if (!band && frequency.empty()) {
        TextBuilder message;
        m_words.putNoBand(message, frequency);
        send(start(FindingKind::NoFrequency, message.text()));
    } else if (!band) {
        constexpr ReasonWords::Quoting kWords = ReasonWords::noBandQuoting();
        const std::string_view quoted = shown(frequency, m_shownValue);
        send(start<3>(FindingKind::FrequencyOutsideBands, {kWords.before, quoted, kWords.after}, quoted));
    }

    const std::string_view date = line.columns(kDateColumns);
    if (!line.holdsOnlyBlanks(kDateColumns)) {
        m_haveDate = true;
        m_carryingWrongDate = !isGoodDate(date);
        if (m_carryingWrongDate) {
            // A wrong date is carried on to every undated line after it: the finding counts them.
            std::int64_t carriers = 1;
            if (m_nextWrongDate < m_outline.wrongDates.size() &&
                m_outline.wrongDates[m_nextWrongDate].line == m_lineNumber)
                carriers = m_outline.wrongDates[m_nextWrongDate++].qsoLines;
            const std::string carried = ": " + std::to_string(carriers) +
                                        (carriers == 1 ? " QSO line carries it" : " QSO lines carry it");
            const std::string_view quoted = shown(trimBlanks(date), m_shownValue);
            Finding& finding =
                isDate(date) ? start<4>(FindingKind::NoSuchDay,
                                        {"date \"", quoted, "\" is no day of the calendar", carried}, quoted)
                             : start<4>(FindingKind::BadDate,
                                        {"date \"", quoted, "\" is not in yyyy-mm-dd form", carried}, quoted);
            finding.count = carriers;
            send(finding);
        }
    } else if (!m_haveDate) {
        found(FindingKind::NoDate, "no date before the first QSO");
    } else if (m_carryingWrongDate) {
        flawed = true;
    }

    const std::string_view time = line.columns(kTimeColumns);
    if (!isTime(time))
        foundValue(FindingKind::BadTime, "time \"", trimBlanks(time), "\" is not in hhmm form");

    static_assert(kCallWidth == 14, "the message names it");
    if (call.empty()) {
        found(FindingKind::NoWorkedCall, "no worked call");
    } else {
        if (callColumns.size() == kCallWidth && callColumns.back() != ' ')
            foundValue(FindingKind::LongWorkedCall, "worked call \"", call,
                       "\" has 14 characters or more: it runs into the report");
        // A blank or a control character in the call column would break the QSO line's fields.
        if (!std::all_of(call.begin(), call.end(), isCallSignCharacter))
            foundValue(FindingKind::WorkedCallCharacters, "worked call \"", call,
                       "\" holds characters no call sign has");
    }

    // A line that ends early is reported once, not once for each field it lacks.
    constexpr std::string_view kNotAReport = "\" is neither three digits nor a blank and two digits";
    const std::string_view rstSent = line.columns(kRstSentColumns);
    if (line.size() >= kRstSentColumns.last && !isReport(rstSent))
        foundValue(FindingKind::BadRstSent, "RST sent \"", rstSent, kNotAReport);
    const std::string_view rstReceived = line.columns(kRstReceivedColumns);
    if (line.size() >= kRstReceivedColumns.last && !isReport(rstReceived))
        foundValue(FindingKind::BadRstReceived, "RST received \"", rstReceived, kNotAReport);
    static_assert(kReceivedExchangeColumns.first == 55, "the words name it");
    const bool lineEndsBeforeExchange = line.size() < kReceivedExchangeColumns.first;
    const std::string_view exchange = line.trimmed(kReceivedExchangeColumns);
    const ExpectedExchange owed = m_rules.owedBy(call);
    // Without the entry, an RTTY exchange is not judged; an empty one is always a finding.
    if (exchange.empty() || !m_rules.exchangeFits(owed, exchange)) {
        constexpr FindingKind kKinds[] = {FindingKind::NoProvinceLetter, FindingKind::NoSerialNumber,
                                          FindingKind::NoDistrictCode};
        const FindingKind kind = !exchange.empty()        ? kKinds[static_cast<std::size_t>(owed)]
                                 : lineEndsBeforeExchange ? FindingKind::ShortLine
                                                          : FindingKind::NoReceivedExchange;
        if (exchange.empty()) {
            // It quotes nothing.
            TextBuilder message;
            m_words.putExchange(message, exchange, call, owed, lineEndsBeforeExchange);
            send(start(kind, message.text()));
        } else {
            const ReasonWords::Quoting words = ReasonWords::exchangeQuoting(owed);
            const std::string_view quoted = shown(exchange, m_shownValue);
            const std::string_view from = shown(call, m_shownCall);
            send(start<5>(kind, {words.before, quoted, words.between, from, words.after}, quoted, from));
        }
    }
    if (m_entryCategory) {
        // A finding each, where the QSO's reason holds both.
        if (band && !m_rules.covers(band)) {
            TextBuilder message;
            m_words.putBandOff(message, *band);
            Finding& finding = start(m_rtty ? FindingKind::BandOffRttyContest : FindingKind::BandOffEntry,
                                     message.text(), infoOf(*band).name);
            if (!m_rtty)
                assignText(finding.category, *m_entryCategory);
            send(finding);
        }
        const std::string_view fixedCode = m_rules.fixedModeCode();
        const std::string_view modeCode =
            fixedCode.empty() ? modeCodeOf(sourceLine, line.token(), rstSent, m_withoutToken) : fixedCode;
        if (!m_rules.coversMode(modeCode)) {
            TextBuilder message;
            m_words.putModeOff(message, modeCode);
            Finding& finding =
                start(FindingKind::ModeOffEntry, message.text(), shown(modeCode, m_shownValue));
            assignText(finding.category, *m_entryCategory);
            send(finding);
        }
    }
    if (flawed)
        noteFlawedLine(m_lineNumber);
}

void ListingCheck::checkDroppedLines(std::int64_t ctrlZLine, std::int64_t dropped,
                                     const FindingHandler& report) {
    if (dropped == 0)
        return;
    const std::string count = std::to_string(dropped);
    Finding& finding = start<3>(FindingKind::DataAfterCtrlZ,
                                {"Ctrl-Z ends the data here: ", count,
                                 dropped == 1 ? " line after it that is not blank makes no QSO line"
                                              : " lines after it that are not blank make no QSO lines"});
    finding.line = ctrlZLine;
    finding.count = dropped;
    // On the line it cuts short, which may be flawed already, or on a line of its own.
    if (m_lastFlawedLine != ctrlZLine)
        ++m_flawedLines;
    report(finding);
}

} // namespace quenlo
