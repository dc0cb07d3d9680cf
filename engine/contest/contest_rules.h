#pragma once

#include "contest/contest_bands.h"
#include "contest/contest_entry.h"

#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quenlo {

// What a worked station's exchange must be.
enum class ExpectedExchange : std::uint8_t {
    ProvinceLetter, // CW/SSB: a home station's province letter
    SerialNumber,   // from any station that is not at home: 1 to 5 digits
    DistrictCode,   // RTTY: a home station's one or two letters
};

// The provinces' letters, in the order of their multiplier bits.
inline constexpr std::string_view kProvinceLetters = "BCDFGJKLMOPRSUWZ";
static_assert(kProvinceLetters.size() == kProvinceCount);

// The multiplier bit of a province letter in either case, or -1 for any other text.
[[nodiscard]] int provinceBitOf(std::string_view exchange);
// The multiplier bit of an RTTY district (one or two letters A-Z, either case), or -1.
[[nodiscard]] int districtBitOf(std::string_view exchange);
// Whether a worked call, in either case, is a home station's: the home prefixes are two
// characters long.
[[nodiscard]] bool isHomeCall(std::string_view call);
// The mode codes "CW", "PH" and "RY" as 0, 1 and 2, the order of their bits wherever a tally
// keeps one per mode code; kNoModeIndex for any other text.
inline constexpr unsigned kModeIndexCount = 3;
inline constexpr unsigned kNoModeIndex = kModeIndexCount;
[[nodiscard]] unsigned modeIndexOf(std::string_view code);

// Which contest an entry is in and what that contest asks of each QSO, decided once per
// entry and handed to everything that reads or writes a QSO: the tally, the check, the QSO
// line and the log's header. The mode RTTY is the RTTY contest; every other mode is the
// CW/SSB contest.
class ContestRules {
public:
    // The rules for `entry`: its contest, and the bands and mode codes its category covers.
    explicit ContestRules(const ContestEntry& entry);

    // The rules of a listing checked without an entry: `mode` chooses the contest (and with it
    // the mode codes), every band and mode code counts as covered, and the RTTY contest's
    // exchange is not judged, since who sends what depends on the station.
    [[nodiscard]] static ContestRules withoutEntry(ModeChoice mode);

    [[nodiscard]] bool isRtty() const { return m_rtty; }
    // Whether the entry's call is a home station's (isHomeCallSign).
    [[nodiscard]] bool isHome() const { return m_home; }
    // Whether the entry's score depends on the country file: a home station's in the CW/SSB
    // contest, and every entry of the RTTY contest.
    [[nodiscard]] bool needsCountryFile() const { return m_rtty || m_home; }
    // The RTTY contest's category letters: A (B for several operators) abroad, D (D1) from
    // home; empty for the CW/SSB contest, whose CATEGORY the Cabrillo words spell.
    [[nodiscard]] std::string_view categoryLetters() const { return m_categoryLetters; }
    // Whether an entry is known: only then are its category's bands and modes, and the RTTY
    // contest's exchanges, judged.
    [[nodiscard]] bool knowsEntry() const { return m_entryKnown; }

    // The header's CONTEST value.
    [[nodiscard]] std::string_view contestName() const;
    // The mode code of every QSO of the RTTY contest; empty for the CW/SSB contest, whose
    // QSO lines each give their own.
    [[nodiscard]] std::string_view fixedModeCode() const {
        return m_rtty ? std::string_view("RY") : std::string_view();
    }

    // Whether the entry's category covers `band` (the RTTY contest has no 160m). A QSO on no
    // band has nothing to cover.
    [[nodiscard]] bool covers(std::optional<ContestBand> band) const {
        return !band || m_bands[static_cast<std::size_t>(*band)];
    }
    // Whether it covers the mode code "CW", "PH" or "RY"; any other code is covered by none.
    [[nodiscard]] bool coversMode(std::string_view code) const;
    // The same for the code's modeIndexOf.
    [[nodiscard]] bool coversModeIndex(unsigned mode) const noexcept {
        return mode != kNoModeIndex && (m_modes >> mode & 1u) != 0;
    }

    // What a worked station (its call as received, in either case) owes as its exchange.
    [[nodiscard]] ExpectedExchange owedBy(std::string_view workedCall) const;
    // The same for a worked station that is a home station (isHomeCall) or not.
    [[nodiscard]] ExpectedExchange owedByHome(bool workedHome) const noexcept {
        if (!workedHome)
            return ExpectedExchange::SerialNumber;
        return m_rtty ? ExpectedExchange::DistrictCode : ExpectedExchange::ProvinceLetter;
    }
    // Whether `exchange` (without the blanks around it, in either case) is what the worked
    // station owes; the RTTY contest's exchanges are judged only where the entry is known.
    [[nodiscard]] bool exchangeFits(std::string_view workedCall, std::string_view exchange) const;
    // The same for a station that owes `owed` (owedBy its call).
    [[nodiscard]] bool exchangeFits(ExpectedExchange owed, std::string_view exchange) const;

private:
    ContestRules(bool rtty, bool entryKnown);

    bool m_rtty;
    bool m_entryKnown;
    bool m_home = false;
    std::string_view m_categoryLetters;
    std::bitset<kBandCount> m_bands;
    unsigned m_modes = 0; // a bit per mode code, in the order CW, PH, RY
};

} // namespace quenlo
