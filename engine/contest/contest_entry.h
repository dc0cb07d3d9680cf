#pragma once

#include "contest/contest_bands.h"

#include <bitset>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlo {

enum class OperatorClass { Single, Multi };
enum class ModeChoice { RTTY, Mixed, CW, Phone };
enum class BandScope { AllBands, ThreeBands, SingleBand };
enum class PowerClass { High, Low, QRP };

class BandSet {
public:
    BandSet() = default;
    BandSet(std::initializer_list<ContestBand> bands) {
        for (ContestBand b : bands)
            insert(b);
    }
    void insert(ContestBand b) { m_bits.set(static_cast<std::size_t>(b)); }
    void erase(ContestBand b) { m_bits.reset(static_cast<std::size_t>(b)); }
    [[nodiscard]] bool contains(ContestBand b) const { return m_bits.test(static_cast<std::size_t>(b)); }
    [[nodiscard]] std::size_t count() const { return m_bits.count(); }
    friend bool operator==(const BandSet&, const BandSet&) = default;

private:
    std::bitset<kBandCount> m_bits;
};

// Everything the operator declares for one conversion. Texts are byte strings in the
// operator's 8-bit code page (Windows-1250 for the program's own Polish texts); nothing
// here trims or folds case.
struct ContestEntry {
    std::string callSign;
    std::string claimedScore;
    std::string fullName;
    std::string email;
    std::string street;
    std::string city;
    std::string country;
    std::string operators; // blank-separated, as typed; never split
    std::vector<std::string> soapboxLines;
    std::string sourcePath;
    // The call sign as the platform encodes file names; the output file is named after it.
    // Empty: named after the bytes of `callSign`.
    std::string fileNameCallSign;
    OperatorClass operatorClass = OperatorClass::Single;
    bool checkLog = false;
    ModeChoice mode = ModeChoice::Mixed;
    BandScope bandScope = BandScope::AllBands;
    PowerClass power = PowerClass::High;
    BandSet bands;
    bool provinceShown = false;
    std::string provinceText;
};

enum class ProblemPresentation {
    SystemBox,   // the system message box: caption, message, error icon, OK
    ErrorDialog, // the standard error dialog: title "Error", error icon, message, OK
};

// The rules of validateEntry, in the order it tests them.
enum class EntryRule {
    CallSignGiven,  // a call sign, not blanks
    CallSignValid,  // isCallSign
    NameGiven,      // a full name, not blanks
    StreetGiven,    // a street, not blanks
    OperatorsGiven, // a multi-operator entry's operators, not blanks
    ThreeBands,     // exactly three bands marked for a three-band entry
    OneBand,        // exactly one band marked for a single-band entry
    SourceGiven,    // a source path
    SourceExists,   // a source that exists: the one rule that quotes a value, the path
    ProvinceChosen, // a province the shown selector holds
};

// The first rule of validateEntry that an entry breaks: the rule, with the value it quotes,
// for saying it in any language, and its English words.
struct EntryProblem {
    std::string message; // may hold '\n', shown as a line break
    std::string caption;
    ProblemPresentation presentation = ProblemPresentation::SystemBox;
    EntryRule rule = EntryRule::CallSignGiven;
    std::string quoted; // SourceExists: the source path as the entry holds it; else empty
    friend bool operator==(const EntryProblem&, const EntryProblem&) = default;
};

using FileExistsTest = std::function<bool(const std::string& path)>;

// Checks the entry against the nine rules in their fixed order and returns the first one
// that fails, or nothing when all hold. A call sign, name, street or (multi) operators text
// of blanks fails as an empty one does; a call sign that is there but is none (isCallSign)
// fails the first rule with a message of its own. `fileExists` is asked at most once, with
// `sourcePath` unchanged, and only after the first seven rules have held; the ninth, a
// province the selector must hold while it is shown (provinceLetterOf), comes after it.
// Opens nothing, changes nothing, throws nothing but what `fileExists` throws.
[[nodiscard]] std::optional<EntryProblem> validateEntry(const ContestEntry& entry,
                                                        const FileExistsTest& fileExists);

// An entry text as the engine writes it: each CR and each LF a blank, so that no caller can
// break a line of the file.
[[nodiscard]] std::string lineBreaksAsBlanks(std::string_view text);

// The operator's text as one line of the file: CR LF, CR, LF and TAB become one blank each,
// and every other control character (below 32, and 127) goes. Any encoding whose bytes
// below 128 are ASCII (Windows-1250, UTF-8) passes through otherwise unchanged.
[[nodiscard]] std::string singleLineText(std::string_view text);

// `text` without the blanks (spaces) at its start and end. The call sign is always taken so:
// in the CALLSIGN line, the QSO lines, the file name and the home-station rule; and so is
// each value the listing check reads from its columns.
[[nodiscard]] constexpr std::string_view trimBlanks(std::string_view text) noexcept {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

inline constexpr std::size_t kCallSignMinLength = 3;
// The QSO line's field for the own call sign keeps at least one blank after the longest.
inline constexpr std::size_t kCallSignMaxLength = 13;

// A letter A to Z (either case, ASCII alone: a byte above 127 is a letter of some code page,
// never one of A to Z), a digit or "/": the characters of a call sign, own or worked.
[[nodiscard]] constexpr bool isCallSignLetter(char c) noexcept {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
[[nodiscard]] constexpr bool isCallSignCharacter(char c) noexcept {
    return isCallSignLetter(c) || (c >= '0' && c <= '9') || c == '/';
}

// An ASCII digit, the only kind a listing or an exchange holds; std::isdigit would ask the
// locale.
[[nodiscard]] constexpr bool isDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

// Whether the text, blanks around it aside, can stand as the own call sign in the log and
// name its file: kCallSignMinLength to kCallSignMaxLength characters, each a letter A to Z
// (either case), a digit or "/", with at least one letter and one digit (SP5ABC,
// SP/DL1ABC, DL1ABC/P, 3Z0X). A blank inside, a dot, a hyphen or a letter outside A to Z
// makes it none: it would split the QSO line or give the log an odd file name.
[[nodiscard]] bool isCallSign(std::string_view text);

// A home station names its province and enters the RTTY home categories: its call sign,
// blanks around it aside, starts with one of Poland's prefixes SN, SO, SP, SQ, SR, 3Z or HF
// (so SP/DL1ABC is home, DL/SP5ABC is not).
[[nodiscard]] bool isHomeCallSign(std::string_view callSign);
// The same for the first two characters of a call, as they stand (case counts).
[[nodiscard]] bool isHomePrefix(char first, char second) noexcept;

inline constexpr std::size_t kProvinceCount = 16;

// The upper-case letter of the province that a selector text names, or nothing. The text,
// blanks around it aside and in either case (Windows-1250), is one of the sixteen items
// ("R - Mazowieckie"), a province letter alone ("r") or an item's name part ("mazowieckie").
[[nodiscard]] std::optional<char> provinceLetterOf(std::string_view text);

} // namespace quenlo
