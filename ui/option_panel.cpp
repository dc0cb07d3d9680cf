#include "option_panel.h"

namespace quenlo::gui {
namespace {

// Each radio button is described once and chooses a value no other button chooses; each group holds
// values of one kind only.
constexpr bool eachButtonOnce() {
    // By index, not by address: a sanitizer build cannot compare addresses of two arrays
    // while compiling.
    for (std::size_t g = 0; g < kOptionGroups.size(); ++g)
        for (std::size_t b = 0; b < kOptionGroups[g].buttons.size(); ++b) {
            const OptionButton& button = kOptionGroups[g].buttons[b];
            if (button.value.index() != kOptionGroups[g].buttons.front().value.index())
                return false;
            for (std::size_t h = 0; h < kOptionGroups.size(); ++h)
                for (std::size_t o = 0; o < kOptionGroups[h].buttons.size(); ++o) {
                    const OptionButton& other = kOptionGroups[h].buttons[o];
                    if ((g != h || b != o) && (other.widget == button.widget || other.value == button.value))
                        return false;
                }
        }
    return true;
}
static_assert(eachButtonOnce());

// Each band has its own box, in the contest's order, and CheckLog is none of them.
constexpr bool eachBandOnce() {
    for (std::size_t band = 0; band < kBandBoxes.size(); ++band) {
        if (kBandBoxes[band].band != static_cast<ContestBand>(band) ||
            kBandBoxes[band].widget == kCheckLogBox)
            return false;
        for (std::size_t other = band + 1; other < kBandBoxes.size(); ++other)
            if (kBandBoxes[other].widget == kBandBoxes[band].widget)
                return false;
    }
    return true;
}
static_assert(eachBandOnce());

} // namespace

BandSet markedBands(const Ui::TForm1& ui) {
    BandSet bands;
    for (const BandBox& box : kBandBoxes)
        if ((ui.*box.widget)->isChecked())
            bands.insert(box.band);
    return bands;
}

} // namespace quenlo::gui
