/*
 * Settles what a contest asks of a QSO and tests exchanges against it. Constructing a ContestRules
 * fixes the contest, the home flag, the category letters and the band and mode masks, and the
 * const methods then only read them. An exchange is judged in two steps: the worked call decides
 * which kind is owed, then the text is tested for that kind. The bit functions serve as that test
 * too, a negative result meaning the text does not fit.
 */
#include "contest/contest_rules.h"

#include <algorithm>

namespace quenlo {
namespace {

// The mode codes in the order of their bits.
enum ModeIndex : unsigned { Cw, Ph, Ry };

char upperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Only length and digits count, so "1", "007" and "00000" all pass.
bool isSerial(std::string_view exchange) {
    return !exchange.empty() && exchange.size() <= 5 &&
           std::all_of(exchange.begin(), exchange.end(), isDigit);
}

} // namespace

int provinceBitOf(std::string_view exchange) {
    if (exchange.size() != 1)
        return -1;
    // "b" gives 0 and "Z" gives 15; "A" is no province letter and gives -1.
    const std::size_t at = kProvinceLetters.find(upperCase(exchange.front()));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int districtBitOf(std::string_view exchange) {
    const auto letter = [](char c) { return upperCase(c) >= 'A' && upperCase(c) <= 'Z'; };
    if (exchange.empty() || exchange.size() > 2 || !std::all_of(exchange.begin(), exchange.end(), letter))
        return -1;
    const int first = upperCase(exchange[0]) - 'A';
    // Single letters take 0 to 25 and pairs follow from 26, so "Z" is 25, "AA" is 26 and "ZZ" is
    // 26 + 25 * 26 + 25 = 701.
    return exchange.size() == 1 ? first : 26 + first * 26 + (upperCase(exchange[1]) - 'A');
}

// The length is tested first, as both characters are read; they are folded because isHomePrefix
// heeds case.
bool isHomeCall(std::string_view call) {
    return call.size() >= 2 && isHomePrefix(upperCase(call[0]), upperCase(call[1]));
}

unsigned modeIndexOf(std::string_view code) {
    if (code == "CW")
        return Cw;
    if (code == "PH")
        return Ph;
    if (code == "RY")
        return Ry;
    return kNoModeIndex;
}

ContestRules::ContestRules(bool rtty, bool entryKnown) : m_rtty(rtty), m_entryKnown(entryKnown) {}

ContestRules::ContestRules(const ContestEntry& entry) : ContestRules(entry.mode == ModeChoice::RTTY, true) {
    m_home = isHomeCallSign(entry.callSign);
    if (m_rtty) {
        const bool multi = entry.operatorClass == OperatorClass::Multi;
        m_categoryLetters = m_home ? (multi ? "D1" : "D") : (multi ? "B" : "A");
        // RTTY entries are all-band, on the five bands the RTTY contest has.
        m_bands.set();
        m_bands.reset(static_cast<std::size_t>(ContestBand::Band160m));
    } else if (entry.operatorClass == OperatorClass::Multi || entry.bandScope == BandScope::AllBands) {
        m_bands.set();
    } else {
        // Only a single operator with a limited band scope gets here; for other entries the marked
        // bands have no effect.
        for (std::size_t i = 0; i < kBandCount; ++i)
            m_bands[i] = entry.bands.contains(static_cast<ContestBand>(i));
    }
    switch (entry.mode) {
    case ModeChoice::Mixed:
        m_modes = 1u << Cw | 1u << Ph;
        break;
    case ModeChoice::CW:
        m_modes = 1u << Cw;
        break;
    case ModeChoice::Phone:
        m_modes = 1u << Ph;
        break;
    case ModeChoice::RTTY:
        m_modes = 1u << Ry;
        break;
    }
}

ContestRules ContestRules::withoutEntry(ModeChoice mode) {
    ContestRules rules(mode == ModeChoice::RTTY, false);
    // The private constructor leaves both masks empty, which would cover no band or mode.
    rules.m_bands.set();
    rules.m_modes = 1u << Cw | 1u << Ph | 1u << Ry;
    return rules;
}

std::string_view ContestRules::contestName() const {
    return m_rtty ? "SPDX Contest RTTY" : "SPDX Contest";
}

bool ContestRules::coversMode(std::string_view code) const {
    return coversModeIndex(modeIndexOf(code));
}

ExpectedExchange ContestRules::owedBy(std::string_view workedCall) const {
    return owedByHome(isHomeCall(workedCall));
}

bool ContestRules::exchangeFits(std::string_view workedCall, std::string_view exchange) const {
    return exchangeFits(owedBy(workedCall), exchange);
}

bool ContestRules::exchangeFits(ExpectedExchange owed, std::string_view exchange) const {
    switch (owed) {
    case ExpectedExchange::SerialNumber:
        // Without the entry, the RTTY contest's exchanges are not judged.
        return (m_rtty && !m_entryKnown) || isSerial(exchange);
    case ExpectedExchange::ProvinceLetter:
        return provinceBitOf(exchange) >= 0;
    case ExpectedExchange::DistrictCode:
        // owedByHome names a district only in the RTTY contest, so m_rtty need not be tested
        // again.
        return !m_entryKnown || districtBitOf(exchange) >= 0;
    }
    return false;
}

} // namespace quenlo
