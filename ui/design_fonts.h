#pragma once

#include <span>

namespace quenlo::gui {

// A font family that a form's design names, and the family this system shows in its place.
struct DesignFamily {
    const char* inForm;
    const char* onThisSystem;
};

// The forms name Debian's Liberation fonts, which have the metrics of the fonts they were
// designed in. Where the system has those fonts themselves, they are listed here; elsewhere
// the list is empty and the Liberation fonts show as named. One file per platform holds it:
// design_fonts_windows.cpp and design_fonts_posix.cpp.
[[nodiscard]] std::span<const DesignFamily> designFamilies() noexcept;

} // namespace quenlo::gui
