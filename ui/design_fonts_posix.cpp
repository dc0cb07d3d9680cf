#include "design_fonts.h"

namespace quenlo::gui {

// Here the forms' Liberation fonts are the design's fonts.
std::span<const DesignFamily> designFamilies() noexcept {
    return {};
}

} // namespace quenlo::gui
