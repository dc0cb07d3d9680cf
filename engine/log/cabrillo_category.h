#pragma once

#include "contest/contest_entry.h"

#include <optional>
#include <string>

namespace quenlo {

// The value of the Cabrillo CATEGORY line for the entry's options; empty where the
// contest has no category for the combination (for example Single op, CW, QRP).
[[nodiscard]] std::string categoryText(const ContestEntry& entry);

// A combination of options that the window's option panel cannot be set to, or that the
// contest has no category for. A tool that takes the options one by one refuses it rather
// than turn it into another category behind the operator's back. Power and band marks that
// the panel would only grey out are no conflict, as there.
enum class CategoryConflict {
    MultiWithCwOrPhone,      // multi-operator with CW or phone: the multi-operator category is mixed
    BandScopeWithMulti,      // three bands or a single band, multi-operator: those entries are all-band
    BandScopeWithRtty,       // three bands or a single band, RTTY: RTTY entries are all-band
    ThreeBandsWithCwOrPhone, // three bands with CW or phone: the three-band category is mixed
    NoCategory,              // categoryText is empty: CW or phone, QRP, all bands, single operator
};

// The first conflict of the entry's options, in the order above, or nothing. Reads the
// operator class, check log, mode, band scope and power (and the call sign only as
// categoryText does); the band marks and texts never make a conflict.
[[nodiscard]] std::optional<CategoryConflict> firstCategoryConflict(const ContestEntry& entry);

} // namespace quenlo
