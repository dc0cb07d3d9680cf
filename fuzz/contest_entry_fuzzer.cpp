// An arbitrary entry through validateEntry, categoryText and outputPathFor: none of them
// may fail, the existence test is asked only when it should be, and what the category and
// the output path say must fit the entry.
//
// Input: the call sign, name, street, operators and source path, each ended by "\" (a
// doubled "\\" is one backslash); the last bytes choose the options, the bands and the
// existence test's answer.

#include "contest_entry.h"
#include "conversion_run.h"
#include "fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <string>
#include <string_view>

namespace {

using namespace quenlo;
using quenlo::fuzz::check;

bool firstSevenRulesHold(const ContestEntry& e) {
    const std::size_t bands = e.bands.count();
    return !e.callSign.empty() && !e.fullName.empty() && !e.street.empty() &&
           !(e.operatorClass == OperatorClass::Multi && e.operators.empty()) &&
           !(e.bandScope == BandScope::ThreeBands && bands != 3) &&
           !(e.bandScope == BandScope::SingleBand && bands != 1) && !e.sourcePath.empty();
}

// How many band pieces `text` holds, in the fixed band order, each at most once; -1 when
// it holds anything else.
int bandPieceCount(std::string_view text) {
    static constexpr std::array<std::string_view, kBandCount> kPieces = {"160M ", "80M ", "40M ",
                                                                         "20M ",  "15M ", "10M "};
    int count = 0;
    for (std::string_view piece : kPieces) {
        if (text.starts_with(piece)) {
            text.remove_prefix(piece.size());
            ++count;
        }
    }
    return text.empty() ? count : -1;
}

void checkCategory(const ContestEntry& entry, bool accepted) {
    const std::string category = categoryText(entry);
    if (entry.checkLog) {
        check(category == "CHECKLOG", "CheckLog decides alone");
        return;
    }
    if (entry.mode == ModeChoice::RTTY) {
        check(category == "A" || category == "B" || category == "D" || category == "D1",
              "an RTTY category is A, B, D or D1");
        return;
    }
    if (entry.operatorClass == OperatorClass::Multi) {
        check(category == "MO AB MIXED", "a multi-operator entry is MO AB MIXED");
        return;
    }
    std::string_view value = category;
    if (entry.bandScope == BandScope::ThreeBands) {
        check(value.starts_with("SO TB ") && value.ends_with("MIXED"), "three bands: SO TB ... MIXED");
        value = value.substr(6, value.size() - 6 - 5);
        check(bandPieceCount(value) == static_cast<int>(entry.bands.count()), "one piece per band set");
        check(!accepted || bandPieceCount(value) == 3, "an accepted three-band entry lists three bands");
    } else if (entry.bandScope == BandScope::SingleBand) {
        const std::string_view modePiece = entry.mode == ModeChoice::CW      ? "CW"
                                           : entry.mode == ModeChoice::Phone ? "PHONE"
                                                                             : "";
        check(value.starts_with("SO ") && value.ends_with(modePiece), "single band: SO, bands, mode");
        value = value.substr(3, value.size() - 3 - modePiece.size());
        check(bandPieceCount(value) == static_cast<int>(entry.bands.count()), "one piece per band set");
        check(!accepted || bandPieceCount(value) == 1, "an accepted single-band entry lists one band");
    } else {
        check(category.empty() || category.starts_with("SO AB "), "all bands: SO AB ... or nothing");
    }
}

void checkOutputPath(const ContestEntry& entry) {
    const std::string path = outputPathFor(entry.sourcePath, entry.callSign);
    check(path.ends_with(".cbr"), "the output path ends in .cbr");
    check(path.size() >= entry.callSign.size() + 4, "the name keeps every character of the call sign");
    const std::size_t nameStart = path.size() - entry.callSign.size() - 4;
    const std::string_view folder = std::string_view(path).substr(0, nameStart);
    const std::string_view name = std::string_view(path).substr(nameStart, entry.callSign.size());
    const std::string_view source = entry.sourcePath;
    check(source.starts_with(folder), "the folder is a part of the source path");
    if (!folder.empty()) {
        check(folder.back() == '/' || folder.back() == '\\', "the folder ends in a separator");
        check(folder.size() < source.size() &&
                  source.substr(folder.size(), source.size() - folder.size() - 1).find_first_of("/\\") ==
                      std::string_view::npos,
              "the folder ends at the last separator before the last character");
    } else {
        check(source.size() < 2 ||
                  source.substr(0, source.size() - 1).find_first_of("/\\") == std::string_view::npos,
              "no folder only when no separator stands before the last character");
    }
    check(name.find_first_of("/\\ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos,
          "the name has no separator and no upper-case letter");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    ContestEntry entry;
    entry.operatorClass = input.ConsumeBool() ? OperatorClass::Multi : OperatorClass::Single;
    entry.checkLog = input.ConsumeBool();
    entry.mode = static_cast<ModeChoice>(input.ConsumeIntegralInRange<int>(0, 3));
    entry.bandScope = static_cast<BandScope>(input.ConsumeIntegralInRange<int>(0, 2));
    entry.power = static_cast<PowerClass>(input.ConsumeIntegralInRange<int>(0, 2));
    const auto bandBits = input.ConsumeIntegral<std::uint8_t>();
    for (std::size_t i = 0; i < kBandCount; ++i) {
        if (bandBits & (1u << i))
            entry.bands.insert(static_cast<ContestBand>(i));
    }
    const bool exists = input.ConsumeBool();
    entry.callSign = input.ConsumeRandomLengthString(32);
    entry.fullName = input.ConsumeRandomLengthString(8);
    entry.street = input.ConsumeRandomLengthString(8);
    entry.operators = input.ConsumeRandomLengthString(8);
    entry.sourcePath = input.ConsumeRandomLengthString(64);

    int asked = 0;
    const std::optional<EntryProblem> problem = validateEntry(entry, [&](const std::string& path) {
        ++asked;
        check(path == entry.sourcePath, "the existence test gets the source path unchanged");
        return exists;
    });
    const bool expectAsked = firstSevenRulesHold(entry);
    check(asked == (expectAsked ? 1 : 0), "the existence test is asked once, only after rules 1 to 7 held");
    check(problem.has_value() == !(expectAsked && exists), "accepted exactly when every rule holds");
    if (problem) {
        check(!problem->message.empty(), "a problem has a message");
        check(problem->caption == "Error", "every problem is captioned Error");
    }

    checkCategory(entry, !problem);
    checkOutputPath(entry);
    return 0;
}
