#include "option_panel.h"

namespace quenlo::gui {
namespace {

// Each radio button is described once and chooses a value no other button chooses; each group holds
// values of one kind only.
constexpr bool eachButtonOnce() {
    for (const OptionGroup& group : kOptionGroups)
        for (const OptionButton& button : group.buttons) {
            if (button.value.index() != group.buttons.front().value.index())
                return false;
            for (const OptionGroup& otherGroup : kOptionGroups)
                for (const OptionButton& other : otherGroup.buttons)
                    if (&other != &button && (other.widget == button.widget || other.value == button.value))
                        return false;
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
