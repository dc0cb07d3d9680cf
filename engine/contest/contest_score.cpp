#include "contest/contest_score.h"

#include "contest/call_key.h"
#include "contest/contest_rules.h"
#include "platform/platform_files.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>

namespace quenlo {
namespace {

constexpr std::size_t kFirstTableSize = 256;

char upperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The continents as the country file writes them; a slot keeps 1 + the index, 0 for none.
constexpr std::string_view kContinents[] = {"EU", "AS", "AF", "NA", "SA", "OC", "AN"};
// A slot's continent for Europe, which decides a home station's points.
constexpr std::uint8_t kEuropeContinent = 1;
// The rules count six continents; Antarctica's stations count under one of them in the file.
constexpr int kContinentLimit = 6;

std::uint8_t continentOf(const CallCountry& country) {
    for (std::size_t i = 0; i < std::size(kContinents); ++i) {
        if (country.continentCode() == kContinents[i])
            return static_cast<std::uint8_t>(i + 1);
    }
    return 0;
}

// The entities whose QSOs the RTTY rules exclude from 2025: European Russia, Asiatic Russia,
// Kaliningrad and Belarus.
constexpr int kExcludedFrom2025[] = {54, 15, 126, 27};
constexpr int kFirstExcludedYear = 2025;

// The first slot a key probes in a table of `size`: its hash scaled to the size, so the
// table can be as large as its calls need and no larger.
std::size_t homeSlotOf(std::uint64_t key, std::size_t size) {
    __extension__ using Wide = unsigned __int128; // GCC's and Clang's, on every target we build for
    return static_cast<std::size_t>((static_cast<Wide>(hashCallKey(key)) * size) >> 64);
}

// The fewest slots that hold `calls`: at most 4 calls in 5 slots. A search for a new call
// still meets a free slot within a cache line or two, since four slots share a line, and a
// million calls take 20 MB.
constexpr std::size_t slotsFor(std::size_t calls) {
    return std::max<std::size_t>(calls / 4 * 5 + (calls % 4 * 5 + 3) / 4, 1);
}

constexpr bool holds(std::size_t size, std::size_t calls) {
    return slotsFor(calls) <= size;
}
static_assert(holds(slotsFor(1000000), 1000000) && !holds(slotsFor(1000000) - 1, 1000000));
static_assert(holds(slotsFor(4), 4) && slotsFor(4) == 5 && slotsFor(5) == 7);

} // namespace

ContestScore::ContestScore(const ContestEntry& entry, CountryLookup countries)
    : m_rules(entry), m_rtty(m_rules.isRtty()), m_home(m_rules.isHome()), m_countries(std::move(countries)),
      m_slots(newTable<CallSlot>(kFirstTableSize)), m_tableSize(kFirstTableSize) {
    m_ownCall.assign(trimBlanks(entry.callSign));
    for (char& c : m_ownCall)
        c = upperCase(c);
    if (m_rtty && m_countries) {
        if (const std::optional<CallCountry> own = m_countries(m_ownCall)) {
            m_ownPlaced = true;
            m_ownDxcc = own->dxcc;
            m_ownContinent = continentOf(*own);
        }
    }
}

QsoAssessment ContestScore::add(const ScoredQso& qso) {
    return add(qso, packCall(qso.workedCall));
}

QsoAssessment ContestScore::add(const ScoredQso& qso, std::uint64_t key) {
    QsoAssessment verdict;
    // The call packed as the table's key, where it packs; in upper case only where the
    // country file is asked for it or it does not pack.
    char packedUpper[kPackedCallLength]; // a call that packs has no more characters
    const auto upperCall = [&]() -> std::string_view {
        if (key != 0) {
            const std::string_view call = qso.workedCall;
            std::size_t size = 0;
            for (; size < call.size() && size < kPackedCallLength; ++size)
                packedUpper[size] = upperCase(call[size]);
            return {packedUpper, size};
        }
        m_upperCall.assign(qso.workedCall);
        for (char& c : m_upperCall)
            c = upperCase(c);
        return m_upperCall;
    };
    const bool workedHome = isHomeCall(qso.workedCall);
    const unsigned mode = modeIndexOf(m_rtty ? m_rules.fixedModeCode() : qso.modeCode);
    verdict.exchangeFits = m_rules.exchangeFits(m_rules.owedByHome(workedHome), qso.exchange);
    if (!m_rtty) {
        verdict.modeCovered = m_rules.coversModeIndex(mode);
        if (m_home == workedHome)
            verdict.noPointsRule =
                m_home ? NoPointsRule::BetweenHomeStations : NoPointsRule::BetweenForeignStations;
    }
    if (!qso.band)
        return verdict;

    const auto bandIndex = static_cast<std::size_t>(*qso.band);
    LongCall* unpacked = nullptr;
    std::size_t at = 0;
    if (key != 0)
        at = findOrInsert(key);
    else
        unpacked = &longCall(upperCall());
    CallSlot& slot = unpacked ? unpacked->slot : m_slots[at];
    // Asked before anything is counted, so a lookup that throws leaves the tally as it was.
    // In the CW/SSB contest a home station's QSO with another home station scores nothing
    // whatever its place; in the RTTY contest everyone works everyone.
    const bool asksCountry = m_countries && (m_rtty || (m_home && !workedHome));
    if (asksCountry) {
        if (slot.dxcc == kNotAsked)
            placeCall(slot, upperCall());
        verdict.countryKnown = slot.dxcc != kUnplaced;
    }

    BandTally& row = m_rows[bandIndex];
    ++row.qsos;
    if (mode != kNoModeIndex) {
        const auto combination = static_cast<unsigned>(bandIndex * kModeIndexCount + mode);
        const std::uint32_t workedBit = 1u << combination;
        const auto line = static_cast<std::uint32_t>(std::clamp<std::int64_t>(qso.line, 0, UINT32_MAX));
        verdict.duplicate = (slot.worked & workedBit) != 0;
        // The line of the first QSO in the combination: beside a long call; for any other,
        // beside its slot when it was the call's first, else in the table of later ones.
        if (unpacked) {
            if (verdict.duplicate)
                verdict.duplicateOf = unpacked->firstLines[combination];
            else
                unpacked->firstLines[combination] = line;
        } else if (verdict.duplicate) {
            const LaterWork* later = laterWork(key, combination);
            verdict.duplicateOf = later ? later->line : slot.firstLine;
        } else if (slot.worked == 0) {
            slot.firstLine = line;
        } else {
            noteLaterWork(key, combination, line);
        }
        slot.worked = (slot.worked | workedBit) & kAllWorked;
    }
    if (verdict.duplicate)
        ++row.duplicates;
    if (m_rtty) {
        verdict.bandCovered = m_rules.covers(qso.band);
        // An unplaced call's DXCC number is out of range, and matches none of them.
        if (qso.year >= kFirstExcludedYear &&
            std::find(std::begin(kExcludedFrom2025), std::end(kExcludedFrom2025), slot.dxcc) !=
                std::end(kExcludedFrom2025))
            verdict.noPointsRule = NoPointsRule::WithUaOrEwFrom2025;
        if (!verdict.duplicate && verdict.exchangeFits && verdict.bandCovered && asksCountry &&
            verdict.countryKnown && verdict.noPointsRule == NoPointsRule::None)
            scoreRtty(slot, bandIndex, qso.exchange, workedHome, verdict);
        return verdict;
    }

    // Only an entry whose score asks the file has a slot that it placed.
    const bool placed = asksCountry && slot.dxcc != kUnplaced;
    if (m_home && placed && slot.dxcc == kPolandDxcc)
        verdict.noPointsRule = NoPointsRule::WithPoland;
    verdict.bandCovered = m_rules.covers(qso.band);
    if (verdict.duplicate || !verdict.exchangeFits || !verdict.bandCovered || !verdict.modeCovered)
        return verdict;

    if (!m_home) {
        // 3 points for a home station and its province as the multiplier; nothing for any other.
        if (!workedHome)
            return verdict;
        verdict.points = 3;
        row.points += 3;
        const auto provinceBit = static_cast<std::uint16_t>(1u << provinceBitOf(qso.exchange));
        if ((m_provinces[bandIndex] & provinceBit) == 0) {
            m_provinces[bandIndex] |= provinceBit;
            ++row.multipliers;
        }
        return verdict;
    }
    if (!placed || slot.dxcc == kPolandDxcc)
        return verdict;
    verdict.points = slot.continent == kEuropeContinent ? 1 : 3;
    row.points += verdict.points;
    if (slot.dxcc < kDxccLimit && !m_dxcc[bandIndex].test(slot.dxcc)) {
        m_dxcc[bandIndex].set(slot.dxcc);
        ++row.multipliers;
    }
    return verdict;
}

// Points against the own call's place, the entity and the district as multipliers of the band,
// and the continent. Without a place for the own call there are no points to compare, and no
// score; the multipliers and continents are kept all the same.
void ContestScore::scoreRtty(const CallSlot& slot, std::size_t bandIndex, std::string_view exchange,
                             bool workedHome, QsoAssessment& verdict) {
    BandTally& row = m_rows[bandIndex];
    if (m_ownPlaced) {
        if (slot.dxcc < kDxccLimit && static_cast<int>(slot.dxcc) == m_ownDxcc)
            verdict.points = 2;
        else if (slot.continent != 0 && slot.continent == m_ownContinent)
            verdict.points = 5;
        else
            verdict.points = 10;
        row.points += verdict.points;
    }
    if (slot.dxcc < kDxccLimit && !m_dxcc[bandIndex].test(slot.dxcc)) {
        m_dxcc[bandIndex].set(slot.dxcc);
        ++row.multipliers;
    }
    if (workedHome) {
        const auto district = static_cast<std::size_t>(districtBitOf(exchange));
        if (!m_districts[bandIndex].test(district)) {
            m_districts[bandIndex].set(district);
            ++row.multipliers;
        }
    }
    if (slot.continent != 0)
        m_continentsWorked |= static_cast<std::uint8_t>(1u << (slot.continent - 1));
}

ContestScore::LongCall& ContestScore::longCall(std::string_view upperCall) {
    const auto [it, inserted] = m_longCalls.try_emplace(std::string(upperCall));
    if (inserted)
        it->second = LongCall{CallSlot{0, 0, 0, kNotAsked, 0}, {}};
    return it->second;
}

namespace {

std::uint64_t laterWorkHash(std::uint64_t key, unsigned combination) {
    return hashCallKey(key ^ static_cast<std::uint64_t>(combination) << 58);
}

} // namespace

std::uint64_t ContestScore::LaterWork::hash() const {
    return laterWorkHash(key, combination);
}

void ContestScore::noteLaterWork(std::uint64_t key, unsigned combination, std::uint32_t line) {
    // Each work is noted once: the first QSO of a call in a band and mode code after its first.
    m_laterWork.add({key, line, combination}, [](const LaterWork& work) { return work.hash(); });
}

const ContestScore::LaterWork* ContestScore::laterWork(std::uint64_t key, unsigned combination) const {
    return m_laterWork.find(laterWorkHash(key, combination), [&](const LaterWork& work) {
        return work.key == key && work.combination == combination;
    });
}

std::size_t ContestScore::findOrInsert(std::uint64_t key) {
    if (!holds(m_tableSize, m_slotsUsed + 1))
        rebuildTable(m_tableSize * 2);
    for (std::size_t at = homeSlotOf(key, m_tableSize);; at = at + 1 == m_tableSize ? 0 : at + 1) {
        CallSlot& slot = m_slots[at];
        if (slot.key == key)
            return at;
        if (slot.key == 0) {
            slot = CallSlot{key, 0, 0, kNotAsked, 0};
            ++m_slotsUsed;
            return at;
        }
    }
}

// Zero-filled memory is a table of free slots, and a large block of it comes from the system
// untouched: a page costs nothing until a call lands in it. Large pages, where the system
// takes the hint, spare most of the page faults and of the misses in the address cache that
// a table of a million calls, probed at random, would cost.
template <class Entry> ContestScore::Table<Entry> ContestScore::newTable(std::size_t size) {
    void* memory = std::calloc(size, sizeof(Entry));
    if (memory == nullptr)
        throw std::bad_alloc();
    platform::preferLargePages(memory, size * sizeof(Entry));
    return Table<Entry>(static_cast<Entry*>(memory));
}

void ContestScore::FreeTable::operator()(void* table) const noexcept {
    std::free(table);
}

void ContestScore::prefetch(std::uint64_t key) const noexcept {
    if (key == 0)
        return;
    __builtin_prefetch(&m_slots[homeSlotOf(key, m_tableSize)], 1);
}

void ContestScore::reserve(std::size_t qsos) {
    // Never more than a slot for every QSO and some: a guess too large costs address space only.
    const std::size_t size = slotsFor(std::max(qsos, m_slotsUsed));
    if (size > m_tableSize)
        rebuildTable(size);
}

void ContestScore::rebuildTable(std::size_t size) {
    Table<CallSlot> old = newTable<CallSlot>(size);
    old.swap(m_slots);
    const std::size_t oldSize = m_tableSize;
    m_tableSize = size;
    // The scaled hash picks the slot, so the old slots, read in order, fill the new table
    // nearly in order too.
    for (std::size_t i = 0; i < oldSize; ++i) {
        const CallSlot& slot = old[i];
        if (slot.key == 0)
            continue;
        std::size_t at = homeSlotOf(slot.key, m_tableSize);
        while (m_slots[at].key != 0)
            at = at + 1 == m_tableSize ? 0 : at + 1;
        m_slots[at] = slot;
    }
}

void ContestScore::placeCall(CallSlot& slot, std::string_view upperCall) {
    const std::optional<CallCountry> country = m_countries(upperCall);
    if (!country) {
        slot.dxcc = kUnplaced;
        return;
    }
    slot.continent = continentOf(*country) & 7u;
    slot.dxcc = country->dxcc >= 0 && static_cast<std::size_t>(country->dxcc) < kDxccLimit
                    ? static_cast<std::uint32_t>(country->dxcc) & 1023u
                    : kDxccOutOfRange;
}

const BandTally& ContestScore::band(ContestBand band) const {
    return m_rows[static_cast<std::size_t>(band)];
}

BandTally ContestScore::total() const {
    BandTally sum;
    for (const BandTally& row : m_rows) {
        sum.qsos += row.qsos;
        sum.duplicates += row.duplicates;
        sum.points += row.points;
        sum.multipliers += row.multipliers;
    }
    return sum;
}

int ContestScore::continents() const {
    int count = 0;
    for (unsigned bits = m_continentsWorked; bits != 0; bits &= bits - 1)
        ++count;
    return std::min(count, kContinentLimit);
}

std::optional<ScoreNotComputed> ContestScore::whyNotComputed() const {
    if (m_rtty) {
        if (!m_countries)
            return ScoreNotComputed::RttyNoCountryFile;
        if (!m_ownPlaced)
            return ScoreNotComputed::OwnCallUnplaced;
        return std::nullopt;
    }
    if (m_home && !m_countries)
        return ScoreNotComputed::NoCountryFile;
    return std::nullopt;
}

std::optional<std::int64_t> ContestScore::score() const {
    if (whyNotComputed())
        return std::nullopt;
    const BandTally sum = total();
    return m_rtty ? sum.points * sum.multipliers * continents() : sum.points * sum.multipliers;
}

} // namespace quenlo

namespace quenlo {

bool lacksCountryFile(ScoreNotComputed why) {
    return why == ScoreNotComputed::NoCountryFile || why == ScoreNotComputed::RttyNoCountryFile;
}

std::string describe(ScoreNotComputed why, std::string_view ownCall) {
    switch (why) {
    case ScoreNotComputed::NoCountryFile:
        return "a home station's points and multipliers need the country file";
    case ScoreNotComputed::RttyNoCountryFile:
        return "the points and multipliers of the RTTY contest need the country file";
    case ScoreNotComputed::OwnCallUnplaced:
        return "the country file does not place the entry's call " + std::string(ownCall);
    }
    return {};
}

bool asksForComputedScore(std::string_view typed) {
    const std::string_view value = trimBlanks(typed);
    return value.empty() || value == "0";
}

std::string claimedScoreFor(std::string_view typed, std::optional<std::int64_t> computed) {
    if (computed && asksForComputedScore(typed))
        return std::to_string(*computed);
    return trimBlanks(typed).empty() ? std::string("0") : std::string(typed);
}

bool exchangeFits(bool rtty, std::string_view workedCall, std::string_view exchange) {
    ContestEntry entry;
    entry.mode = rtty ? ModeChoice::RTTY : ModeChoice::Mixed;
    return ContestRules(entry).exchangeFits(workedCall, exchange);
}

bool needsCountryFile(const ContestEntry& entry) {
    return ContestRules(entry).needsCountryFile();
}

} // namespace quenlo
