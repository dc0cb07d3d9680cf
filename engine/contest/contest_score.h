#pragma once

#include "contest/call_country.h"
#include "contest/contest_bands.h"
#include "contest/contest_entry.h"
#include "contest/contest_rules.h"
#include "contest/flat_table.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quenlo {

// Where the country file places a worked call, given in upper case; nothing when it cannot.
using CountryLookup = std::function<std::optional<CallCountry>(std::string_view upperCaseCall)>;

// One QSO of the listing as the tally reads it. The views need to live only for the call to
// ContestScore::add.
struct ScoredQso {
    std::optional<ContestBand> band; // nothing: the frequency is on none of the six bands
    std::string_view modeCode;       // "CW" or "PH"; "RY" for an RTTY entry
    std::string_view workedCall;     // without the blanks around it, in either case
    std::string_view exchange;       // the received exchange, without the blanks around it
    int year = 0;                    // the year of the QSO line's date (carried); 0 when it gives none
    // The listing line, which a later duplicate of the QSO names: 1 to 4294967295 (a later
    // line counts as that); 0 when the caller has none.
    std::int64_t line = 0;
};

// The rule by which a QSO scores no points, whatever the operator does.
enum class NoPointsRule : std::uint8_t {
    None,
    BetweenHomeStations,    // CW/SSB: a home station's QSO with another home station
    BetweenForeignStations, // CW/SSB: a foreign station's QSO with another foreign station
    WithPoland,             // CW/SSB: a home station's QSO with a call the country file places in Poland
    WithUaOrEwFrom2025,     // RTTY from 2025: European or Asiatic Russia, Kaliningrad or Belarus
};

// Why a QSO scores what it scores, for the caller's findings. Each verdict is told on its own,
// so a duplicate with a wrong exchange shows both; a QSO scores only when all of them hold.
// A QSO on no band gets none but those that need no band (the exchange, the mode, and the
// rules that go by the calls alone). An entry without the country file its score needs gets
// every verdict but countryKnown and the rules that need the file, and no points.
struct QsoAssessment {
    // The same worked call, band and mode code as an earlier QSO; in the RTTY contest, which
    // has one mode, the same call and band.
    bool duplicate = false;
    std::int64_t duplicateOf = 0; // a duplicate: the line of the first of those QSOs (ScoredQso::line)
    // A province letter from a home station, a serial from any other; in the RTTY contest one
    // or two letters (a province or district) from a home station.
    bool exchangeFits = true;
    bool bandCovered = true; // the entry's category covers the QSO's band (RTTY: no 160m)
    bool modeCovered = true; // and its mode code
    // A QSO whose points the country file decides (a home station's in the CW/SSB contest,
    // every one in the RTTY contest): false when the file cannot place the worked call. A call
    // it places in Poland is placed, and scores nothing by rule in the CW/SSB contest.
    bool countryKnown = true;
    // A QSO that the rules give no points: in the CW/SSB contest one between two home or two
    // foreign stations, or a home station's with a call the country file places in Poland; in
    // the RTTY contest from 2025 one with European and Asiatic Russia, Kaliningrad and
    // Belarus, which adds no multiplier or continent either.
    NoPointsRule noPointsRule = NoPointsRule::None;
    int points = 0; // what the QSO adds to its band's points
    friend bool operator==(const QsoAssessment&, const QsoAssessment&) = default;
};

// One band's row of the tally.
struct BandTally {
    std::int64_t qsos = 0; // every QSO on the band: duplicates and those that score nothing too
    std::int64_t duplicates = 0;
    std::int64_t points = 0;
    std::int64_t multipliers = 0;
    friend bool operator==(const BandTally&, const BandTally&) = default;
};

enum class ScoreNotComputed {
    NoCountryFile, // a home station's CW/SSB points and multipliers depend on the country file, and none was
                   // given
    RttyNoCountryFile, // every RTTY entry's points depend on the country file, and none was given
    OwnCallUnplaced,   // RTTY: the country file does not place the entry's own call, which the points compare
                       // with
};

// Whether the score is missing for want of a country file, whose own problem (why none could
// be read) the caller adds to the reason.
[[nodiscard]] bool lacksCountryFile(ScoreNotComputed why);

// Why a score was not computed, in words for the operator (lower case, no full stop):
// `ownCall` is the entry's call sign, which OwnCallUnplaced names. The country file's own
// problem, when there is one, is the caller's to add.
[[nodiscard]] std::string describe(ScoreNotComputed why, std::string_view ownCall);

// Whether the claimed score field asks for the computed score: the operator left it at "0" or
// emptied it (blanks around it aside).
[[nodiscard]] bool asksForComputedScore(std::string_view typed);

// The CLAIMED-SCORE value to write: the computed score where the field asks for it
// (asksForComputedScore), else the number typed. Without a computed score, what the field
// holds, and "0" for nothing.
[[nodiscard]] std::string claimedScoreFor(std::string_view typed, std::optional<std::int64_t> computed);

// Whether a received exchange fits the worked station (`workedCall`, without the blanks around
// it): from a home station a province letter, in the RTTY contest one or two letters (a
// province or district); from any other station a serial number of 1 to 5 digits. Either
// case counts, in the call and in the exchange.
[[nodiscard]] bool exchangeFits(bool rtty, std::string_view workedCall, std::string_view exchange);

// Whether the entry's score depends on the country file: a home station's in the CW/SSB
// contest, and every entry of the RTTY contest. A foreign station's CW/SSB score needs none.
[[nodiscard]] bool needsCountryFile(const ContestEntry& entry);

// The claimed score of an entry, tallied from its QSOs one at a time in listing order: by band,
// QSOs, duplicates, points and multipliers, and the score. The CW/SSB contest's score is all
// points times all multipliers; the RTTY contest's (an entry whose mode is RTTY) is that times
// the continents of its scoring QSOs.
//
// Built for the listing check's single pass over a listing of a million lines: adding a QSO
// allocates nothing (but to grow the table of calls now and then) and probes one hash table,
// keyed by the worked call in upper case, which keeps the bands and modes the call was worked
// in and where the country file placed it, so the file is asked at most once per distinct call.
// Beside each call's slot it keeps the line of the call's first QSO; a duplicate probes a
// second, small table, of the bands and modes a call was worked in after its first QSO.
class ContestScore {
public:
    // A home station (isHomeCallSign of the entry's call sign) of the CW/SSB contest needs
    // `countries` for its points and multipliers, and any other station of that contest never
    // asks it. An RTTY entry asks it for its own call here and for every worked call. A DXCC
    // number it gives outside 0-999 still decides the points, but adds no multiplier. What
    // `countries` throws for the own call passes through.
    explicit ContestScore(const ContestEntry& entry, CountryLookup countries = {});

    // Counts the next QSO and says why it scores nothing, if it does not. A mode code other
    // than "CW", "PH" and "RY" is covered by no entry and never a duplicate. What `countries`
    // throws passes through, and the QSO is not counted.
    QsoAssessment add(const ScoredQso& qso);
    // The same for a caller that has packed the worked call already: `packedCall` is
    // packCall(qso.workedCall) (call_key.h).
    QsoAssessment add(const ScoredQso& qso, std::uint64_t packedCall);

    // Tells the memory to fetch the table's slot for the worked call packed as `packedCall`
    // (packCall; a call that packs into 0 has no slot to fetch), without counting anything: a
    // caller that knows the next QSO's call while it works on this one spares the wait for a
    // table of a million calls, probed at random.
    void prefetch(std::uint64_t packedCall) const noexcept;

    // Makes room for `qsos` distinct calls at once, sized to them: a table grown call by call
    // would copy itself again and again on a listing of a million of them, and one grown by
    // doubling would take up to twice the room it needs.
    void reserve(std::size_t qsos);

    [[nodiscard]] const BandTally& band(ContestBand band) const;
    // The sum of the six rows.
    [[nodiscard]] BandTally total() const;
    // Whether this is the RTTY contest's tally, whose score counts continents.
    [[nodiscard]] bool isRtty() const { return m_rtty; }
    // RTTY: the continents of the scoring QSOs over all bands (at most 6); 0 for the CW/SSB contest.
    [[nodiscard]] int continents() const;
    // All points times all multipliers (times continents for RTTY); nothing when the score is
    // not computed.
    [[nodiscard]] std::optional<std::int64_t> score() const;
    [[nodiscard]] std::optional<ScoreNotComputed> whyNotComputed() const;
    // The entry's call sign as the tally compares calls: without blanks, in upper case.
    [[nodiscard]] const std::string& ownCall() const { return m_ownCall; }

private:
    static constexpr std::size_t kDxccLimit = 1000; // DXCC numbers run below it
    // A call is worked on a band in a mode code: six bands times CW, PH and RY.
    static constexpr std::size_t kCombinations = kBandCount * kModeIndexCount;
    static constexpr std::uint32_t kAllWorked = (1u << kCombinations) - 1;
    // A home station's RTTY exchange: a letter (26) or two letters (26 times 26).
    static constexpr std::size_t kDistrictCount = 26 + 26 * 26;

    // Where the country file placed a call, in CallSlot::dxcc beside the numbers it gives: a
    // number out of range, a call it does not place, and one not asked about yet.
    static constexpr std::uint32_t kDxccOutOfRange = kDxccLimit;
    static constexpr std::uint32_t kUnplaced = kDxccLimit + 1;
    static constexpr std::uint32_t kNotAsked = kDxccLimit + 2;

    // What the tally knows about one worked call, the line of its first QSO among it: 16
    // bytes, one probe of the memory for a new call, and a million calls in a table of some
    // twenty megabytes. A call that does not pack (call_key.h) is kept beside the table.
    struct CallSlot {
        std::uint64_t key;                    // the call packed (packCall); 0 marks a free slot
        std::uint32_t firstLine;              // the listing line of the call's first QSO (ScoredQso::line)
        std::uint32_t worked : kCombinations; // a bit for each band and mode code it was worked in
        std::uint32_t
            dxcc : 11; // its DXCC number once placed (0-999), else kDxccOutOfRange, kUnplaced or kNotAsked
        std::uint32_t continent : 3; // its continent once placed: 1 + the index in kContinents, 0 for none
    };
    static_assert(sizeof(CallSlot) == 16);

    // A call that does not pack, with the line where each band and mode code was first worked.
    struct LongCall {
        CallSlot slot;
        std::array<std::uint32_t, kCombinations> firstLines; // by band and mode code, as CallSlot::worked
    };
    // A band and mode code that a call was first worked in after its first QSO, and where.
    struct LaterWork {
        std::uint64_t key; // the call packed; 0 marks a free entry
        std::uint32_t line;
        std::uint32_t combination; // the bit's index in CallSlot::worked
        [[nodiscard]] std::uint64_t hash() const;
    };

    LongCall& longCall(std::string_view upperCall);
    // The index of the call's slot, which is made when the call is new.
    std::size_t findOrInsert(std::uint64_t key);
    void noteLaterWork(std::uint64_t key, unsigned combination, std::uint32_t line);
    [[nodiscard]] const LaterWork* laterWork(std::uint64_t key, unsigned combination) const;
    void rebuildTable(std::size_t size);
    void placeCall(CallSlot& slot, std::string_view upperCall);
    void scoreRtty(const CallSlot& slot, std::size_t bandIndex, std::string_view exchange, bool workedHome,
                   QsoAssessment& verdict);

    ContestRules m_rules;
    bool m_rtty;
    bool m_home;
    CountryLookup m_countries;
    std::string m_ownCall;
    // RTTY: where the country file places the own call, when it does.
    bool m_ownPlaced = false;
    int m_ownDxcc = -1;
    std::uint8_t m_ownContinent = 0;
    std::uint8_t m_continentsWorked = 0; // a bit per continent of a scoring QSO

    std::array<BandTally, kBandCount> m_rows{};
    std::array<std::uint16_t, kBandCount> m_provinces{}; // a bit per province letter
    std::array<std::bitset<kDxccLimit>, kBandCount> m_dxcc{};
    std::array<std::bitset<kDistrictCount>, kBandCount> m_districts{}; // RTTY only

    struct FreeTable {
        void operator()(void* table) const noexcept;
    };
    template <class Entry> using Table = std::unique_ptr<Entry[], FreeTable>;
    template <class Entry> static Table<Entry> newTable(std::size_t size);

    Table<CallSlot> m_slots; // open addressing, linear probing
    std::size_t m_tableSize; // any size: the hash scaled to it picks the first slot to probe
    std::size_t m_slotsUsed = 0;
    FlatTable<LaterWork> m_laterWork{64};
    std::unordered_map<std::string, LongCall> m_longCalls;
    std::string m_upperCall; // reused to put a call in upper case
};

} // namespace quenlo
