#include "listing_check.h"

#include "contest_bands.h"
#include "line_reader.h"
#include "listing_columns.h"
#include "platform_files.h"
#include "qso_transcriber.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

namespace quenlo {
namespace {

constexpr std::size_t kCallWidth = kWorkedCallColumns.width();
// A QSO line runs 60 to 70 bytes; guessing short reserves room for every line of a real
// listing at once, and the room no line takes is never touched.
constexpr std::size_t kBytesPerLineGuess = 40;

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
std::optional<ContestBand> bandOf(std::string_view digits) {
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

// What a Ctrl-Z leaves behind it: a line of blanks, TABs and further Ctrl-Zs drops nothing.
bool isBlankAfterCtrlZ(std::string_view line) {
    return line.find_first_not_of(" \t\x1a") == std::string_view::npos;
}

bool isReport(std::string_view piece) {
    return piece.size() == 3 && (isDigit(piece[0]) || piece[0] == ' ') && isDigit(piece[1]) &&
           isDigit(piece[2]);
}

// A QSO line's worked call (at most 14 bytes, in upper case: a log checker takes sp5abc for
// SP5ABC), band and mode code's first letter (C, P or R tells the codes apart) in 16 bytes,
// so that comparing two is comparing two pairs of words.
void duplicateKeyOf(std::string_view call, ContestBand band, std::string_view modeCode,
                    std::uint64_t (&key)[2]) {
    unsigned char bytes[16] = {};
    static_assert(kCallWidth + 2 == sizeof bytes);
    std::memcpy(bytes, call.data(), std::min(call.size(), kCallWidth));
    for (std::size_t i = 0; i < kCallWidth; ++i) {
        if (bytes[i] >= 'a' && bytes[i] <= 'z')
            bytes[i] = static_cast<unsigned char>(bytes[i] - 'a' + 'A');
    }
    bytes[kCallWidth] = static_cast<unsigned char>(band);
    bytes[kCallWidth + 1] = static_cast<unsigned char>(modeCode.front());
    std::memcpy(key, bytes, sizeof key);
}

// A guess at the number of lines, for reserving room: growing the index later would copy
// all of it into new memory.
std::size_t expectedLinesOf(const std::string& path) {
    return static_cast<std::size_t>(platform::fileSizeOrZero(path) / kBytesPerLineGuess);
}

} // namespace

std::vector<DuplicateLine> findDuplicates(const std::string& path, ModeChoice mode) {
    struct Record {
        std::uint64_t key[2];
        std::int64_t line;
    };
    std::vector<Record> records;
    records.reserve(expectedLinesOf(path));
    // The index of a large listing fills tens of megabytes, each page first touched by a
    // push_back.
    platform::preferLargePages(records.data(), records.capacity() * sizeof(Record));
    std::string storage;
    SourceLineReader reader(path);
    std::int64_t number = 0;
    do {
        const std::string_view sourceLine = reader.readLineView();
        ++number;
        if (isBlankLine(sourceLine))
            continue;
        const SourceColumns source = readColumns(sourceLine, storage);
        const std::string_view call = trimBlanks(columns(source.line, kWorkedCallColumns));
        const std::optional<ContestBand> band = bandOf(trimBlanks(columns(source.line, kFrequencyColumns)));
        if (call.empty() || !band)
            continue;
        Record record{{0, 0}, number};
        duplicateKeyOf(call, *band, mode == ModeChoice::RTTY ? std::string_view("RY") : modeCodeOf(source),
                       record.key);
        records.push_back(record);
    } while (!reader.atEnd());
    reader.close();

    // Equal keys come side by side, each run in line order; its first line is the earlier one.
    std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
        if (a.key[0] != b.key[0])
            return a.key[0] < b.key[0];
        if (a.key[1] != b.key[1])
            return a.key[1] < b.key[1];
        return a.line < b.line;
    });
    std::vector<DuplicateLine> duplicates;
    for (std::size_t first = 0, i = 1; i < records.size(); ++i) {
        if (records[i].key[0] == records[first].key[0] && records[i].key[1] == records[first].key[1])
            duplicates.push_back({records[i].line, records[first].line});
        else
            first = i;
    }
    std::sort(duplicates.begin(), duplicates.end(),
              [](const DuplicateLine& a, const DuplicateLine& b) { return a.line < b.line; });
    return duplicates;
}

ListingCheck::ListingCheck(ModeChoice mode, std::vector<DuplicateLine> duplicates)
    : m_rtty(mode == ModeChoice::RTTY), m_duplicates(std::move(duplicates)) {}

Finding& ListingCheck::start(FindingKind kind, std::string_view text) {
    m_finding.line = m_lineNumber;
    m_finding.kind = kind;
    m_finding.message.assign(text);
    m_finding.earlierLine = 0;
    return m_finding;
}

void ListingCheck::checkLine(std::string_view sourceLine, const FindingHandler& report) {
    ++m_lineNumber;
    auto found = [&](FindingKind kind, std::string_view text) { report(start(kind, text)); };
    // The message is `text`, then `value` in double quotes, then `tail`.
    auto foundValue = [&](FindingKind kind, std::string_view text, std::string_view value,
                          std::string_view tail) {
        Finding& finding = start(kind, text);
        finding.message += '"';
        finding.message += value;
        finding.message += '"';
        finding.message += tail;
        report(finding);
    };

    // A conversion writes nothing for it, so the date it carries stays as it was.
    if (isBlankLine(sourceLine)) {
        found(FindingKind::BlankLine, "blank line: it makes no QSO line");
        return;
    }
    const SourceColumns source = readColumns(sourceLine, m_withoutToken);
    const std::string_view line = source.line;

    const std::string_view frequency = trimBlanks(columns(line, kFrequencyColumns));
    const std::optional<ContestBand> band = frequency.empty() ? std::nullopt : bandOf(frequency);
    static_assert(kFrequencyColumns.first == 28 && kFrequencyColumns.last == 32, "the message names them");
    if (frequency.empty())
        found(FindingKind::NoFrequency, "no frequency in columns 28-32");
    else if (!band)
        foundValue(FindingKind::FrequencyOutsideBands, "frequency ", frequency,
                   " is outside the six contest bands (kHz)");

    const std::string_view date = columns(line, kDateColumns);
    if (date.find_first_not_of(' ') != std::string_view::npos) {
        m_haveDate = true;
        // A wrong date is carried on to every undated line after it.
        if (!isDate(date))
            foundValue(FindingKind::BadDate, "date ", trimBlanks(date), " is not in yyyy-mm-dd form");
        else if (!isCalendarDay(date))
            foundValue(FindingKind::NoSuchDay, "date ", trimBlanks(date), " is no day of the calendar");
    } else if (!m_haveDate) {
        found(FindingKind::NoDate, "no date before the first QSO");
    }

    const std::string_view time = columns(line, kTimeColumns);
    if (!isTime(time))
        foundValue(FindingKind::BadTime, "time ", trimBlanks(time), " is not in hhmm form");

    static_assert(kCallWidth == 14, "the message names it");
    const std::string_view callColumns = columns(line, kWorkedCallColumns);
    const std::string_view call = trimBlanks(callColumns);
    if (call.empty())
        found(FindingKind::NoWorkedCall, "no worked call");
    else if (callColumns.size() == kCallWidth && callColumns.back() != ' ')
        foundValue(FindingKind::LongWorkedCall, "worked call ", call,
                   " has 14 characters or more: it runs into the report");

    // A line that ends early is reported once, not once for each field it lacks.
    constexpr std::string_view kNotAReport = " is neither three digits nor a blank and two digits";
    if (line.size() >= kRstSentColumns.last && !isReport(columns(line, kRstSentColumns)))
        foundValue(FindingKind::BadRstSent, "RST sent ", columns(line, kRstSentColumns), kNotAReport);
    if (line.size() >= kRstReceivedColumns.last && !isReport(columns(line, kRstReceivedColumns)))
        foundValue(FindingKind::BadRstReceived, "RST received ", columns(line, kRstReceivedColumns),
                   kNotAReport);
    static_assert(kReceivedExchangeColumns.first == 55, "the message names it");
    if (line.size() < kReceivedExchangeColumns.first)
        found(FindingKind::ShortLine, "line ends before the received exchange (column 55)");
    else if (trimBlanks(columns(line, kReceivedExchangeColumns)).empty())
        found(FindingKind::NoReceivedExchange, "no received exchange");

    if (m_nextDuplicate == m_duplicates.size() || m_duplicates[m_nextDuplicate].line != m_lineNumber)
        return;
    const std::int64_t earlier = m_duplicates[m_nextDuplicate++].earlierLine;
    if (!band) // only with duplicates of another listing
        return;
    Finding& finding = start(FindingKind::Duplicate, "duplicate of line ");
    finding.earlierLine = earlier;
    finding.message += std::to_string(earlier);
    finding.message += ": ";
    finding.message += call;
    finding.message += " on ";
    finding.message += infoOf(*band).name;
    finding.message += ", ";
    finding.message += m_rtty ? std::string_view("RY") : modeCodeOf(source);
    report(finding);
}

std::int64_t checkListing(const std::string& path, ModeChoice mode, const FindingHandler& report) {
    ListingCheck check(mode, findDuplicates(path, mode));
    std::int64_t count = 0;
    const FindingHandler counting = [&](const Finding& finding) {
        ++count;
        report(finding);
    };
    SourceLineReader reader(path);
    std::int64_t lines = 0;
    do {
        check.checkLine(reader.readLineView(), counting);
        ++lines;
    } while (!reader.atEnd());

    // The old end-of-file mark, with nothing behind it, is no finding; QSOs behind it would be
    // lost without a word.
    if (reader.stoppedAtCtrlZ()) {
        const std::int64_t ctrlZLine = reader.ctrlZOnLastLine() ? lines : lines + 1;
        std::int64_t dropped = 0;
        do {
            if (!isBlankAfterCtrlZ(reader.readLineThroughCtrlZ()))
                ++dropped;
        } while (!reader.atFileEnd());
        if (dropped > 0) {
            Finding finding{.line = ctrlZLine,
                            .kind = FindingKind::DataAfterCtrlZ,
                            .message =
                                "Ctrl-Z ends the data here: " + std::to_string(dropped) +
                                (dropped == 1 ? " line after it that is not blank makes no QSO line"
                                              : " lines after it that are not blank make no QSO lines"),
                            .earlierLine = 0};
            counting(finding);
        }
    }
    reader.close();
    return count;
}

} // namespace quenlo
