/*
 * Turns the options of a contest entry into the text of its category, and names the first
 * combination of options that is refused. Nothing is kept between calls. The category is settled
 * by the first case that applies, from check log down to band scope, and an empty text means that
 * none fits; the conflict search relies on that as its last test.
 */
#include "log/cabrillo_category.h"

#include "contest/contest_bands.h"
#include "contest/contest_rules.h"

namespace quenlo {
namespace {

// Pieces come in the order of kContestBands, and no blank is put between them or after them.
std::string bandPieces(const BandSet& bands) {
    std::string pieces;
    for (const ContestBandInfo& info : kContestBands) {
        if (bands.contains(info.band))
            pieces += info.categoryPiece;
    }
    return pieces;
}

// An empty result, as for CW with QRP, becomes NoCategory in firstCategoryConflict.
std::string singleOpAllBands(ModeChoice mode, PowerClass power) {
    const char* powerPiece = power == PowerClass::High ? "HP" : power == PowerClass::Low ? "LP" : "QRP";
    switch (mode) {
    case ModeChoice::Mixed:
        return std::string("SO AB MIXED ") + powerPiece;
    case ModeChoice::CW:
        return power == PowerClass::QRP ? "" : std::string("SO AB CW ") + powerPiece;
    case ModeChoice::Phone:
        return power == PowerClass::QRP ? "" : std::string("SO AB PHONE ") + powerPiece;
    case ModeChoice::RTTY:
        break;
    }
    return {};
}

bool isCwOrPhone(ModeChoice mode) {
    return mode == ModeChoice::CW || mode == ModeChoice::Phone;
}

} // namespace

std::string categoryText(const ContestEntry& entry) {
    if (entry.checkLog)
        return "CHECKLOG";
    const bool multi = entry.operatorClass == OperatorClass::Multi;
    // Letters from the rules win over operator class, band scope, mode and power.
    if (const std::string_view letters = ContestRules(entry).categoryLetters(); !letters.empty())
        return std::string(letters);
    if (multi)
        return "MO AB MIXED";
    switch (entry.bandScope) {
    case BandScope::AllBands:
        return singleOpAllBands(entry.mode, entry.power);
    case BandScope::ThreeBands:
        return "SO TB " + bandPieces(entry.bands) + "MIXED";
    case BandScope::SingleBand: {
        const char* modePiece = entry.mode == ModeChoice::CW      ? "CW"
                                : entry.mode == ModeChoice::Phone ? "PHONE"
                                                                  : "";
        return "SO " + bandPieces(entry.bands) + modePiece;
    }
    }
    return {};
}

std::optional<CategoryConflict> firstCategoryConflict(const ContestEntry& entry) {
    const bool multi = entry.operatorClass == OperatorClass::Multi;
    const bool allBands = entry.bandScope == BandScope::AllBands;
    // The order decides what is reported: multi-operator, CW, three bands gives
    // MultiWithCwOrPhone, though the next test would match too.
    if (multi && isCwOrPhone(entry.mode))
        return CategoryConflict::MultiWithCwOrPhone;
    if (!allBands && multi)
        return CategoryConflict::BandScopeWithMulti;
    if (!allBands && entry.mode == ModeChoice::RTTY)
        return CategoryConflict::BandScopeWithRtty;
    if (entry.bandScope == BandScope::ThreeBands && isCwOrPhone(entry.mode))
        return CategoryConflict::ThreeBandsWithCwOrPhone;
    // A check log with CW and QRP passes here, since its text is "CHECKLOG", but the tests above
    // still apply to it.
    if (categoryText(entry).empty())
        return CategoryConflict::NoCategory;
    return std::nullopt;
}

} // namespace quenlo
