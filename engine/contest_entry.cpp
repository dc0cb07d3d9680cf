/*
 * Checks an entry before its conversion and derives the category text and one-line forms of free
 * text from it. validateEntry stops at the first problem, so its order of tests decides which
 * message appears. categoryText relies on the band counts tested there, since it writes whatever
 * bands are set. No state is kept between calls.
 */
#include "contest_entry.h"

#include <array>
#include <string_view>

namespace quenlo {
namespace {

// Indexed by the numeric value of ContestBand, so the order must follow that enum. Each piece
// carries its closing blank, so pieces join without separators.
constexpr std::array<std::string_view, kBandCount> kBandPieces = {"160M ", "80M ", "40M ",
                                                                  "20M ",  "15M ", "10M "};

// Each list is compared with the call sign's first two characters. Home stations name their
// province; the RTTY home categories take a list without "SQ".
constexpr std::array<std::string_view, 6> kHomePrefixes = {"SP", "SQ", "SO", "3Z", "SN", "HF"};
constexpr std::array<std::string_view, 5> kRttyHomePrefixes = {"SP", "SN", "3Z", "SO", "HF"};

EntryProblem systemBox(std::string message, std::string caption = "Error") {
    return {std::move(message), std::move(caption), ProblemPresentation::SystemBox};
}

EntryProblem errorDialog(std::string message) {
    return {std::move(message), "Error", ProblemPresentation::ErrorDialog};
}

// Pieces come in table order: 80, 40 and 20 m give "80M 40M 20M ", and an empty set gives an empty
// string.
std::string bandPieces(const BandSet& bands) {
    std::string pieces;
    for (std::size_t i = 0; i < kBandCount; ++i) {
        if (bands.contains(static_cast<ContestBand>(i)))
            pieces += kBandPieces[i];
    }
    return pieces;
}

template <std::size_t N>
bool startsWithOneOf(std::string_view callSign, const std::array<std::string_view, N>& prefixes) {
    // substr stops at the end of a shorter call sign, so one character or none matches no prefix.
    // Case counts: "sp" is not "SP".
    const std::string_view start = callSign.substr(0, 2);
    for (std::string_view prefix : prefixes) {
        if (start == prefix)
            return true;
    }
    return false;
}

// QRP has a category only with MIXED; with CW or PHONE the result is empty, and categoryText
// returns it as it is.
std::string singleOpAllBands(ModeChoice mode, PowerClass power) {
    const char* powerPiece = power == PowerClass::High ? "HP" : power == PowerClass::Low ? "LP" : "QRP";
    switch (mode) {
    case ModeChoice::Mixed:
        return std::string("SO AB MIXED ") + powerPiece;
    case ModeChoice::CW:
        return power == PowerClass::QRP ? "" : std::string("SO AB CW ") + powerPiece;
    case ModeChoice::Phone:
        return power == PowerClass::QRP ? "" : std::string("SO AB PHONE ") + powerPiece;
    // categoryText settles RTTY before it calls here.
    case ModeChoice::RTTY:
        break;
    }
    return {};
}

} // namespace

std::optional<EntryProblem> validateEntry(const ContestEntry& entry, const FileExistsTest& fileExists) {
    if (entry.callSign.empty())
        return systemBox("Please insert used call!\nAll marked fields must be completed!");
    if (entry.fullName.empty())
        return systemBox("Please insert your full name!\nAll marked fields must be completed!");
    if (entry.street.empty())
        return systemBox("Please insert your address!\nAll marked fields must be completed!");
    if (entry.operatorClass == OperatorClass::Multi && entry.operators.empty())
        return errorDialog("Calls of all operators are required!");
    // English whatever the power: the rest of the messages are English too.
    if (entry.bandScope == BandScope::ThreeBands && entry.bands.count() != 3)
        return systemBox("Exactly tree bands must be set!");
    if (entry.bandScope == BandScope::SingleBand && entry.bands.count() != 1)
        return systemBox("Exactly one band must be set!");
    if (entry.sourcePath.empty())
        return errorDialog("No source file!");
    // Comes after the empty test, so the callback never gets an empty path.
    if (!fileExists(entry.sourcePath))
        return errorDialog("File \"" + entry.sourcePath + "\" not exist!");
    return std::nullopt;
}

std::string lineBreaksAsBlanks(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return line;
}

std::string singleLineText(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n' || c == '\t') {
            line += ' ';
            // CR LF makes one blank here, while lineBreaksAsBlanks makes two and so keeps the
            // length.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (static_cast<unsigned char>(c) >= 32 && c != 127) {
            // The cast in the test keeps bytes from 128 up, such as those of UTF-8 letters; as a
            // signed char they would be negative and dropped.
            line += c;
        }
    }
    return line;
}

bool isHomeCallSign(std::string_view callSign) {
    return startsWithOneOf(callSign, kHomePrefixes);
}

std::string categoryText(const ContestEntry& entry) {
    if (entry.checkLog)
        return "CHECKLOG";
    const bool multi = entry.operatorClass == OperatorClass::Multi;
    // Must precede the multi-operator test, because RTTY has its own letters for both classes.
    // Band scope and power play no part.
    if (entry.mode == ModeChoice::RTTY) {
        if (startsWithOneOf(entry.callSign, kRttyHomePrefixes))
            return multi ? "D1" : "D";
        return multi ? "B" : "A";
    }
    if (multi)
        return "MO AB MIXED";
    switch (entry.bandScope) {
    case BandScope::AllBands:
        return singleOpAllBands(entry.mode, entry.power);
    case BandScope::ThreeBands:
        // Mode and power don't change this text: 80, 40 and 20 m give "SO TB 80M 40M 20M MIXED".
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

} // namespace quenlo
