/*
 * Checks the rules that decide whether an entry may become a log and which category it enters:
 * validation, call sign and province parsing, the category text and conflicts between choices.
 * Most tests take the entry from validEntry, change a few fields as a table row says and compare
 * the answer with the row's expectation. validateEntry asks about the source file through a
 * callback, so no real file is needed, and the number of questions shows how far the rules got.
 */
#include "quenlo_engine.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

using B = ContestBand;

// Passes validateEntry as it stands, so whatever a row reports comes from the row's own change.
// The call is a foreign one, which makes RTTY rows give A or B unless they set another call, and
// the fields left at their defaults give "SO AB MIXED HP".
ContestEntry validEntry() {
    ContestEntry entry;
    entry.callSign = "QQ1AAA";
    entry.fullName = "Jan Kowalski";
    entry.street = "ul. Prosta 1";
    entry.sourcePath = "/logs/spdx.txt";
    return entry;
}

// An empty expected means the entry passes. Zero questions prove that a rule ahead of the file
// check ended the validation; one proves the check was reached and not repeated. change is a plain
// function pointer, so the rows' lambdas cannot capture anything.
struct ValidationCase {
    const char* tag;
    void (*change)(ContestEntry&);
    std::optional<EntryProblem> expected;
    int existenceQuestions; // how often fileExists must be asked
};

// The expected problems are spelled out in full, so a reworded message in the engine has to be
// changed here too. The one for a missing file is built in its rows instead, because its text
// contains the path.
const EntryProblem kNoCall{"Please insert used call!\nAll marked fields must be completed!", "Error",
                           ProblemPresentation::SystemBox, EntryRule::CallSignGiven};
const EntryProblem kBadCall{"Please insert a valid call!\nA call sign has 3 to 13 letters, digits and \"/\".",
                            "Error", ProblemPresentation::SystemBox, EntryRule::CallSignValid};
const EntryProblem kNoName{"Please insert your full name!\nAll marked fields must be completed!", "Error",
                           ProblemPresentation::SystemBox, EntryRule::NameGiven};
const EntryProblem kNoStreet{"Please insert your address!\nAll marked fields must be completed!", "Error",
                             ProblemPresentation::SystemBox, EntryRule::StreetGiven};
const EntryProblem kNoOperators{"Calls of all operators are required!", "Error",
                                ProblemPresentation::ErrorDialog, EntryRule::OperatorsGiven};
const EntryProblem kNotThree{"Exactly tree bands must be set!", "Error", ProblemPresentation::SystemBox,
                             EntryRule::ThreeBands};
const EntryProblem kNotOne{"Exactly one band must be set!", "Error", ProblemPresentation::SystemBox,
                           EntryRule::OneBand};
const EntryProblem kNoSource{"No source file!", "Error", ProblemPresentation::ErrorDialog,
                             EntryRule::SourceGiven};
const EntryProblem kNoProvince{"Please choose your province!", "Error", ProblemPresentation::SystemBox,
                               EntryRule::ProvinceChosen};

// Sets a home call along with the selector. provinceShown is what switches the rule on: the row
// that leaves it alone and sets only a text of no province still passes.
void setProvince(ContestEntry& entry, const char* text) {
    entry.callSign = "SP5ABC";
    entry.provinceShown = true;
    entry.provinceText = text;
}

// Rows with two faults fix the order of the rules: call before name, name before street, source
// file before province. A new rule needs such a row for its place in the order, and its question
// count must agree with that place.
const ValidationCase kValidationCases[] = {
    {"all filled", [](ContestEntry&) {}, std::nullopt, 1},
    {"blanks around the marked fields pass",
     [](ContestEntry& e) {
         // Blanks around a value do no harm, while a field of nothing but blanks counts as empty,
         // as the next rows show.
         e.callSign = " QQ1AAA ";
         e.fullName = " Jan ";
         e.street = "  1 ";
     },
     std::nullopt, 1},
    {"call of blanks", [](ContestEntry& e) { e.callSign = "   "; }, kNoCall, 0},
    {"name of blanks", [](ContestEntry& e) { e.fullName = " "; }, kNoName, 0},
    {"street of blanks", [](ContestEntry& e) { e.street = "  "; }, kNoStreet, 0},
    {"multi with operators of blanks",
     [](ContestEntry& e) {
         // Operators are demanded of a multi entry only; the same blanks in a single entry pass.
         e.operatorClass = OperatorClass::Multi;
         e.operators = "   ";
     },
     kNoOperators, 0},
    {"single with operators of blanks", [](ContestEntry& e) { e.operators = "  "; }, std::nullopt, 1},
    {"province shown, an item", [](ContestEntry& e) { setProvince(e, "R - Mazowieckie"); }, std::nullopt, 1},
    {"province shown, a letter of none", [](ContestEntry& e) { setProvince(e, "Z - Nowhere"); }, kNoProvince,
     1},
    {"province shown, empty", [](ContestEntry& e) { setProvince(e, ""); }, kNoProvince, 1},
    {"province hidden, any text", [](ContestEntry& e) { e.provinceText = "Z - Nowhere"; }, std::nullopt, 1},
    {"source rule before province rule",
     [](ContestEntry& e) {
         // Both the province and the file are wrong here, and the file has to be reported. That is
         // also why the rows for a bad province alone expect one question: the file was found
         // first.
         setProvince(e, "");
         e.sourcePath = "/logs/absent.txt";
     },
     EntryProblem{"File \"/logs/absent.txt\" not exist!", "Error", ProblemPresentation::ErrorDialog,
                  EntryRule::SourceExists, "/logs/absent.txt"},
     1},
    {"optional fields empty",
     [](ContestEntry& e) { e.claimedScore = e.email = e.city = e.country = e.operators = ""; }, std::nullopt,
     1},
    {"empty call", [](ContestEntry& e) { e.callSign.clear(); }, kNoCall, 0},
    {"a call that is no call sign wins over an empty name",
     [](ContestEntry& e) {
         // The blank inside makes this a call that is given but not valid, so the answer is
         // kBadCall and not kNoCall, and it comes before the missing name.
         e.callSign = "DL1 ABC";
         e.fullName.clear();
     },
     kBadCall, 0},
    {"empty call wins over empty source",
     [](ContestEntry& e) {
         e.callSign.clear();
         e.sourcePath.clear();
     },
     kNoCall, 0},
    {"empty name",
     [](ContestEntry& e) {
         // Name and street are both missing; only the first of them is reported.
         e.fullName.clear();
         e.street.clear();
     },
     kNoName, 0},
    {"empty street", [](ContestEntry& e) { e.street.clear(); }, kNoStreet, 0},
    {"multi without operators", [](ContestEntry& e) { e.operatorClass = OperatorClass::Multi; }, kNoOperators,
     0},
    {"multi with operators",
     [](ContestEntry& e) {
         e.operatorClass = OperatorClass::Multi;
         e.operators = "QQ1AAA QQ2BBB";
     },
     std::nullopt, 1},
    {"three with two bands",
     [](ContestEntry& e) {
         e.bandScope = BandScope::ThreeBands;
         e.bands = {B::Band80m, B::Band40m};
     },
     kNotThree, 0},
    {"three with four bands, low power",
     [](ContestEntry& e) {
         // Four bands fail just as two do: the count must be exactly three, not at least three.
         e.bandScope = BandScope::ThreeBands;
         e.power = PowerClass::Low;
         e.bands = {B::Band80m, B::Band40m, B::Band20m, B::Band10m};
     },
     kNotThree, 0},
    {"three with three",
     [](ContestEntry& e) {
         e.bandScope = BandScope::ThreeBands;
         e.bands = {B::Band160m, B::Band40m, B::Band10m};
     },
     std::nullopt, 1},
    {"three counted under RTTY and checklog",
     [](ContestEntry& e) {
         // No band is ticked, so the count is 0 and still refused, although the category of an
         // RTTY entry or a check log names no bands at all.
         e.bandScope = BandScope::ThreeBands;
         e.mode = ModeChoice::RTTY;
         e.checkLog = true;
     },
     kNotThree, 0},
    {"single with none", [](ContestEntry& e) { e.bandScope = BandScope::SingleBand; }, kNotOne, 0},
    {"single with two",
     [](ContestEntry& e) {
         e.bandScope = BandScope::SingleBand;
         e.bands = {B::Band20m, B::Band15m};
     },
     kNotOne, 0},
    {"single with one",
     [](ContestEntry& e) {
         e.bandScope = BandScope::SingleBand;
         e.bands = {B::Band20m};
     },
     std::nullopt, 1},
    {"all ignores the boxes",
     [](ContestEntry& e) {
         // Two ticked bands would fail both the three-band and the single-band rule; under the
         // default scope of all bands they are not counted.
         e.bands = {B::Band20m, B::Band15m};
     },
     std::nullopt, 1},
    {"empty source", [](ContestEntry& e) { e.sourcePath.clear(); }, kNoSource, 0},
    {"missing source", [](ContestEntry& e) { e.sourcePath = "/logs/Missing \"log\".txt"; },
     EntryProblem{"File \"/logs/Missing \"log\".txt\" not exist!", "Error", ProblemPresentation::ErrorDialog,
                  EntryRule::SourceExists, "/logs/Missing \"log\".txt"},
     1},
};

TEST(ValidateEntry, RulesInOrder) {
    for (const ValidationCase& c : kValidationCases) {
        SCOPED_TRACE(c.tag);
        ContestEntry entry = validEntry();
        c.change(entry);
        int questions = 0;
        // Knows a single existing path, the one validEntry sets, and checks that the entry's path
        // arrives unchanged, quotes included.
        const auto fileExists = [&](const std::string& path) {
            ++questions;
            EXPECT_EQ(path, entry.sourcePath);
            return path == "/logs/spdx.txt";
        };
        EXPECT_EQ(validateEntry(entry, fileExists), c.expected);
        EXPECT_EQ(questions, c.existenceQuestions);
    }
}

// The own call sign goes into the CALLSIGN line, into every QSO line's fixed field and into
// the log's file name: a blank splits the QSO line, a longer call runs into the report
// sent, and a dot or a letter beyond A to Z names an odd file.
TEST(ValidateEntry, CallSignRule) {
    struct Case {
        const char* call;
        bool valid;
    };
    // Besides the length, a call needs both letters and digits: "ABCDEF" and "12345" are long
    // enough and fail all the same. Lower case is accepted.
    const Case cases[] = {
        {"SP5ABC", true},    {"sp5abc", true},          {"SP/DL1ABC", true},    {"DL1ABC/P", true},
        {"3Z0X", true},      {"SP/DL1ABCD/MM", true}, // 13 characters
        {"  SP5ABC ", true}, {"DL1 ABC", false},        {".", false},           {"AB", false},
        {" AB ", false}, // the blanks around it do not count
        {"ABCDEF", false},   {"12345", false},          {"SO9\xA5\x8F", false}, // SO9ĄŹ in Windows-1250
        {"SP5-ABC", false},  {"SP/DL1ABCDE/MM", false},                         // 14 characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        ContestEntry entry = validEntry();
        entry.callSign = c.call;
        int questions = 0;
        // Agrees to every path, so that only the call sign can make the entry fail.
        const auto fileExists = [&](const std::string&) {
            ++questions;
            return true;
        };
        // The explicit optional gives both branches a common type; std::nullopt and a bare
        // EntryProblem have none.
        EXPECT_EQ(validateEntry(entry, fileExists), c.valid ? std::nullopt : std::optional(kBadCall));
        EXPECT_EQ(questions, c.valid ? 1 : 0);
        // Takes the raw text of the row, blanks included, so isCallSign must ignore the outer
        // blanks itself and not rely on validateEntry.
        EXPECT_EQ(isCallSign(c.call), c.valid);
    }
}

struct CategoryCase {
    const char* tag;
    void (*change)(ContestEntry&);
    const char* expected;
};

// The rows follow the order of decision: a check log first, then RTTY, then multi, and only then
// the band scope with mode and power. RTTY gives A or B to foreign stations and D or D1 to home
// ones, single or multi.
const CategoryCase kCategoryCases[] = {
    {"checklog wins over RTTY and multi",
     [](ContestEntry& e) {
         e.checkLog = true;
         e.mode = ModeChoice::RTTY;
         e.operatorClass = OperatorClass::Multi;
     },
     "CHECKLOG"},
    {"RTTY foreign single", [](ContestEntry& e) { e.mode = ModeChoice::RTTY; }, "A"},
    {"RTTY foreign multi",
     [](ContestEntry& e) {
         e.mode = ModeChoice::RTTY;
         e.operatorClass = OperatorClass::Multi;
     },
     "B"},
    {"RTTY SP single",
     [](ContestEntry& e) {
         e.mode = ModeChoice::RTTY;
         e.callSign = "SP5AAA";
     },
     "D"},
    {"RTTY SN multi",
     [](ContestEntry& e) {
         e.mode = ModeChoice::RTTY;
         e.callSign = "SN0A";
         e.operatorClass = OperatorClass::Multi;
     },
     "D1"},
    {"RTTY 3Z",
     [](ContestEntry& e) {
         e.mode = ModeChoice::RTTY;
         e.callSign = "3Z9X";
     },
     "D"},
    {"RTTY SO",
     [](ContestEntry& e) {
         e.mode = ModeChoice::RTTY;
         e.callSign = "SO1X";
     },
     "D"},
    {"RTTY HF",
     [](ContestEntry& e) {
         e.mode = ModeChoice::RTTY;
         e.callSign = "HF0X";
     },
     "D"},
    {"RTTY SQ is home",
     [](ContestEntry& e) {
         e.mode = ModeChoice::RTTY;
         e.callSign = "SQ9ABC";
     },
     "D"},
    {"RTTY SR is home",
     [](ContestEntry& e) {
         e.mode = ModeChoice::RTTY;
         e.operatorClass = OperatorClass::Multi;
         e.callSign = "SR5XYZ";
     },
     "D1"},
    {"RTTY home call after blanks",
     [](ContestEntry& e) {
         e.mode = ModeChoice::RTTY;
         e.callSign = "  SP5ABC";
     },
     "D"},
    {"RTTY foreign call with SP after the slash",
     [](ContestEntry& e) {
         // A home prefix counts only at the start of the call, so the part after the slash does
         // not make this a home station.
         e.mode = ModeChoice::RTTY;
         e.callSign = "DL/SP5ABC";
     },
     "A"},
    {"RTTY lower-case sp is foreign",
     [](ContestEntry& e) {
         // Validation accepts lower case but the home test does not: this call gives A where
         // "SP5A" would give D.
         e.mode = ModeChoice::RTTY;
         e.callSign = "sp5a";
     },
     "A"},
    {"RTTY one-character call",
     [](ContestEntry& e) {
         // Shorter than any home prefix, so the comparison must cope with a missing second
         // character and call the station foreign.
         e.mode = ModeChoice::RTTY;
         e.callSign = "S";
     },
     "A"},
    {"multi mixed three bands",
     [](ContestEntry& e) {
         e.operatorClass = OperatorClass::Multi;
         e.bandScope = BandScope::ThreeBands;
     },
     "MO AB MIXED"},
    {"multi CW",
     [](ContestEntry& e) {
         // The text of a multi entry is fixed; neither the mode nor the band scope shows in it.
         // firstCategoryConflict is what tells of such ignored choices.
         e.operatorClass = OperatorClass::Multi;
         e.mode = ModeChoice::CW;
     },
     "MO AB MIXED"},
    {"mixed high", [](ContestEntry&) {}, "SO AB MIXED HP"},
    {"mixed low", [](ContestEntry& e) { e.power = PowerClass::Low; }, "SO AB MIXED LP"},
    {"mixed QRP", [](ContestEntry& e) { e.power = PowerClass::QRP; }, "SO AB MIXED QRP"},
    {"CW high", [](ContestEntry& e) { e.mode = ModeChoice::CW; }, "SO AB CW HP"},
    {"CW low",
     [](ContestEntry& e) {
         e.mode = ModeChoice::CW;
         e.power = PowerClass::Low;
     },
     "SO AB CW LP"},
    {"CW QRP has none",
     [](ContestEntry& e) {
         // An empty text stands for a combination without a category; firstCategoryConflict
         // reports the same choice as NoCategory.
         e.mode = ModeChoice::CW;
         e.power = PowerClass::QRP;
     },
     ""},
    {"phone high", [](ContestEntry& e) { e.mode = ModeChoice::Phone; }, "SO AB PHONE HP"},
    {"phone low",
     [](ContestEntry& e) {
         e.mode = ModeChoice::Phone;
         e.power = PowerClass::Low;
     },
     "SO AB PHONE LP"},
    {"phone QRP has none",
     [](ContestEntry& e) {
         e.mode = ModeChoice::Phone;
         e.power = PowerClass::QRP;
     },
     ""},
    {"all bands ignores boxes", [](ContestEntry& e) { e.bands = {B::Band20m}; }, "SO AB MIXED HP"},
    {"three in band order",
     [](ContestEntry& e) {
         e.bandScope = BandScope::ThreeBands;
         // Given out of order on purpose: the text must follow the order of kContestBands, from
         // 160M to 10M, and not that of the ticking.
         e.bands = {B::Band10m, B::Band160m, B::Band40m};
     },
     "SO TB 160M 40M 10M MIXED"},
    {"three under phone still mixed",
     [](ContestEntry& e) {
         // Three bands exist only as MIXED, so the phone choice is dropped from the text, and
         // firstCategoryConflict reports it as ThreeBandsWithCwOrPhone.
         e.bandScope = BandScope::ThreeBands;
         e.mode = ModeChoice::Phone;
         e.bands = {B::Band80m, B::Band20m, B::Band15m};
     },
     "SO TB 80M 20M 15M MIXED"},
    {"single phone",
     [](ContestEntry& e) {
         e.bandScope = BandScope::SingleBand;
         e.mode = ModeChoice::Phone;
         e.bands = {B::Band20m};
     },
     "SO 20M PHONE"},
    {"single CW",
     [](ContestEntry& e) {
         e.bandScope = BandScope::SingleBand;
         e.mode = ModeChoice::CW;
         e.bands = {B::Band160m};
     },
     "SO 160M CW"},
    {"single mixed keeps trailing blank",
     [](ContestEntry& e) {
         // Mixed adds no mode word after a single band, so the text ends with the blank that
         // belongs to the band's piece: "SO " and "20M ".
         e.bandScope = BandScope::SingleBand;
         e.bands = {B::Band20m};
     },
     "SO 20M "},
};

// What the province selector may hold, in Windows-1250 and either case, and the letter
// that every QSO line then carries.
TEST(ProvinceLetterOf, ItemsLettersAndNames) {
    struct Case {
        const char* text;
        std::optional<char> letter;
    };
    // An item, its letter alone or its name alone will do, but letter and name must belong
    // together: "R - Lubuskie" gives none. Nor are Polish letters folded, so "Lodzkie" fails. Some
    // literals are split after the hex escapes because the d of "dzkie" is a hex digit and would
    // be read as part of the escape.
    const Case cases[] = {
        {"B - Lubuskie", 'B'},
        {"R - Mazowieckie", 'R'},
        {"  r - mazowieckie  ", 'R'},
        {"Mazowieckie", 'R'},
        {"MAZOWIECKIE", 'R'},
        {"r", 'R'},
        {" m ", 'M'},
        {"\xA3\xF3"
         "dzkie",
         'C'}, // Łódzkie
        {"\xB3\xF3"
         "dzkie",
         'C'}, // łódzkie
        {"\xA3\xD3"
         "DZKIE",
         'C'},                             // ŁÓDZKIE
        {"S - \x9Cwi\xEAtokrzyskie", 'S'}, // s - świętokrzyskie
        {"Warm.-Mazurskie", 'J'},
        {"z - zach.-pomorskie", 'Z'},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"Z - Nowhere", std::nullopt},
        {"A", std::nullopt},
        {"Mazowsze", std::nullopt},
        {"R-Mazowieckie", std::nullopt},
        {"R - Lubuskie", std::nullopt},
        {"Lodzkie", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(provinceLetterOf(c.text), c.letter);
    }
}

TEST(IsHomeCallSign, PolishPrefixesOnly) {
    for (const char* home :
         {"SN1A", "SO9ABC", "SP5ABC", "SQ9ABC", "SR5XYZ", "3Z6X", "HF0X", " SP5ABC", "SP/DL1ABC"})
        EXPECT_TRUE(isHomeCallSign(home)) << home;
    // "SS5A", "3A2B" and "HG5A" share only their first character with a home prefix, so both
    // characters have to be compared.
    for (const char* foreign : {"", "S", "SS5A", "DL/SP5ABC", "sp5abc", "3A2B", "HG5A", "QQ1AAA"})
        EXPECT_FALSE(isHomeCallSign(foreign)) << foreign;
}

TEST(CategoryText, Table) {
    for (const CategoryCase& c : kCategoryCases) {
        SCOPED_TRACE(c.tag);
        // The entry goes to categoryText without validation, so rows may hold what validateEntry
        // would refuse, such as a one-character call or three bands with none ticked.
        ContestEntry entry = validEntry();
        c.change(entry);
        EXPECT_EQ(categoryText(entry), c.expected);
    }
}

TEST(FirstCategoryConflict, FirstInOrderAndNoneForGreyedOutChoices) {
    using C = CategoryConflict;
    using M = ModeChoice;
    using S = BandScope;
    struct Case {
        const char* tag;
        // The defaults describe a single, mixed, high-power entry on all bands, which has no
        // conflict. A row names only what differs, and one without expected must give none.
        OperatorClass operatorClass = OperatorClass::Single;
        ModeChoice mode = M::Mixed;
        BandScope scope = S::AllBands;
        PowerClass power = PowerClass::High;
        bool checkLog = false;
        std::optional<CategoryConflict> expected;
    };
    // Several rows break more than one rule to fix which is reported. The first has a mode and a
    // scope that multi ignores, and the mode wins. A check log silences NoCategory but not the
    // multi conflict. QRP passes wherever the category text names no power, as with a single band
    // or multi.
    const Case cases[] = {
        {.tag = "multi CW three bands: the mode first",
         .operatorClass = OperatorClass::Multi,
         .mode = M::CW,
         .scope = S::ThreeBands,
         .expected = C::MultiWithCwOrPhone},
        {.tag = "multi phone, even as a check log",
         .operatorClass = OperatorClass::Multi,
         .mode = M::Phone,
         .checkLog = true,
         .expected = C::MultiWithCwOrPhone},
        {.tag = "multi RTTY single band: multi before RTTY",
         .operatorClass = OperatorClass::Multi,
         .mode = M::RTTY,
         .scope = S::SingleBand,
         .expected = C::BandScopeWithMulti},
        {.tag = "RTTY three bands",
         .mode = M::RTTY,
         .scope = S::ThreeBands,
         .expected = C::BandScopeWithRtty},
        {.tag = "phone three bands",
         .mode = M::Phone,
         .scope = S::ThreeBands,
         .expected = C::ThreeBandsWithCwOrPhone},
        {.tag = "CW QRP all bands", .mode = M::CW, .power = PowerClass::QRP, .expected = C::NoCategory},
        {.tag = "phone QRP all bands as a check log",
         .mode = M::Phone,
         .power = PowerClass::QRP,
         .checkLog = true},
        {.tag = "phone QRP single band", .mode = M::Phone, .scope = S::SingleBand, .power = PowerClass::QRP},
        {.tag = "mixed QRP three bands", .scope = S::ThreeBands, .power = PowerClass::QRP},
        {.tag = "multi mixed QRP", .operatorClass = OperatorClass::Multi, .power = PowerClass::QRP},
        {.tag = "multi RTTY", .operatorClass = OperatorClass::Multi, .mode = M::RTTY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        ContestEntry entry = validEntry();
        // The ticked bands stay empty even for three bands: conflicts are judged from the scope
        // alone, and counting the bands is left to validateEntry.
        entry.operatorClass = c.operatorClass;
        entry.mode = c.mode;
        entry.bandScope = c.scope;
        entry.power = c.power;
        entry.checkLog = c.checkLog;
        EXPECT_EQ(firstCategoryConflict(entry), c.expected);
    }
}

} // namespace
} // namespace quenlo
