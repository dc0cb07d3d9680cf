#include "design_fonts.h"

#include <array>

namespace quenlo::gui {
namespace {

// Windows has the design's own fonts: MS Sans Serif in its TrueType cut, Microsoft Sans
// Serif, which every Windows since 2000 carries and which Qt draws whole (of the bitmap
// original it drops letters, such as a capital I).
constexpr std::array kDesignFamilies{DesignFamily{"Liberation Sans", "Microsoft Sans Serif"},
                                     DesignFamily{"Liberation Mono", "Courier New"}};

} // namespace

std::span<const DesignFamily> designFamilies() noexcept {
    return kDesignFamilies;
}

} // namespace quenlo::gui
