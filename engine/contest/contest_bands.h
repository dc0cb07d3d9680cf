#pragma once

// The contest's six bands, each named once: its frequencies, its name and its piece of the
// CATEGORY value. constexpr and free of any library but the standard one, so that the
// window, the terminal tool and the fuzz models read the same table.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quenlo {

// In the contest's fixed order: 160m first, 10m last.
enum class ContestBand { Band160m, Band80m, Band40m, Band20m, Band15m, Band10m };
inline constexpr std::size_t kBandCount = 6;

struct ContestBandInfo {
    ContestBand band;
    int lowKHz;                     // the band's lowest frequency that counts, in kHz
    int highKHz;                    // and its highest, both included
    std::string_view name;          // "160m": quenlo-convert's --band word, the key of a kept setting
    std::string_view categoryPiece; // "160M ": what the band adds to the CATEGORY value
};

// Indexed by ContestBand.
inline constexpr std::array<ContestBandInfo, kBandCount> kContestBands = {{
    {ContestBand::Band160m, 1800, 2000, "160m", "160M "},
    {ContestBand::Band80m, 3500, 3800, "80m", "80M "},
    {ContestBand::Band40m, 7000, 7200, "40m", "40M "},
    {ContestBand::Band20m, 14000, 14350, "20m", "20M "},
    {ContestBand::Band15m, 21000, 21450, "15m", "15M "},
    {ContestBand::Band10m, 28000, 29700, "10m", "10M "},
}};

// The table is read by index as well as by band.
static_assert([] {
    for (std::size_t i = 0; i < kBandCount; ++i) {
        if (kContestBands[i].band != static_cast<ContestBand>(i))
            return false;
    }
    return true;
}());

[[nodiscard]] constexpr const ContestBandInfo& infoOf(ContestBand band) noexcept {
    return kContestBands[static_cast<std::size_t>(band)];
}

// The band whose range holds `kHz`, its edges included, or nothing (a frequency between
// the bands, outside them, or negative).
[[nodiscard]] constexpr std::optional<ContestBand> bandOfKHz(int kHz) noexcept {
    for (const ContestBandInfo& info : kContestBands) {
        if (kHz >= info.lowKHz && kHz <= info.highKHz)
            return info.band;
    }
    return std::nullopt;
}

} // namespace quenlo
