// An arbitrary entry through validateEntry, categoryText and outputPathFor: none of them
// may fail, the existence test is asked only when it should be, the problem reported is
// that of the first rule broken (message, caption and presentation exactly), the category
// is the table's value, and the output path fits the entry.
//
// Input: the call sign, name, street, operators, source path and province text, each ended
// by "\" (a doubled "\\" is one backslash); the last bytes choose the options, the bands,
// the existence test's answer and whether the province selector is shown.

#include "contest/contest_bands.h"
#include "contest/contest_entry.h"
#include "fuzz_check.h"
#include "log/cabrillo_category.h"
#include "log/output_path.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace quenlo;
using quenlo::fuzz::check;

// Empty text and text of nothing but blanks count the same, so a field holding three spaces is as
// missing as one never filled in.
bool blank(std::string_view text) {
    return quenlo::fuzz::withoutBlanksAround(text).empty();
}

// The first seven rules in their order, each with the problem it reports, written out from
// the rules themselves rather than from the engine's table.
std::optional<EntryProblem> expectedBeforeTheListing(const ContestEntry& e) {
    using enum ProblemPresentation;
    // Counted once for the two band rules further down; with all bands chosen, the count is not
    // looked at.
    const std::size_t bands = e.bands.count();
    // The order of these tests is part of what is checked, since the first one that fails decides
    // the problem. A call sign of blanks alone breaks this rule and is reported here, before its
    // form is judged.
    if (blank(e.callSign))
        return EntryProblem{"Please insert used call!\nAll marked fields must be completed!",
                            "Error",
                            SystemBox,
                            EntryRule::CallSignGiven,
                            {}};
    if (!quenlo::fuzz::isCallSignByTheRules(e.callSign))
        return EntryProblem{"Please insert a valid call!\nA call sign has 3 to 13 letters, digits and \"/\".",
                            "Error",
                            SystemBox,
                            EntryRule::CallSignValid,
                            {}};
    if (blank(e.fullName))
        return EntryProblem{"Please insert your full name!\nAll marked fields must be completed!",
                            "Error",
                            SystemBox,
                            EntryRule::NameGiven,
                            {}};
    if (blank(e.street))
        return EntryProblem{"Please insert your address!\nAll marked fields must be completed!",
                            "Error",
                            SystemBox,
                            EntryRule::StreetGiven,
                            {}};
    // A single operator may leave the operators empty; only the multi class has to name them.
    if (e.operatorClass == OperatorClass::Multi && blank(e.operators))
        return EntryProblem{
            "Calls of all operators are required!", "Error", ErrorDialog, EntryRule::OperatorsGiven, {}};
    if (e.bandScope == BandScope::ThreeBands && bands != 3)
        return EntryProblem{"Exactly tree bands must be set!", "Error", SystemBox, EntryRule::ThreeBands, {}};
    if (e.bandScope == BandScope::SingleBand && bands != 1)
        return EntryProblem{"Exactly one band must be set!", "Error", SystemBox, EntryRule::OneBand, {}};
    // Tests for empty, not for blank: a path of one space passes here and goes on to the existence
    // test.
    if (e.sourcePath.empty())
        return EntryProblem{"No source file!", "Error", ErrorDialog, EntryRule::SourceGiven, {}};
    return std::nullopt;
}

// All nine: the listing's existence, then the province while the selector is shown.
std::optional<EntryProblem> expectedProblem(const ContestEntry& e, bool exists) {
    using enum ProblemPresentation;
    // A problem from the first seven rules hides the last two, so the value of exists does not
    // matter then.
    if (auto problem = expectedBeforeTheListing(e))
        return problem;
    // The path appears twice, quoted inside the message and by itself as the last member: "a.txt"
    // gives File "a.txt" not exist!
    if (!exists)
        return EntryProblem{"File \"" + e.sourcePath + "\" not exist!", "Error", ErrorDialog,
                            EntryRule::SourceExists, e.sourcePath};
    // A letter of 0 means the text names no province. While the selector is hidden, the text is
    // ignored, whatever it holds.
    if (e.provinceShown && quenlo::fuzz::provinceLetterByTheRules(e.provinceText) == 0)
        return EntryProblem{
            "Please choose your province!", "Error", SystemBox, EntryRule::ProvinceChosen, {}};
    return std::nullopt;
}

// Built on the same function as the expected problem, so the expected number of existence tests
// and the expected report cannot drift apart.
bool firstSevenRulesHold(const ContestEntry& e) {
    return !expectedBeforeTheListing(e);
}

// Poland's prefixes, blanks before the call sign aside.
bool passesRttyHomeTest(std::string_view callSign) {
    callSign = quenlo::fuzz::withoutBlanksAround(callSign);
    if (callSign.size() < 2)
        return false;
    const std::string_view prefix = callSign.substr(0, 2);
    // The comparison is exact, so "SP1ABC" passes and "sp1abc" does not.
    return prefix == "SN" || prefix == "SO" || prefix == "SP" || prefix == "SQ" || prefix == "SR" ||
           prefix == "3Z" || prefix == "HF";
}

std::string bandPieces(const BandSet& bands) {
    std::string pieces;
    // The pieces follow the order of kContestBands, not the order in which bands were chosen, and
    // are joined as they stand.
    for (const ContestBandInfo& info : kContestBands) {
        if (bands.contains(info.band))
            pieces += info.categoryPiece;
    }
    return pieces;
}

// Single operator, all bands: by mode (rows Mixed, CW, Phone) and power (High, Low, QRP).
constexpr std::array<std::array<std::string_view, 3>, 3> kAllBandsCategories = {{
    {"SO AB MIXED HP", "SO AB MIXED LP", "SO AB MIXED QRP"},
    {"SO AB CW HP", "SO AB CW LP", ""},
    {"SO AB PHONE HP", "SO AB PHONE LP", ""},
}};

// The order of the tests settles which option wins: a check log overrides everything, RTTY comes
// before the operator class, and multi comes before the band scope. For example, multi RTTY from
// "SP1ABC" gives "D1", whatever the bands and power.
std::string expectedCategory(const ContestEntry& e) {
    const bool multi = e.operatorClass == OperatorClass::Multi;
    if (e.checkLog)
        return "CHECKLOG";
    if (e.mode == ModeChoice::RTTY) {
        if (passesRttyHomeTest(e.callSign))
            return multi ? "D1" : "D";
        return multi ? "B" : "A";
    }
    if (multi)
        return "MO AB MIXED";
    switch (e.bandScope) {
    case BandScope::AllBands: {
        // RTTY has already returned above, so the last row is left for Phone.
        const std::size_t row = e.mode == ModeChoice::Mixed ? 0 : e.mode == ModeChoice::CW ? 1 : 2;
        // The numeric value of the power is the column, so the enum's order must match the table's
        // columns: CW with value 1 gives "SO AB CW LP".
        return std::string(kAllBandsCategories[row][static_cast<std::size_t>(e.power)]);
    }
    case BandScope::ThreeBands:
        // The chosen mode plays no part here; three bands are "MIXED" even for CW.
        return "SO TB " + bandPieces(e.bands) + "MIXED";
    case BandScope::SingleBand:
        return "SO " + bandPieces(e.bands) +
               (e.mode == ModeChoice::CW      ? "CW"
                : e.mode == ModeChoice::Phone ? "PHONE"
                                              : "");
    }
    // Each case above returns, so only a value outside the three scopes gets here.
    return "no such band scope";
}

void checkOutputPath(const ContestEntry& entry) {
    const std::string path = outputPathFor(entry.sourcePath, entry.callSign);
    const std::string expectedName =
        quenlo::fuzz::outputNameByTheRules(quenlo::fuzz::withoutBlanksAround(entry.callSign));
    check(path.ends_with(expectedName), "the file is named after the call sign by the rules");
    // What precedes the name is the folder. The check above makes the subtraction sound: a path
    // shorter than the name would wrap the unsigned size.
    const std::string_view folder = std::string_view(path).substr(0, path.size() - expectedName.size());
    const std::string_view source = entry.sourcePath;
    check(source.starts_with(folder), "the folder is a part of the source path");
    if (!folder.empty()) {
        check(folder.back() == '/' || folder.back() == '\\', "the folder ends in a separator");
        // The size test comes first because equal sizes would make the unsigned length wrap. For
        // "/a/b.txt" the folder is "/a/" and the text searched is "b.tx". For "/a/b/" it is "b",
        // so a separator in last place does not count.
        check(folder.size() < source.size() &&
                  source.substr(folder.size(), source.size() - folder.size() - 1).find_first_of("/\\") ==
                      std::string_view::npos,
              "the folder ends at the last separator before the last character");
    } else {
        // The size test also keeps an empty path from wrapping size() - 1. A source of "a/"
        // rightly has no folder, as its only separator is the last character.
        check(source.size() < 2 ||
                  source.substr(0, source.size() - 1).find_first_of("/\\") == std::string_view::npos,
              "no folder only when no separator stands before the last character");
    }
}

} // namespace

// The order of the draws fixes what each byte of an input means; moving one changes how every
// saved input is read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    ContestEntry entry;
    quenlo::fuzz::takeCategoryOptions(input, entry);
    // The answer is drawn from the input and handed back by the callback below, so it need not
    // agree with any real file.
    const bool exists = input.ConsumeBool();
    entry.provinceShown = input.ConsumeBool();
    // Longer than the 13 characters a call sign may have, so calls that are too long are tried
    // too.
    entry.callSign = input.ConsumeRandomLengthString(32);
    entry.fullName = input.ConsumeRandomLengthString(8);
    entry.street = input.ConsumeRandomLengthString(8);
    entry.operators = input.ConsumeRandomLengthString(8);
    entry.sourcePath = input.ConsumeRandomLengthString(64);
    entry.provinceText = input.ConsumeRandomLengthString(24);

    int asked = 0;
    // The callback counts its calls through a reference, which lets a missing call and a repeated
    // one both show up afterwards.
    const std::optional<EntryProblem> problem = validateEntry(entry, [&](const std::string& path) {
        ++asked;
        check(path == entry.sourcePath, "the existence test gets the source path unchanged");
        return exists;
    });
    const bool expectAsked = firstSevenRulesHold(entry);
    check(asked == (expectAsked ? 1 : 0), "the existence test is asked once, only after rules 1 to 7 held");
    const std::optional<EntryProblem> expected = expectedProblem(entry, exists);
    // Must come before the comparisons below, which read expected whenever problem is set.
    check(problem.has_value() == expected.has_value(), "accepted exactly when every rule holds");
    if (problem) {
        check(problem->message == expected->message,
              "the first rule that fails is reported, with its message");
        check(problem->caption == expected->caption, "the problem has its rule's caption");
        check(problem->presentation == expected->presentation, "the problem has its rule's presentation");
    }

    // Asked for rejected entries as well, so combinations the rules forbid need a text too:
    // three-band scope with no band chosen gives "SO TB MIXED".
    check(categoryText(entry) == expectedCategory(entry), "the category is the table's value");
    checkOutputPath(entry);
    return 0;
}
