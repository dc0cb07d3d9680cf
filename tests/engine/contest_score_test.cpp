/*
 * Drives the engine's contest scoring with small made-up logs and checks what it says about single
 * QSOs, bands and the whole entry. An entry and a country lookup go into a ContestScore, the QSOs
 * are added one at a time, and each verdict is compared before the band rows, total, score and
 * continents are read back. The order of the adds matters, because duplicates and multipliers
 * depend on what the same tally has already seen. A fixed map stands in for the country file, so
 * nothing is read from disk. Two shorter tests settle which claimed score is written and which
 * entries need the country file.
 */
#include "quenlo_engine.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace quenlo {

// gtest finds these by the types' own namespace.
void PrintTo(const QsoAssessment& a, std::ostream* os) {
    *os << "{duplicate " << a.duplicate << " of " << a.duplicateOf << ", exchangeFits " << a.exchangeFits
        << ", bandCovered " << a.bandCovered << ", modeCovered " << a.modeCovered << ", countryKnown "
        << a.countryKnown << ", noPointsRule " << static_cast<int>(a.noPointsRule) << ", points " << a.points
        << "}";
}

void PrintTo(const BandTally& t, std::ostream* os) {
    *os << "{qsos " << t.qsos << ", duplicates " << t.duplicates << ", points " << t.points
        << ", multipliers " << t.multipliers << "}";
}

namespace {

using B = ContestBand;

// The country file as these tests know it: a few calls in Europe and beyond, one the file
// places in Poland although no home prefix starts it, one with a DXCC number out of range,
// home calls (which only the RTTY contest asks for), the entities the RTTY rules exclude from
// 2025, and a call on each continent.
std::optional<CallCountry> fakeCountryOf(std::string_view call) {
    // std::less<> lets find take a string_view as it is; with the default comparison each lookup
    // would first need a std::string. The map is static, so it is built on the first call and then
    // shared by the tests.
    static const std::map<std::string, CallCountry, std::less<>> kCountries = {
        {"DL1ABC", {230, {'E', 'U'}}},         {"DL2XYZ", {230, {'E', 'U'}}},
        {"OK1ABC", {503, {'E', 'U'}}},         {"K1ABC", {291, {'N', 'A'}}},
        {"JA1ABC", {339, {'A', 'S'}}},         {"DL1ABC/SP", {kPolandDxcc, {'E', 'U'}}},
        {"QQ1ODD", {4711, {'E', 'U'}}},        {"DL1AAA", {230, {'E', 'U'}}},
        {"SP5AAA", {kPolandDxcc, {'E', 'U'}}}, {"SP5ABC", {kPolandDxcc, {'E', 'U'}}},
        {"SP6ABC", {kPolandDxcc, {'E', 'U'}}}, {"SQ9XYZ", {kPolandDxcc, {'E', 'U'}}},
        {"UA3ABC", {54, {'E', 'U'}}},          {"UA9ABC", {15, {'A', 'S'}}},
        {"UA2ABC", {126, {'E', 'U'}}},         {"EW1ABC", {27, {'E', 'U'}}},
        {"ZS1ABC", {462, {'A', 'F'}}},         {"PY1ABC", {108, {'S', 'A'}}},
        {"VK2ABC", {150, {'O', 'C'}}},         {"KC4ABC", {13, {'A', 'N'}}},
    };
    // The match is byte for byte and the keys are upper-case, so a lower-case call would come back
    // unplaced. The tally has to fold case before it asks, which the test with the recording
    // lookup below checks.
    const auto it = kCountries.find(call);
    if (it == kCountries.end())
        return std::nullopt;
    return it->second;
}

// The defaults describe a foreign single-operator entry on all bands with CW and phone, so a case
// names only what differs. Designated initializers must follow the member order, so moving a
// member can break the cases that set several.
struct EntryOptions {
    const char* call = "DL1AAA";
    ModeChoice mode = ModeChoice::Mixed;
    OperatorClass operatorClass = OperatorClass::Single;
    BandScope bandScope = BandScope::AllBands;
    BandSet bands;
};

ContestEntry entryOf(const EntryOptions& options) {
    ContestEntry entry;
    entry.callSign = options.call;
    entry.mode = options.mode;
    entry.operatorClass = options.operatorClass;
    entry.bandScope = options.bandScope;
    entry.bands = options.bands;
    return entry;
}

// One QSO of a log and what the tally must say about it.
struct Qso {
    // Empty for a QSO that fits no contest band: it is judged, but enters no band row and no
    // total.
    std::optional<ContestBand> band;
    const char* mode;
    const char* call;
    const char* exchange;
    QsoAssessment expected;
    int year = 2004;
};

// The rows that are not all zeros.
struct Row {
    ContestBand band;
    BandTally tally;
};

struct ScoreCase {
    const char* tag;
    EntryOptions entry;
    // When false the tally gets an empty CountryLookup, as when there is no country file. Foreign
    // CW and phone entries are still scored then; home and RTTY entries are not.
    bool withCountries;
    // Order matters, since an earlier QSO makes a later one a duplicate even if the earlier one
    // scored nothing. In a mixed entry a call counts once per band and mode, so SP5ABC earns 3
    // points on CW and 3 on phone. In the RTTY case the CW row with SP5ABC on 20m is a duplicate
    // of the RY one.
    std::vector<Qso> qsos;
    // Bands missing here are expected to be all zeros, not ignored, so a QSO counted on the wrong
    // band fails the case.
    std::vector<Row> rows;
    // Empty means that no score could be computed, which is not the same as a score of 0. An empty
    // score goes with a reason in notComputed, a computed one with none.
    std::optional<std::int64_t> score;
    std::optional<ScoreNotComputed> notComputed = std::nullopt;
    // Distinct continents worked, which multiply the RTTY score alone; the CW/SSB cases expect 0.
    // The number stops at six, and it can be above 0 without a score, as in the case with the
    // unplaced own call.
    int continents = 0;
};

// points(0) is the plain assessment with no flag raised: the QSO is in order, yet no points could
// be given, as for a home entry without a country file.
constexpr QsoAssessment points(int n) {
    return {.points = n};
}
// A duplicate of the case's QSO `first` (counted from 1).
constexpr QsoAssessment duplicateOf(int first) {
    // A repeat earns no points and shows no other mark by default. The rules are still judged on
    // it, so a row spells out the fields by hand when the repeated QSO is also off band, misfit,
    // unplaced or excluded.
    return {.duplicate = true, .duplicateOf = first};
}
constexpr QsoAssessment kMisfit{.exchangeFits = false};
constexpr QsoAssessment kOffBand{.bandCovered = false};
constexpr QsoAssessment kOffMode{.modeCovered = false};
constexpr QsoAssessment kUnplaced{.countryKnown = false};
constexpr QsoAssessment kHomePair{.noPointsRule = NoPointsRule::BetweenHomeStations};
constexpr QsoAssessment kForeignPair{.noPointsRule = NoPointsRule::BetweenForeignStations};
constexpr QsoAssessment kExcluded{.noPointsRule = NoPointsRule::WithUaOrEwFrom2025};

// The entries are built around DL1AAA abroad and SP5AAA at home, because outside RTTY the side
// decides who gives points and what multiplies: provinces for a foreign entry, DXCC entities for a
// home one.
const EntryOptions kForeign{};
const EntryOptions kHome{.call = "SP5AAA"};
const EntryOptions kForeignRtty{.mode = ModeChoice::RTTY};
const EntryOptions kHomeRtty{.call = "SP5AAA", .mode = ModeChoice::RTTY};

// Scores are written as products so that their factors can be seen. In the opening case 20m has
// four QSOs worth 3 points and the letters R and K, giving 12 and 2; 40m has one QSO and R again,
// giving 3 and 1. The score is (12 + 3) * (2 + 1) = 45. RTTY multiplies by continents as well: 27
// + 5 points, 6 + 2 multipliers and 2 continents make 32 * 8 * 2 = 512.
const ScoreCase kCases[] = {
    {"foreign: 3 points from a home station, its province once per band",
     kForeign,
     false,
     {
         {B::Band20m, "CW", "SP5ABC", "R", points(3)},
         {B::Band20m, "PH", "SP5ABC", "R", points(3)},
         {B::Band20m, "CW", "SP5ABC", "R", duplicateOf(1)},
         {B::Band20m, "CW", "SQ9XYZ", "r", points(3)},
         {B::Band20m, "PH", "3Z6AAA", "K", points(3)},
         {B::Band40m, "CW", "HF0POL", "R", points(3)},
         {B::Band20m, "CW", "DL2XYZ", "001", kForeignPair},
     },
     {{B::Band20m, {.qsos = 6, .duplicates = 1, .points = 12, .multipliers = 2}},
      {B::Band40m, {.qsos = 1, .duplicates = 0, .points = 3, .multipliers = 1}}},
     15 * 3},
    {"foreign: a duplicate counts although the QSO it repeats scored nothing",
     kForeign,
     false,
     {
         {B::Band80m, "CW", "SP5ABC", "9 K", kMisfit},
         {B::Band80m, "CW", "SP5ABC", "K", duplicateOf(1)},
     },
     {{B::Band80m, {.qsos = 2, .duplicates = 1, .points = 0, .multipliers = 0}}},
     0},
    {"foreign: exchanges that do not fit the station",
     kForeign,
     false,
     {
         {B::Band40m, "CW", "SP5ABC", "9 K", kMisfit},
         {B::Band40m, "CW", "SP6ABC", "1", kMisfit},
         {B::Band40m, "CW", "SP7ABC", "A", kMisfit},
         {B::Band40m, "CW", "SP8ABC", "KK", kMisfit},
         {B::Band40m,
          "CW",
          "DL1ABC",
          "001X",
          {.exchangeFits = false, .noPointsRule = NoPointsRule::BetweenForeignStations}},
         {B::Band40m,
          "CW",
          "DL2ABC",
          "123456",
          {.exchangeFits = false, .noPointsRule = NoPointsRule::BetweenForeignStations}},
         {B::Band40m,
          "CW",
          "DL3ABC",
          "R",
          {.exchangeFits = false, .noPointsRule = NoPointsRule::BetweenForeignStations}},
         {B::Band40m, "CW", "DL4ABC", "00001", kForeignPair},
         {B::Band40m, "CW", "SP9ABC", "z", points(3)},
     },
     {{B::Band40m, {.qsos = 9, .duplicates = 0, .points = 3, .multipliers = 1}}},
     3},
    {"foreign: lower-case calls are the upper-case ones",
     kForeign,
     false,
     {
         {B::Band10m, "CW", "sp5abc", "R", points(3)},
         {B::Band10m, "CW", "SP5ABC", "R", duplicateOf(1)},
         {B::Band10m, "PH", "Sp5aBc", "R", points(3)},
     },
     {{B::Band10m, {.qsos = 3, .duplicates = 1, .points = 6, .multipliers = 1}}},
     6},
    {"single-band entry: the other bands score nothing but are counted",
     {.bandScope = BandScope::SingleBand, .bands = {B::Band20m}},
     false,
     {
         {B::Band20m, "CW", "SP5ABC", "R", points(3)},
         {B::Band40m, "CW", "SP5ABC", "R", kOffBand},
         {B::Band40m, "CW", "SP5ABC", "R", {.duplicate = true, .duplicateOf = 2, .bandCovered = false}},
     },
     {{B::Band20m, {.qsos = 1, .duplicates = 0, .points = 3, .multipliers = 1}},
      {B::Band40m, {.qsos = 2, .duplicates = 1, .points = 0, .multipliers = 0}}},
     3},
    {"three-band entry: the other three bands score nothing",
     {.bandScope = BandScope::ThreeBands, .bands = {B::Band80m, B::Band20m, B::Band10m}},
     false,
     {
         {B::Band160m, "CW", "SP5ABC", "R", kOffBand},
         {B::Band80m, "CW", "SP5ABC", "R", points(3)},
         {B::Band40m, "CW", "SP5ABC", "R", kOffBand},
         {B::Band20m, "CW", "SP5ABC", "R", points(3)},
         {B::Band15m, "CW", "SP5ABC", "R", kOffBand},
         {B::Band10m, "CW", "SP5ABC", "R", points(3)},
     },
     {{B::Band160m, {.qsos = 1}},
      {B::Band80m, {.qsos = 1, .points = 3, .multipliers = 1}},
      {B::Band40m, {.qsos = 1}},
      {B::Band20m, {.qsos = 1, .points = 3, .multipliers = 1}},
      {B::Band15m, {.qsos = 1}},
      {B::Band10m, {.qsos = 1, .points = 3, .multipliers = 1}}},
     9 * 3},
    {"multi-operator entry covers every band whatever its band marks",
     {.operatorClass = OperatorClass::Multi, .bandScope = BandScope::SingleBand, .bands = {B::Band20m}},
     false,
     {{B::Band160m, "CW", "SP5ABC", "R", points(3)}},
     {{B::Band160m, {.qsos = 1, .points = 3, .multipliers = 1}}},
     3},
    {"CW entry: phone QSOs score nothing",
     {.mode = ModeChoice::CW},
     false,
     {
         {B::Band80m, "PH", "SP5ABC", "R", kOffMode},
         {B::Band80m, "CW", "SP5ABC", "R", points(3)},
     },
     {{B::Band80m, {.qsos = 2, .points = 3, .multipliers = 1}}},
     3},
    {"phone entry: CW QSOs and unknown mode codes score nothing, and are never duplicates",
     {.mode = ModeChoice::Phone},
     false,
     {
         {B::Band80m, "CW", "SP5ABC", "R", kOffMode},
         {B::Band80m, "XX", "SP5ABC", "R", kOffMode},
         {B::Band80m, "XX", "SP5ABC", "R", kOffMode},
     },
     {{B::Band80m, {.qsos = 3}}},
     0},
    {"a QSO on no band is in no row; its exchange and mode are still judged",
     {.mode = ModeChoice::CW},
     false,
     {
         {std::nullopt, "PH", "SP5ABC", "1", {.exchangeFits = false, .modeCovered = false}},
         {std::nullopt, "CW", "SP5ABC", "R", points(0)},
         {B::Band80m, "CW", "SP5ABC", "R", points(3)},
     },
     {{B::Band80m, {.qsos = 1, .points = 3, .multipliers = 1}}},
     3},
    {"calls that do not pack into the table's key are told apart by every byte",
     kForeign,
     false,
     {
         {B::Band20m, "CW", "SP5ABCDEFGHIJKLM", "R", points(3)},
         {B::Band20m, "CW", "SP5ABCDEFGHIJKLN", "R", points(3)},
         {B::Band20m, "CW", "sp5abcdefghijklm", "R", duplicateOf(1)},
         {B::Band20m, "CW", "SP5ABCDEFGHIJKL", "R", points(3)},
         {B::Band20m, "CW", "SP5ABCDEFGHI", "R", points(3)},
         {B::Band20m, "CW", "SP5ABCDEFGHIJ", "R", points(3)},
         {B::Band20m, "CW", "sp5abcdefghij", "R", duplicateOf(6)},
         {B::Band20m, "CW", "SP5A-C", "R", points(3)},
         {B::Band20m, "CW", "SP5A.C", "R", points(3)},
         {B::Band20m, "CW", "sp5a-c", "R", duplicateOf(8)},
         {B::Band20m, "CW", "SP5A/C", "R", points(3)},
         {B::Band20m, "CW", "SP5AC", "R", points(3)},
     },
     {{B::Band20m, {.qsos = 12, .duplicates = 3, .points = 27, .multipliers = 1}}},
     27},
    {"RTTY, foreign: 2, 5 and 10 points; entities, Poland and districts once per band",
     kForeignRtty,
     true,
     {
         {B::Band20m, "RY", "DL1ABC", "001", points(2)},
         {B::Band20m, "RY", "OK1ABC", "5", points(5)},
         {B::Band20m, "RY", "K1ABC", "12", points(10)},
         {B::Band20m, "RY", "SP5ABC", "R", points(5)},
         {B::Band20m, "RY", "SQ9XYZ", "mz", points(5)},
         {B::Band20m, "RY", "SP5ABC", "R", duplicateOf(4)},
         {B::Band20m, "CW", "SP5ABC", "K", duplicateOf(4)},
         {B::Band40m, "RY", "SP5ABC", "r", points(5)},
         {B::Band160m, "RY", "DL2XYZ", "1", kOffBand},
         {B::Band20m, "RY", "JA1ABC", "K", kMisfit},
         {B::Band20m, "RY", "SP6ABC", "12", kMisfit},
         {B::Band20m, "RY", "SP6ABC", "MZK", {.duplicate = true, .duplicateOf = 11, .exchangeFits = false}},
         {B::Band20m, "RY", "QQ9ZZZ", "001", kUnplaced},
     },
     // 20m: DL, OK, K and Poland, the districts R and MZ; 40m: Poland and R.
     {{B::Band160m, {.qsos = 1}},
      {B::Band40m, {.qsos = 1, .points = 5, .multipliers = 2}},
      {B::Band20m, {.qsos = 11, .duplicates = 3, .points = 27, .multipliers = 6}}},
     32 * 8 * 2,
     std::nullopt,
     2},
    {"RTTY, home: another home station is the own entity, 2 points",
     kHomeRtty,
     true,
     {
         {B::Band80m, "RY", "SP5ABC", "R", points(2)},
         {B::Band80m, "RY", "DL1ABC", "001", points(5)},
         {B::Band80m, "RY", "JA1ABC", "7", points(10)},
         {B::Band80m, "RY", "dl1abc", "3", duplicateOf(2)},
         {B::Band40m, "RY", "DL1ABC", "2", points(5)},
     },
     {{B::Band80m, {.qsos = 4, .duplicates = 1, .points = 17, .multipliers = 4}},
      {B::Band40m, {.qsos = 1, .points = 5, .multipliers = 1}}},
     22 * 5 * 2,
     std::nullopt,
     2},
    {"RTTY from 2025: QSOs with UA, UA9, UA2 and EW score nothing, and add no multiplier or continent",
     kForeignRtty,
     true,
     {
         {B::Band20m, "RY", "UA3ABC", "1", points(5), 2024},
         {B::Band20m, "RY", "EW1ABC", "2", points(5), 2024},
         {B::Band40m, "RY", "UA3ABC", "3", kExcluded, 2025},
         {B::Band40m, "RY", "UA9ABC", "4", kExcluded, 2025},
         {B::Band40m, "RY", "UA2ABC", "5", kExcluded, 2026},
         {B::Band40m, "RY", "EW1ABC", "6", kExcluded, 2025},
         {B::Band40m,
          "RY",
          "UA9ABC",
          "7",
          {.duplicate = true, .duplicateOf = 4, .noPointsRule = NoPointsRule::WithUaOrEwFrom2025},
          2025},
         {B::Band40m, "RY", "DL1ABC", "8", points(2), 2025},
         {B::Band15m, "RY", "UA9ABC", "9", points(10), 2024},
     },
     {{B::Band20m, {.qsos = 2, .points = 10, .multipliers = 2}},
      {B::Band40m, {.qsos = 6, .duplicates = 1, .points = 2, .multipliers = 1}},
      {B::Band15m, {.qsos = 1, .points = 10, .multipliers = 1}}},
     22 * 4 * 2,
     std::nullopt,
     2},
    {"RTTY: seven continents count as six",
     kForeignRtty,
     true,
     {
         {B::Band10m, "RY", "DL1ABC", "1", points(2)},
         {B::Band10m, "RY", "JA1ABC", "2", points(10)},
         {B::Band10m, "RY", "ZS1ABC", "3", points(10)},
         {B::Band10m, "RY", "K1ABC", "4", points(10)},
         {B::Band10m, "RY", "PY1ABC", "5", points(10)},
         {B::Band10m, "RY", "VK2ABC", "6", points(10)},
         {B::Band10m, "RY", "KC4ABC", "7", points(10)},
     },
     {{B::Band10m, {.qsos = 7, .points = 62, .multipliers = 7}}},
     62 * 7 * 6,
     std::nullopt,
     6},
    {"RTTY: an own call the country file cannot place leaves the score not computed",
     {.call = "QQ0OWN", .mode = ModeChoice::RTTY},
     true,
     {{B::Band20m, "RY", "DL1ABC", "1", points(0)}},
     {{B::Band20m, {.qsos = 1, .multipliers = 1}}},
     std::nullopt,
     ScoreNotComputed::OwnCallUnplaced,
     1},
    {"RTTY without a country file: counts and verdicts, no points, no score",
     kForeignRtty,
     false,
     {
         {B::Band20m, "RY", "SP5ABC", "R", points(0)},
         {B::Band20m, "RY", "SP5ABC", "R", duplicateOf(1)},
         {B::Band20m, "RY", "DL1ABC", "Q", kMisfit},
         {B::Band160m, "RY", "DL1ABC", "1", kOffBand},
     },
     {{B::Band20m, {.qsos = 3, .duplicates = 1}}, {B::Band160m, {.qsos = 1}}},
     std::nullopt,
     ScoreNotComputed::RttyNoCountryFile},
    {"home: 1 point in Europe, 3 beyond, a DXCC entity once per band and not per mode",
     kHome,
     true,
     {
         {B::Band20m, "CW", "DL1ABC", "001", points(1)},
         {B::Band20m, "PH", "DL1ABC", "002", points(1)},
         {B::Band20m, "CW", "dl1abc", "003", duplicateOf(1)},
         {B::Band20m, "CW", "DL2XYZ", "17", points(1)},
         {B::Band20m, "CW", "K1ABC", "5", points(3)},
         {B::Band20m, "PH", "JA1ABC", "99999", points(3)},
         {B::Band40m, "CW", "DL1ABC", "001", points(1)},
         {B::Band40m, "CW", "OK1ABC", "1", points(1)},
     },
     {{B::Band20m, {.qsos = 6, .duplicates = 1, .points = 9, .multipliers = 3}},
      {B::Band40m, {.qsos = 2, .duplicates = 0, .points = 2, .multipliers = 2}}},
     11 * 5},
    {"home: nothing from a home station, a call placed in Poland or one the file cannot place",
     kHome,
     true,
     {
         {B::Band80m, "CW", "SP6ABC", "K", kHomePair},
         {B::Band80m, "CW", "DL1ABC/SP", "001", {.noPointsRule = NoPointsRule::WithPoland}},
         {B::Band80m, "CW", "QQ9ZZZ", "001", kUnplaced},
         {B::Band80m, "CW", "QQ9ZZZ", "001", {.duplicate = true, .duplicateOf = 3, .countryKnown = false}},
         {B::Band80m, "CW", "QQ1ODD", "001", points(1)},
         {B::Band80m, "CW", "DL1ABC", "001", points(1)},
     },
     {{B::Band80m, {.qsos = 6, .duplicates = 1, .points = 2, .multipliers = 1}}},
     2},
    {"home: exchanges that do not fit the station",
     kHome,
     true,
     {
         {B::Band40m,
          "CW",
          "SP6ABC",
          "9 K",
          {.exchangeFits = false, .noPointsRule = NoPointsRule::BetweenHomeStations}},
         {B::Band40m,
          "CW",
          "SP7ABC",
          "1",
          {.exchangeFits = false, .noPointsRule = NoPointsRule::BetweenHomeStations}},
         {B::Band40m, "CW", "DL1ABC", "001X", kMisfit},
         {B::Band40m, "CW", "K1ABC", "123456", kMisfit},
         {B::Band40m, "CW", "JA1ABC", "K", kMisfit},
     },
     {{B::Band40m, {.qsos = 5}}},
     0},
    {"home without a country file: QSOs and duplicates counted, no score",
     kHome,
     false,
     {
         {B::Band20m, "CW", "DL1ABC", "001", points(0)},
         {B::Band20m, "CW", "DL1ABC", "001", duplicateOf(1)},
         {B::Band20m, "CW", "DL2XYZ", "1 A", kMisfit},
     },
     {{B::Band20m, {.qsos = 3, .duplicates = 1}}},
     std::nullopt,
     ScoreNotComputed::NoCountryFile},
};

TEST(ContestScore, TalliesEachLog) {
    for (const ScoreCase& c : kCases) {
        SCOPED_TRACE(c.tag);
        // A tally remembers the calls it has seen, so each case needs one of its own; sharing it
        // would turn the SP5ABC rows of later cases into duplicates.
        ContestScore tally(entryOf(c.entry),
                           c.withCountries ? CountryLookup(fakeCountryOf) : CountryLookup());
        for (std::size_t i = 0; i < c.qsos.size(); ++i) {
            const Qso& qso = c.qsos[i];
            const auto line = static_cast<std::int64_t>(i + 1);
            EXPECT_EQ(tally.add({qso.band, qso.mode, qso.call, qso.exchange, qso.year, line}), qso.expected)
                << "QSO " << i + 1 << ": " << qso.call << " " << qso.exchange;
        }
        // Built from the expected rows and not from tally.band, so a wrong row cannot make a wrong
        // total agree with it.
        BandTally sum;
        for (const ContestBandInfo& info : kContestBands) {
            BandTally expected;
            for (const Row& row : c.rows) {
                if (row.band == info.band)
                    expected = row.tally;
            }
            EXPECT_EQ(tally.band(info.band), expected) << info.name;
            sum.qsos += expected.qsos;
            sum.duplicates += expected.duplicates;
            sum.points += expected.points;
            sum.multipliers += expected.multipliers;
        }
        EXPECT_EQ(tally.total(), sum);
        EXPECT_EQ(tally.score(), c.score);
        EXPECT_EQ(tally.whyNotComputed(), c.notComputed);
        EXPECT_EQ(tally.continents(), c.continents);
    }
}

TEST(ContestScore, TheReasonForNoScoreNamesTheOwnCallTheFileCannotPlace) {
    // The blanks and lower case come back from ownCall trimmed and in capitals. No QSO has to be
    // added before the reason is known, since the own call is judged without one.
    ContestScore tally(entryOf({.call = " qq0own ", .mode = ModeChoice::RTTY}), fakeCountryOf);
    ASSERT_EQ(tally.whyNotComputed(), ScoreNotComputed::OwnCallUnplaced);
    EXPECT_EQ(describe(*tally.whyNotComputed(), tally.ownCall()),
              "the country file does not place the entry's call QQ0OWN");
}

TEST(ContestScore, AsksTheCountryFileOncePerDistinctCallInUpperCase) {
    std::vector<std::string> asked;
    // Wraps the fake file and keeps the text of each request, so the checks see both how often and
    // in what spelling a call is asked for. It holds asked by reference, so asked has to outlive
    // both tallies.
    const CountryLookup recording = [&](std::string_view call) {
        asked.emplace_back(call);
        return fakeCountryOf(call);
    };
    ContestScore home(entryOf(kHome), recording);
    for (const char* call : {"dl1abc", "DL1ABC", "K1ABC", "SP5ABC", "QQ9ZZZ", "k1abc", "QQ9ZZZ"}) {
        for (B band : {B::Band20m, B::Band40m})
            (void)home.add({band, "CW", call, "001"});
    }
    // Fourteen adds lead to three requests, in the order the calls first came up. SP5ABC is
    // missing because its prefix already settles it for this CW/SSB entry, and the own call SP5AAA
    // is not asked for either. QQ9ZZZ appears once although it came up four times, so the answer
    // that a call is unknown is remembered as well.
    EXPECT_EQ(asked, (std::vector<std::string>{"DL1ABC", "K1ABC", "QQ9ZZZ"}));

    asked.clear();
    ContestScore foreign(entryOf(kForeign), recording);
    (void)foreign.add({B::Band20m, "CW", "DL1ABC", "001"});
    (void)foreign.add({B::Band20m, "CW", "SP5ABC", "R"});
    // A foreign CW or phone entry needs only to know whether the worked call is a home one, and
    // that is read from the call itself.
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(foreign.score(), 3);
}

TEST(ContestScore, ALookupThatThrowsCountsNothing) {
    bool fail = true;
    // Building the tally must not ask for the own call, or the exception would leave the
    // constructor here, outside EXPECT_THROW.
    ContestScore tally(entryOf(kHome), [&](std::string_view call) {
        if (fail)
            throw std::runtime_error("country file gone");
        return fakeCountryOf(call);
    });
    EXPECT_THROW((void)tally.add({B::Band20m, "CW", "DL1ABC", "001"}), std::runtime_error);
    EXPECT_EQ(tally.total(), BandTally{});
    fail = false;
    // The same QSO again, now answered. It earns its point and is no duplicate, which shows that
    // the failed add neither marked the call as worked on 20m nor remembered an answer for it.
    EXPECT_EQ(tally.add({B::Band20m, "CW", "DL1ABC", "001"}), points(1));
    EXPECT_EQ(tally.band(B::Band20m), (BandTally{.qsos = 1, .points = 1, .multipliers = 1}));
}

// Enough distinct calls to grow the table of calls many times: each is still found after.
// The table of calls grows, and the table of bands a call was worked in after its first QSO
// with it: each duplicate still names the line of its first QSO.
TEST(ContestScore, ManyDistinctCallsAreEachWorkedOnceABand) {
    ContestScore tally(entryOf(kForeign));
    constexpr int kCalls = 20000;
    // The whole index follows the A, so no two calls are alike: 7 gives SP7A7 and 12345 gives
    // SP5A12345. The SP in front makes each a home station, worth 3 points to this entry.
    auto callOf = [](int i) { return "SP" + std::to_string(i % 10) + "A" + std::to_string(i); };
    std::int64_t line = 0;
    for (const ContestBand band : {B::Band15m, B::Band10m}) {
        for (int i = 0; i < kCalls; ++i)
            ASSERT_EQ(tally.add({band, "CW", callOf(i), "R", 2004, ++line}).points, 3) << callOf(i);
    }
    // The calls come up again only after the table has taken in all 20000, so one lost or
    // misplaced while it grew would pass for a new QSO and fail the check on duplicateOf.
    for (int i = 0; i < kCalls; ++i) {
        ASSERT_EQ(tally.add({B::Band10m, "CW", callOf(i), "R", 2004, ++line}).duplicateOf, kCalls + i + 1);
        ASSERT_EQ(tally.add({B::Band15m, "CW", callOf(i), "R", 2004, ++line}).duplicateOf, i + 1);
    }
    // 20000 first QSOs and as many repeats make 40000 on the band. The repeats add nothing to the
    // 60000 points, and R from every station is a single multiplier.
    EXPECT_EQ(tally.band(B::Band15m),
              (BandTally{.qsos = 2 * kCalls, .duplicates = kCalls, .points = 3 * kCalls, .multipliers = 1}));
}

} // namespace
} // namespace quenlo

namespace quenlo {
namespace {

// The field starts at "0": left so, or emptied, it takes the computed score; a number the
// operator typed stays as typed; without a computed score the field stands, "0" for nothing.
TEST(ClaimedScore, ComputedOnlyWhereTheOperatorTypedNone) {
    struct Case {
        const char* typed;
        std::optional<std::int64_t> computed;
        const char* written;
    };
    // Blanks around the 0 do not make it a typed score, so it still becomes 14400. A computed 0
    // and no computed score both end as 0 for an untouched field, whereas 1234 stays with or
    // without a computed score.
    const Case cases[] = {
        {"0", 14400, "14400"},   {"", 14400, "14400"},
        {" 0 ", 14400, "14400"}, {"1234", 14400, "1234"},
        {"0", 0, "0"},           {"0", std::nullopt, "0"},
        {"", std::nullopt, "0"}, {"1234", std::nullopt, "1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed '") + c.typed + "'");
        EXPECT_EQ(claimedScoreFor(c.typed, c.computed), c.written);
    }
}

} // namespace
} // namespace quenlo

namespace quenlo {
namespace {

// A home station's CW/SSB score and every RTTY score depend on where the worked calls are.
TEST(ClaimedScore, AHomeStationsCwSsbScoreAndEveryRttyScoreNeedTheCountryFile) {
    struct Case {
        const char* call;
        ModeChoice mode;
        bool needed;
    };
    // The prefix before the slash puts DL/SP5ABC abroad, so its Mixed entry needs no country file,
    // while plain SP5ABC does. For RTTY the side makes no difference, since points depend on
    // entity and continent even between foreign stations.
    const Case cases[] = {{"SP5ABC", ModeChoice::Mixed, true},  {"SP5ABC", ModeChoice::CW, true},
                          {"SP5ABC", ModeChoice::RTTY, true},   {"DL1ABC", ModeChoice::RTTY, true},
                          {"DL1ABC", ModeChoice::Phone, false}, {"DL/SP5ABC", ModeChoice::Mixed, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        ContestEntry entry;
        entry.callSign = c.call;
        entry.mode = c.mode;
        EXPECT_EQ(needsCountryFile(entry), c.needed);
    }
}

} // namespace
} // namespace quenlo
