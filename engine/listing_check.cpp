#include "listing_check.h"

#include "line_reader.h"
#include "qso_transcriber.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>
#include <utility>

namespace quenlo {
namespace {

struct ContestBandRange {
    int lowKHz;
    int highKHz;
    std::string_view name;
};

constexpr std::array<ContestBandRange, kBandCount> kBandRanges = {{{1800, 2000, "160m"},
                                                                   {3500, 3800, "80m"},
                                                                   {7000, 7200, "40m"},
                                                                   {14000, 14350, "20m"},
                                                                   {21000, 21450, "15m"},
                                                                   {28000, 29700, "10m"}}};
constexpr int kNoBand = -1;

constexpr std::size_t kCallWidth = 14;         // columns 34-47
constexpr std::size_t kExchangeColumn = 55;    // where the received exchange starts
constexpr std::size_t kInitialSlots = 1 << 12; // a small listing never regrows
constexpr std::size_t kBytesPerLineGuess = 64; // a QSO line runs 60 to 70 bytes

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text) {
    for (char c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The band index of a frequency in kHz, or kNoBand.
int bandOf(std::string_view digits) {
    if (digits.empty() || digits.size() > 5 || !allDigits(digits))
        return kNoBand;
    int kHz = 0;
    for (char c : digits)
        kHz = kHz * 10 + (c - '0');
    for (std::size_t i = 0; i < kBandRanges.size(); ++i) {
        if (kHz >= kBandRanges[i].lowKHz && kHz <= kBandRanges[i].highKHz)
            return static_cast<int>(i);
    }
    return kNoBand;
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
    return piece.size() == 11 && piece[0] == ' ' && allDigits(piece.substr(1, 4)) && piece[5] == '-' &&
           allDigits(piece.substr(6, 2)) && piece[8] == '-' && allDigits(piece.substr(9, 2));
}

bool isReport(std::string_view piece) {
    return piece.size() == 3 && (isDigit(piece[0]) || piece[0] == ' ') && isDigit(piece[1]) &&
           isDigit(piece[2]);
}

std::uint64_t mixed(std::uint64_t a, std::uint64_t b) {
    std::uint64_t h = a * 0x9e3779b97f4a7c15ULL ^ (b + 0x632be59bd9b4e019ULL + (a << 6) + (a >> 2));
    h ^= h >> 31;
    h *= 0xbf58476d1ce4e5b9ULL;
    return h ^ (h >> 29);
}

} // namespace

ListingCheck::ListingCheck(ModeChoice mode, std::size_t expectedLines) : m_rtty(mode == ModeChoice::RTTY) {
    std::size_t slotCount = kInitialSlots;
    while (slotCount < expectedLines * 2)
        slotCount *= 2;
    m_slots = zeroedSlots(slotCount);
    m_slotCount = slotCount;
}

std::unique_ptr<ListingCheck::Slot[], ListingCheck::FreeSlots> ListingCheck::zeroedSlots(std::size_t count) {
    auto* memory = static_cast<Slot*>(std::calloc(count, sizeof(Slot)));
    if (!memory)
        throw std::bad_alloc();
    return std::unique_ptr<Slot[], FreeSlots>(memory);
}

std::int64_t ListingCheck::findOrInsert(const std::uint64_t (&key)[2], std::int64_t line) {
    if ((m_used + 1) * 2 > m_slotCount)
        grow();
    const std::size_t mask = m_slotCount - 1;
    for (std::size_t i = mixed(key[0], key[1]) & mask;; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (slot.line == 0) {
            slot = Slot{{key[0], key[1]}, line};
            ++m_used;
            return 0;
        }
        if (slot.key[0] == key[0] && slot.key[1] == key[1])
            return slot.line;
    }
}

void ListingCheck::grow() {
    const std::size_t oldCount = m_slotCount;
    std::unique_ptr<Slot[], FreeSlots> old = std::exchange(m_slots, zeroedSlots(oldCount * 2));
    m_slotCount = oldCount * 2;
    const std::size_t mask = m_slotCount - 1;
    for (std::size_t j = 0; j < oldCount; ++j) {
        const Slot& slot = old[j];
        if (slot.line == 0)
            continue;
        std::size_t i = mixed(slot.key[0], slot.key[1]) & mask;
        while (m_slots[i].line != 0)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
}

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

    const std::string_view frequency = trimmed(columns(line, 28, 32));
    const int band = frequency.empty() ? kNoBand : bandOf(frequency);
    if (frequency.empty())
        found(FindingKind::NoFrequency, "no frequency in columns 28-32");
    else if (band == kNoBand)
        foundValue(FindingKind::FrequencyOutsideBands, "frequency ", frequency,
                   " is outside the six contest bands (kHz)");

    const std::string_view date = columns(line, 8, 18);
    if (date.find_first_not_of(' ') != std::string_view::npos) {
        m_haveDate = true;
        if (!isDate(date))
            foundValue(FindingKind::BadDate, "date ", trimmed(date), " is not in yyyy-mm-dd form");
    } else if (!m_haveDate) {
        found(FindingKind::NoDate, "no date before the first QSO");
    }

    const std::string_view time = columns(line, 19, 24);
    if (!isTime(time))
        foundValue(FindingKind::BadTime, "time ", trimmed(time), " is not in hhmm form");

    const std::string_view callColumns = columns(line, 34, 47);
    const std::string_view call = trimmed(callColumns);
    if (call.empty())
        found(FindingKind::NoWorkedCall, "no worked call");
    else if (callColumns.size() == kCallWidth && callColumns.back() != ' ')
        foundValue(FindingKind::LongWorkedCall, "worked call ", call,
                   " has 14 characters or more: it runs into the report");

    // A line that ends early is reported once, not once for each field it lacks.
    constexpr std::string_view kNotAReport = " is neither three digits nor a blank and two digits";
    if (line.size() >= 50 && !isReport(columns(line, 48, 50)))
        foundValue(FindingKind::BadRstSent, "RST sent ", columns(line, 48, 50), kNotAReport);
    if (line.size() >= 54 && !isReport(columns(line, 52, 54)))
        foundValue(FindingKind::BadRstReceived, "RST received ", columns(line, 52, 54), kNotAReport);
    if (line.size() < kExchangeColumn)
        found(FindingKind::ShortLine, "line ends before the received exchange (column 55)");
    else if (trimmed(columns(line, 55, 59)).empty())
        found(FindingKind::NoReceivedExchange, "no received exchange");

    if (call.empty() || band == kNoBand)
        return;
    const std::string_view modeCode = m_rtty ? std::string_view("RY") : modeCodeOf(source);
    // Fixed-size key: the call (at most 14 bytes), the band and the mode code's first letter
    // (C, P or R tells the three codes apart).
    unsigned char bytes[16] = {};
    std::memcpy(bytes, call.data(), call.size());
    bytes[14] = static_cast<unsigned char>(band);
    bytes[15] = static_cast<unsigned char>(modeCode.front());
    std::uint64_t key[2];
    std::memcpy(key, bytes, sizeof key);
    if (const std::int64_t earlier = findOrInsert(key, m_lineNumber)) {
        Finding& finding = start(FindingKind::Duplicate, "duplicate of line ");
        finding.earlierLine = earlier;
        finding.message += std::to_string(earlier);
        finding.message += ": ";
        finding.message += call;
        finding.message += " on ";
        finding.message += kBandRanges[static_cast<std::size_t>(band)].name;
        finding.message += ", ";
        finding.message += modeCode;
        report(finding);
    }
}

std::int64_t checkListing(const std::string& path, ModeChoice mode, const FindingHandler& report) {
    std::error_code ignored;
    const std::uintmax_t size = std::filesystem::file_size(path, ignored);
    const std::size_t expected =
        size == static_cast<std::uintmax_t>(-1) ? 0 : static_cast<std::size_t>(size / kBytesPerLineGuess);
    ListingCheck check(mode, expected);
    std::int64_t count = 0;
    const FindingHandler counting = [&](const Finding& finding) {
        ++count;
        report(finding);
    };
    SourceLineReader reader(path);
    do {
        check.checkLine(reader.readLineView(), counting);
    } while (!reader.atEnd());
    reader.close();
    return count;
}

} // namespace quenlo
