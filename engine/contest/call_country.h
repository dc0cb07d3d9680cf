#pragma once

#include <string_view>

namespace quenlo {

// What the country file says about a worked call: the DXCC entity that counts as its
// multiplier and the continent that decides its points.
struct CallCountry {
    int dxcc = 0;               // the entity's DXCC number; an area of the WAE list carries its parent's
    char continent[2] = {0, 0}; // "EU", "AS", "AF", "NA", "SA", "OC" or "AN", as in the file
    [[nodiscard]] std::string_view continentCode() const { return {continent, 2}; }
    [[nodiscard]] bool inEurope() const { return continentCode() == "EU"; }
    friend bool operator==(const CallCountry&, const CallCountry&) = default;
};

// Poland's DXCC number: a home station's QSO with a call placed there scores nothing.
inline constexpr int kPolandDxcc = 269;

} // namespace quenlo
