/*
 * Turns the reasons a QSO line scores nothing into English words, and packs those reasons into a
 * compact byte store from which the words can be made later. ReasonWords writes the words into a
 * TextBuilder, passing the pieces quoted from a listing through one test for control characters.
 * UnscoredQsos::add writes a line's values in a fixed order that decode reads back step for step,
 * so the two must change together. The records carry no index of their own: a reader starts at a
 * block's start, or at the very first record, and decodes forward. Repeated texts become numbers
 * through a table of recent texts, which only adding uses.
 */
#include "contest/qso_reasons.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace quenlo {
namespace {

// The high bit of some byte of `word` when one of its bytes is a control character (below
// 0x20, or DEL), and 0 when none is; which byte's bit is set says nothing.
constexpr std::uint64_t controlBytes(std::uint64_t word) noexcept {
    // Multiplying this by a byte value puts that value in every byte, so kOnes * 0x20 is
    // 0x2020202020202020.
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = kOnes * 0x80;
    const std::uint64_t del = word ^ (kOnes * 0x7F);
    // Subtracting 0x20 sets the high bit of a byte below it (0x1F gives 0xFF), and ~word drops the
    // bytes from 0x80 up, which had that bit already. A borrow can mark a wrong neighbour, but it
    // starts only at a byte that really is below 0x20, so the test for 0 stays exact. DEL works
    // the same way: the XOR turns 0x7F into 0, the one value below 1.
    return ((word - kOnes * 0x20) & ~word & kHighBits) | ((del - kOnes) & ~del & kHighBits);
}
// The edges on both sides: 0x1F and DEL are found, while 0x20, 0x7E, 0x80 and 0xFF are not.
static_assert(controlBytes(0x4141414141411F41u) != 0 && controlBytes(0x417F414141414141u) != 0 &&
              controlBytes(0x2020204142437E80u) == 0 && controlBytes(0xFFFFFFFFFFFFFFFFu) == 0);

// Copies the bytes, since `at` may have any alignment, and widens them to 64 bits, so that the
// caller can shift a short word by 32. The platform's byte order does not matter, because only the
// presence of a control byte is asked for.
template <class Word> std::uint64_t wordAt(const char* at) noexcept {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Whether `piece` holds a control character, tested a word at a time, without a branch for
// each byte: a piece that a finding quotes is a few bytes long, and is read as two words that
// may overlap.
bool holdsControlCharacter(std::string_view piece) noexcept {
    const char* const at = piece.data();
    const std::size_t size = piece.size();
    if (size >= 8) {
        // The last 8 bytes are read first and the loop takes whole words from the front, stopping
        // before it would pass the end. For 20 bytes these are 12-19, then 0-7 and 8-15; the
        // overlap does no harm.
        std::uint64_t found = controlBytes(wordAt<std::uint64_t>(at + size - 8));
        for (std::size_t from = 0; from + 8 < size; from += 8)
            found |= controlBytes(wordAt<std::uint64_t>(at + from));
        return found != 0;
    }
    // The bytes of the word that the piece does not fill hold a letter.
    constexpr std::uint64_t kLetters = 0x4141414141414141u;
    // An empty piece leaves this word as it is, so nothing is read through its pointer, and the
    // answer is no.
    std::uint64_t word = kLetters;
    // Two reads, from the front and from the back, cover each length in the range: 5 bytes are
    // read as 0-3 and 1-4, and 4 bytes as the same four twice. The shifted letters leave the low
    // bytes 0 for the OR to fill.
    if (size >= 4)
        word = wordAt<std::uint32_t>(at) | wordAt<std::uint32_t>(at + size - 4) << 32;
    else if (size >= 2)
        word = kLetters << 32 | wordAt<std::uint16_t>(at) | wordAt<std::uint16_t>(at + size - 2) << 16;
    else if (size == 1)
        word = kLetters << 8 | wordAt<std::uint8_t>(at);
    return controlBytes(word) != 0;
}

} // namespace

void appendShown(std::string& out, std::string_view piece) {
    // A listing full of findings quotes a piece of nearly every line, and nearly every piece
    // goes in whole.
    if (!holdsControlCharacter(piece)) {
        out.append(piece);
        return;
    }
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    // The runs between control characters go in whole.
    const char* run = piece.data();
    const char* const end = run + piece.size();
    for (const char* at = run; at != end; ++at) {
        // Where char is signed, a byte from 0x80 up would be negative and pass for a control
        // character; as unsigned char it stays in the run.
        const auto byte = static_cast<unsigned char>(*at);
        if (byte >= 0x20 && byte != 0x7F)
            continue;
        // Puts in the run before the control character, which is empty when two of them are
        // adjacent. The bytes 41 1B 42 come out as A\x1BB.
        out.append(run, static_cast<std::size_t>(at - run));
        const char escaped[] = {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
        out.append(escaped, sizeof escaped);
        run = at + 1;
    }
    // What follows the last control character, possibly nothing.
    out.append(run, static_cast<std::size_t>(end - run));
}

bool isShownAsItIs(std::string_view piece) noexcept {
    return !holdsControlCharacter(piece);
}

void putShown(TextBuilder& text, std::string_view piece) {
    if (!holdsControlCharacter(piece)) {
        text.put(piece);
        return;
    }
    // Only a piece with a control character pays for a string of its own.
    std::string shown;
    appendShown(shown, piece);
    text.put(shown);
}

// The tail of the band and mode words is put together once here, with its leading blank, and not
// again for each finding. Without a category it has no brackets.
ReasonWords::ReasonWords(bool rtty, std::string_view category)
    : m_rtty(rtty), m_category(category),
      m_ofThisEntry(category.empty() ? std::string(" of this entry")
                                     : " of this entry (" + std::string(category) + ")") {}

void ReasonWords::append(std::string& out, Reason reason, const QsoReasons& qso,
                         std::string_view separator) const {
    TextBuilder text;
    put(text, reason, qso, separator);
    out += text.text();
}

// Relies on the caller for the reason being one that `qso` has; it does not check, and would word
// the default values. Only Category uses `separator`, between the band's words and the mode's, and
// either may be missing.
void ReasonWords::put(TextBuilder& text, Reason reason, const QsoReasons& qso,
                      std::string_view separator) const {
    switch (reason) {
    case Reason::Duplicate:
        text.put("duplicate of line ");
        text.putNumber(qso.duplicateOf);
        return;
    case Reason::Exchange:
        putExchange(text, qso.exchange, qso.workedCall, qso.expected, qso.lineEndsBeforeExchange);
        return;
    case Reason::Category:
        if (qso.bandOffCategory)
            putBandOff(text, *qso.bandOffCategory);
        if (!qso.modeOffCategory.empty()) {
            if (qso.bandOffCategory)
                text.put(separator);
            putModeOff(text, qso.modeOffCategory);
        }
        return;
    case Reason::NoBand:
        putNoBand(text, qso.frequency);
        return;
    case Reason::Rules:
        text.put("no points by the rules: a QSO ");
        // A rule of None gets the same words as two home stations.
        switch (qso.rule) {
        case NoPointsRule::None:
        case NoPointsRule::BetweenHomeStations:
            text.put("between two home stations");
            return;
        case NoPointsRule::BetweenForeignStations:
            text.put("between two foreign stations");
            return;
        case NoPointsRule::WithPoland:
            text.put("with a station in Poland");
            return;
        case NoPointsRule::WithUaOrEwFrom2025:
            text.put("with UA or EW from 2025");
            return;
        }
        return;
    case Reason::Unplaced:
        text.put("the country file does not place ");
        putShown(text, qso.workedCall);
        return;
    }
}

void ReasonWords::putExchange(TextBuilder& text, std::string_view exchange, std::string_view workedCall,
                              ExpectedExchange expected, bool lineEndsBeforeExchange) const {
    // Without an exchange there is nothing to quote, so neither the call nor the expected form
    // plays a part; only where the line ended chooses the words.
    if (exchange.empty()) {
        text.put(lineEndsBeforeExchange ? "line ends before the received exchange (column 55)"
                                        : "no received exchange");
        return;
    }
    const Quoting words = exchangeQuoting(expected);
    text.put(words.before);
    putShown(text, exchange);
    text.put(words.between);
    putShown(text, workedCall);
    text.put(words.after);
}

void ReasonWords::putBandOff(TextBuilder& text, ContestBand band) const {
    text.put(infoOf(band).name);
    // In RTTY the words name the contest and leave the category out.
    if (m_rtty) {
        text.put(" is no band of the RTTY contest");
    } else {
        text.put(" is no band");
        text.put(m_ofThisEntry);
    }
}

void ReasonWords::putModeOff(TextBuilder& text, std::string_view modeCode) const {
    putShown(text, modeCode);
    text.put(" is no mode");
    text.put(m_ofThisEntry);
}

void ReasonWords::putNoBand(TextBuilder& text, std::string_view frequency) const {
    if (frequency.empty()) {
        text.put("no frequency in columns 28-32");
        return;
    }
    const Quoting words = noBandQuoting();
    text.put(words.before);
    putShown(text, frequency);
    text.put(words.after);
}

// The separator goes before each reason but the first, and put uses the same one inside Category,
// so a band and a mode off the entry read like two separate reasons. With no reasons, no words are
// put.
void ReasonWords::appendAll(std::string& out, const QsoReasons& qso, std::string_view separator) const {
    TextBuilder text;
    bool first = true;
    for (Reason reason : kReasons) {
        if (!qso.has(reason))
            continue;
        if (!first)
            text.put(separator);
        first = false;
        put(text, reason, qso, separator);
    }
    out += text.text();
}

namespace {

// 64-bit FNV-1a with a last fold. putText picks a slot by the low 16 bits, and multiplication
// carries only upwards, so the fold brings high bits down into them.
std::uint64_t hashOf(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3u;
    }
    return hash ^ hash >> 29;
}

// The mode codes that a category's record names by number; any other follows as a text, and
// none is the number after it.
constexpr std::array<std::string_view, 3> kModeCodes = {"CW", "PH", "RY"};
// Must equal the size of kModeCodes: add takes the position std::find returns, which is 3 when the
// code is not in the array.
constexpr unsigned kOtherMode = 3;
constexpr unsigned kNoMode = 4;

} // namespace

UnscoredQsos::UnscoredQsos(bool rtty, std::string_view category) : m_words(rtty, category) {}

// Each call adds one byte to m_reasons, scoring or not, so that a QSO line's number is its index
// there. Only a line with reasons adds a record.
void UnscoredQsos::add(std::int64_t line, const QsoReasons& qso) {
    const auto qsoLine = static_cast<std::int64_t>(m_reasons.size());
    if (m_reasons.size() % kBlockLines == 0)
        m_blockStarts.push_back(m_records.size());
    if (m_runs.empty() || m_runs.back().line + (qsoLine - m_runs.back().qsoLine) != line)
        m_runs.push_back({qsoLine, line});
    m_reasons.push_back(qso.reasons);
    if (qso.reasons == 0)
        return;
    ++m_unscored;
    for (Reason reason : kReasons) {
        if (qso.has(reason))
            ++m_counts[static_cast<std::size_t>(reason)];
    }
    // The earlier line as a distance back, which stays small where duplicates are close.
    if (qso.has(Reason::Duplicate))
        putNumber(static_cast<std::uint64_t>(std::max<std::int64_t>(0, line - qso.duplicateOf)));
    // The exchange's form and the rule in one byte, the category's band and mode in another.
    if (qso.has(Reason::Exchange) || qso.has(Reason::Rules))
        m_records.push_back(static_cast<char>(static_cast<unsigned>(qso.expected) |
                                              (qso.lineEndsBeforeExchange ? 4u : 0u) |
                                              static_cast<unsigned>(qso.rule) << 3));
    if (qso.has(Reason::Exchange)) {
        putText(qso.exchange);
        putText(qso.workedCall);
    }
    if (qso.has(Reason::Category)) {
        // 0 stands for no band, so the band goes in as its value plus 1, which has to fit the
        // three bits below the mode. Band value 2 with PH gives 3 | 1 << 3 = 11, and decode takes
        // 11 & 7 = 3 and 11 >> 3 = 1 from it.
        const unsigned band = qso.bandOffCategory ? 1 + static_cast<unsigned>(*qso.bandOffCategory) : 0;
        const auto mode =
            qso.modeOffCategory.empty()
                ? kNoMode
                : static_cast<unsigned>(std::find(kModeCodes.begin(), kModeCodes.end(), qso.modeOffCategory) -
                                        kModeCodes.begin());
        m_records.push_back(static_cast<char>(band | mode << 3));
        if (mode == kOtherMode)
            putText(qso.modeOffCategory);
    }
    if (qso.has(Reason::NoBand))
        putText(qso.frequency);
    // A line with both Exchange and Unplaced writes its call twice; the second is usually just a
    // number.
    if (qso.has(Reason::Unplaced))
        putText(qso.workedCall);
}

void UnscoredQsos::reserve(std::int64_t qsoLines) {
    const auto lines = static_cast<std::size_t>(std::max<std::int64_t>(0, qsoLines));
    m_reasons.reserve(lines);
    // Room for a few reasons and a call a line, so that the records of a listing full of them
    // are never copied as they grow.
    m_records.reserve(lines * 16);
}

void UnscoredQsos::finishAdding() {
    // Assigning a new vector gives the memory back, where clear() would keep it. m_numberedTexts
    // stays, since reading needs it. A later putText starts an empty table, so texts seen before
    // are written in full once more.
    m_recentTexts = std::vector<RecentText>();
}

// `at` must stand at the start of this line's record and `reasons` must be the bits it was added
// with, as they alone say which values follow. `line` serves only to turn the distance back into
// duplicateOf. The views point into m_records, so a later add may leave them dangling.
QsoReasons UnscoredQsos::decode(std::uint8_t reasons, std::int64_t line, std::size_t& at) const {
    QsoReasons qso;
    qso.reasons = reasons;
    if (qso.has(Reason::Duplicate))
        qso.duplicateOf = line - static_cast<std::int64_t>(number(at));
    // One byte, present when either reason applies: two bits of expected form, one for the early
    // line end, and the rule above them. Form 1, the flag set and rule 2 make 1 | 4 | 16 = 21.
    if (qso.has(Reason::Exchange) || qso.has(Reason::Rules)) {
        const auto form = static_cast<std::uint8_t>(m_records[at++]);
        qso.expected = static_cast<ExpectedExchange>(form & 3u);
        qso.lineEndsBeforeExchange = (form & 4u) != 0;
        qso.rule = static_cast<NoPointsRule>(form >> 3);
    }
    if (qso.has(Reason::Exchange)) {
        qso.exchange = text(at);
        qso.workedCall = text(at);
    }
    if (qso.has(Reason::Category)) {
        const auto form = static_cast<std::uint8_t>(m_records[at++]);
        if ((form & 7u) != 0)
            qso.bandOffCategory = static_cast<ContestBand>((form & 7u) - 1);
        const unsigned mode = form >> 3;
        if (mode < kOtherMode)
            qso.modeOffCategory = kModeCodes[mode];
        else if (mode == kOtherMode)
            qso.modeOffCategory = text(at);
    }
    if (qso.has(Reason::NoBand))
        qso.frequency = text(at);
    if (qso.has(Reason::Unplaced))
        qso.workedCall = text(at);
    return qso;
}

// Seven bits a byte, the lowest first; the top bit says that another byte follows.
void UnscoredQsos::putNumber(std::uint64_t number) {
    // 300 becomes the bytes AC 02: its low seven bits, 2C, with the top bit set, then 300 >> 7 =
    // 2. The cast keeps just the low byte.
    while (number >= 0x80) {
        m_records.push_back(static_cast<char>(number | 0x80));
        number >>= 7;
    }
    m_records.push_back(static_cast<char>(number));
}

// Leaves `at` on the first byte after the number.
std::uint64_t UnscoredQsos::number(std::size_t& at) const {
    std::uint64_t number = 0;
    for (unsigned shift = 0;; shift += 7) {
        const auto byte = static_cast<std::uint8_t>(m_records[at++]);
        number |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (byte < 0x80)
            return number;
    }
}

// A text as its length times 2 and its bytes, the first time; once it comes again, as its
// number times 2, plus 1. Texts whose hashes meet are written in full again, and may get a
// number each.
void UnscoredQsos::putText(std::string_view text) {
    // The table is made at the first text, so a log whose QSOs all score never pays for it.
    if (m_recentTexts.empty())
        m_recentTexts.assign(kRecentTexts, RecentText{0, 0});
    const std::uint64_t hash = hashOf(text);
    RecentText& recent = m_recentTexts[hash & (kRecentTexts - 1)];
    const auto check = static_cast<std::uint32_t>(hash >> 32);
    // The upper half of the hash spares most comparisons with the records, but equal halves do not
    // prove equal texts, so the bytes are compared as well before a number is used.
    if (recent.where != 0 && recent.check == check) {
        if ((recent.where & kNumbered) != 0 && textNumbered(recent.where & ~kNumbered) == text) {
            putNumber(static_cast<std::uint64_t>(recent.where & ~kNumbered) << 1 | 1);
            return;
        }
        // The second coming of a text: its number is given now and points to the copy already
        // written in full. A five-letter call is thus written as 10 and its letters, then, as text
        // number 0, as 1 each time after. The limit on the count keeps the kNumbered bit free.
        if ((recent.where & kNumbered) == 0 && textWrittenAt(recent.where - 1) == text &&
            m_numberedTexts.size() < kNumbered) {
            const auto number = static_cast<std::uint32_t>(m_numberedTexts.size());
            m_numberedTexts.push_back(recent.where - 1);
            recent.where = number | kNumbered;
            putNumber(static_cast<std::uint64_t>(number) << 1 | 1);
            return;
        }
    }
    // Past 2 GiB of records a text is written in full each time: no listing gets there.
    const std::size_t here = m_records.size();
    // The newest text takes the slot over. One pushed out this way is written in full when it next
    // comes.
    if (here + 1 < kNumbered)
        recent = {static_cast<std::uint32_t>(here + 1), check};
    putNumber(static_cast<std::uint64_t>(text.size()) << 1);
    m_records.append(text);
}

std::string_view UnscoredQsos::text(std::size_t& at) const {
    const std::uint64_t written = number(at);
    // For a numbered text `at` has moved past the number only, as its bytes stand elsewhere in the
    // records.
    if ((written & 1) != 0)
        return textNumbered(static_cast<std::size_t>(written >> 1));
    const auto size = static_cast<std::size_t>(written >> 1);
    const std::string_view text(m_records.data() + at, size);
    at += size;
    return text;
}

// `at` is a copy here, so reading the length moves it to the text's bytes without moving the
// caller's position.
std::string_view UnscoredQsos::textWrittenAt(std::size_t at) const {
    const auto size = static_cast<std::size_t>(number(at) >> 1);
    return {m_records.data() + at, size};
}

std::string_view UnscoredQsos::textNumbered(std::size_t number) const {
    return textWrittenAt(m_numberedTexts[number]);
}

std::int64_t UnscoredQsos::listingLineOf(std::int64_t qsoLine) const {
    const auto after = std::upper_bound(m_runs.begin(), m_runs.end(), qsoLine,
                                        [](std::int64_t qso, const Run& run) { return qso < run.qsoLine; });
    const Run& run = *std::prev(after);
    return run.line + (qsoLine - run.qsoLine);
}

std::int64_t UnscoredQsos::nextWith(Reason reason, std::int64_t qsoLine) const {
    const std::uint8_t bit = bitOf(reason);
    const auto has = [&](std::uint8_t reasons) { return (reasons & bit) != 0; };
    // The clamp makes -1 start at the first line, and the last line start at the end, where the
    // first search finds nothing and the second wraps.
    const auto from = m_reasons.begin() + std::clamp<std::int64_t>(qsoLine + 1, 0, qsoLines());
    if (const auto found = std::find_if(from, m_reasons.end(), has); found != m_reasons.end())
        return found - m_reasons.begin();
    // This range ends just after `qsoLine`, so that line itself is looked at last.
    const auto found = std::find_if(m_reasons.begin(), from, has);
    return found != from ? found - m_reasons.begin() : -1;
}

QsoReasons UnscoredQsos::reasonsAt(std::int64_t qsoLine) const {
    const std::uint8_t reasons = reasonsOf(qsoLine);
    if (reasons == 0)
        return {};
    const auto index = static_cast<std::size_t>(qsoLine);
    const std::size_t blockFirst = index - index % kBlockLines;
    std::size_t at = m_blockStarts[blockFirst / kBlockLines];
    for (std::size_t before = blockFirst; before < index; ++before) {
        if (m_reasons[before] != 0)
            (void)decode(m_reasons[before], 0, at);
    }
    return decode(reasons, listingLineOf(qsoLine), at);
}

std::string UnscoredQsos::wordsOf(std::int64_t qsoLine, std::string_view separator) const {
    std::string words;
    if (reasonsOf(qsoLine) != 0)
        m_words.appendAll(words, reasonsAt(qsoLine), separator);
    return words;
}

// Walks the records once from the start, with `at` and `run` only moving forward, so neither block
// starts nor a search for the run is needed. `visit` must not add QSO lines, as the views it is
// given point into m_records.
void UnscoredQsos::forEachUnscoredReasons(
    const std::function<void(std::int64_t, const QsoReasons&)>& visit) const {
    std::size_t at = 0;
    std::size_t run = 0;
    for (std::size_t index = 0; index < m_reasons.size(); ++index) {
        if (m_reasons[index] == 0)
            continue;
        const auto qsoLine = static_cast<std::int64_t>(index);
        // A loop, since the scoring lines passed over may have spanned several runs.
        while (run + 1 < m_runs.size() && m_runs[run + 1].qsoLine <= qsoLine)
            ++run;
        const std::int64_t line = m_runs[run].line + (qsoLine - m_runs[run].qsoLine);
        visit(line, decode(m_reasons[index], line, at));
    }
}

void UnscoredQsos::forEachUnscored(std::string_view separator,
                                   const std::function<void(std::int64_t, std::string_view)>& visit) const {
    // One string serves all the lines, which is why the words last only until `visit` returns.
    std::string words;
    forEachUnscoredReasons([&](std::int64_t line, const QsoReasons& reasons) {
        words.clear();
        m_words.appendAll(words, reasons, separator);
        visit(line, words);
    });
}

// Counts sizes, not capacities. Once a text has been added, and until finishAdding, the table of
// recent texts accounts for 65536 * 8 bytes, or 512 KiB.
std::size_t UnscoredQsos::bytesUsed() const {
    return m_reasons.size() + m_records.size() + m_blockStarts.size() * sizeof(std::size_t) +
           m_runs.size() * sizeof(Run) + m_recentTexts.size() * sizeof(RecentText) +
           m_numberedTexts.size() * sizeof(std::uint32_t);
}

} // namespace quenlo
