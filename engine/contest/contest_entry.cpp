#include "contest/contest_entry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace quenlo {
namespace {

// The prefixes allocated to Poland, compared with the call sign's first two characters: one
// list for the province selector and the RTTY home categories, so that a station is home
// for both or for neither.
constexpr std::array<std::string_view, 7> kHomePrefixes = {"SN", "SO", "SP", "SQ", "SR", "3Z", "HF"};

struct Province {
    char letter;
    std::string_view name; // Windows-1250
};

// The sixteen provinces as the selector lists them ("B - Lubuskie"), in Windows-1250.
constexpr std::array<Province, kProvinceCount> kProvinces = {{
    {'B', "Lubuskie"},
    {'C', "\xA3\xF3"
          "dzkie"},              // Łódzkie
    {'D', "Dolno\x9Cl\xB9skie"}, // Dolnośląskie
    {'F', "Pomorskie"},
    {'G', "\x8Cl\xB9skie"}, // Śląskie
    {'J', "Warm.-Mazurskie"},
    {'K', "Podkarpackie"},
    {'L', "Lubelskie"},
    {'M', "Ma\xB3opolskie"}, // Małopolskie
    {'O', "Podlaskie"},
    {'P', "Kujaw.-Pomorskie"},
    {'R', "Mazowieckie"},
    {'S', "\x8Cwi\xEAtokrzyskie"}, // Świętokrzyskie
    {'U', "Opolskie"},
    {'W', "Wielkopolskie"},
    {'Z', "Zach.-Pomorskie"},
}};

// Windows-1250 in lower case: ASCII, and the letters of the code page whose two cases it holds.
char foldCase(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
        return static_cast<char>(byte + 0x20);
    switch (byte) {
    case 0x8A:
    case 0x8C:
    case 0x8D:
    case 0x8E:
    case 0x8F: // Š Ś Ť Ž Ź
        return static_cast<char>(byte + 0x10);
    case 0xA3: // Ł
        return '\xB3';
    case 0xA5: // Ą
        return '\xB9';
    case 0xAA: // Ş
        return '\xBA';
    case 0xAF: // Ż
        return '\xBF';
    case 0xBC: // Ľ
        return '\xBE';
    default:
        return c;
    }
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldCase(a[i]) != foldCase(b[i]))
            return false;
    }
    return true;
}

bool isBlankText(std::string_view text) {
    return trimBlanks(text).empty();
}

EntryProblem systemBox(EntryRule rule, std::string message) {
    return {std::move(message), "Error", ProblemPresentation::SystemBox, rule, {}};
}

EntryProblem errorDialog(EntryRule rule, std::string message, std::string quoted = {}) {
    return {std::move(message), "Error", ProblemPresentation::ErrorDialog, rule, std::move(quoted)};
}

} // namespace

std::optional<EntryProblem> validateEntry(const ContestEntry& entry, const FileExistsTest& fileExists) {
    // A text of blanks is as good as none: it would send a log without the value.
    if (isBlankText(entry.callSign))
        return systemBox(EntryRule::CallSignGiven,
                         "Please insert used call!\nAll marked fields must be completed!");
    if (!isCallSign(entry.callSign))
        return systemBox(EntryRule::CallSignValid,
                         "Please insert a valid call!\nA call sign has 3 to 13 letters, digits and \"/\".");
    if (isBlankText(entry.fullName))
        return systemBox(EntryRule::NameGiven,
                         "Please insert your full name!\nAll marked fields must be completed!");
    if (isBlankText(entry.street))
        return systemBox(EntryRule::StreetGiven,
                         "Please insert your address!\nAll marked fields must be completed!");
    if (entry.operatorClass == OperatorClass::Multi && isBlankText(entry.operators))
        return errorDialog(EntryRule::OperatorsGiven, "Calls of all operators are required!");
    // English whatever the power: the rest of the messages are English too.
    if (entry.bandScope == BandScope::ThreeBands && entry.bands.count() != 3)
        return systemBox(EntryRule::ThreeBands, "Exactly tree bands must be set!");
    if (entry.bandScope == BandScope::SingleBand && entry.bands.count() != 1)
        return systemBox(EntryRule::OneBand, "Exactly one band must be set!");
    if (entry.sourcePath.empty())
        return errorDialog(EntryRule::SourceGiven, "No source file!");
    if (!fileExists(entry.sourcePath))
        return errorDialog(EntryRule::SourceExists, "File \"" + entry.sourcePath + "\" not exist!",
                           entry.sourcePath);
    // Every QSO line carries the province's letter; a letter of no province scores nothing.
    if (entry.provinceShown && !provinceLetterOf(entry.provinceText))
        return systemBox(EntryRule::ProvinceChosen, "Please choose your province!");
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
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (static_cast<unsigned char>(c) >= 32 && c != 127) {
            line += c;
        }
    }
    return line;
}

bool isCallSign(std::string_view text) {
    text = trimBlanks(text);
    if (text.size() < kCallSignMinLength || text.size() > kCallSignMaxLength)
        return false;
    if (!std::all_of(text.begin(), text.end(), isCallSignCharacter))
        return false;
    return std::any_of(text.begin(), text.end(), isCallSignLetter) &&
           std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isHomePrefix(char first, char second) noexcept {
    // By the first character, a bit for each second character ('0' to 'Z') a home prefix
    // goes on with: the tally and the check ask for every QSO of a listing.
    static constexpr std::array<std::uint64_t, 256> kSecondsAfter = [] {
        std::array<std::uint64_t, 256> seconds{};
        for (const std::string_view prefix : kHomePrefixes)
            seconds[static_cast<unsigned char>(prefix[0])] |= std::uint64_t{1} << (prefix[1] - '0');
        return seconds;
    }();
    const auto bit = static_cast<unsigned>(static_cast<unsigned char>(second) - '0');
    return bit < 64 && (kSecondsAfter[static_cast<unsigned char>(first)] >> bit & 1u) != 0;
}

bool isHomeCallSign(std::string_view callSign) {
    const std::string_view start = trimBlanks(callSign).substr(0, 2);
    return start.size() == 2 && isHomePrefix(start[0], start[1]);
}

std::optional<char> provinceLetterOf(std::string_view text) {
    text = trimBlanks(text);
    for (const Province& province : kProvinces) {
        const bool letterAlone = text.size() == 1 && foldCase(text[0]) == foldCase(province.letter);
        const bool nameAlone = equalIgnoringCase(text, province.name);
        const bool wholeItem = text.size() == province.name.size() + 4 &&
                               foldCase(text[0]) == foldCase(province.letter) && text.substr(1, 3) == " - " &&
                               equalIgnoringCase(text.substr(4), province.name);
        if (letterAlone || nameAlone || wholeItem)
            return province.letter;
    }
    return std::nullopt;
}

} // namespace quenlo
