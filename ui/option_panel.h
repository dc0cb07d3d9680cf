#pragma once

// The main window's category panel (GroupBox1), described once: each control's designer widget, the engine
// value it stands for and the name the station settings keep it by. The window reads the entry through this
// table, the settings keep and restore the choices through it, and the interlocks name the controls by it.
// For the window's own sources: it needs the designer's generated form.

#include "contest/contest_entry.h"
#include "ui_Unit1.h"

#include <array>
#include <span>
#include <variant>

namespace quenlo::gui {

// What a radio button chooses; the alternative says which group the button belongs to.
using OptionValue = std::variant<PowerClass, OperatorClass, ModeChoice, BandScope>;

struct OptionButton {
    QRadioButton* Ui::TForm1::*widget;
    OptionValue value;
    // The file's name for the choice, not the caption: a caption may change, a kept file must still be read.
    const char* keptName;
};

// One radio group, under the key its choice is kept by; its first button is its default.
struct OptionGroup {
    const char* keptKey;
    std::span<const OptionButton> buttons;
};

inline constexpr OptionButton kPowerButtons[] = {{&Ui::TForm1::RadioButton1, PowerClass::High, "High"},
                                                 {&Ui::TForm1::RadioButton2, PowerClass::Low, "Low"},
                                                 {&Ui::TForm1::RadioButton3, PowerClass::QRP, "QRP"}};
inline constexpr OptionButton kOperatorButtons[] = {
    {&Ui::TForm1::RadioButton4, OperatorClass::Multi, "Multi"},
    {&Ui::TForm1::RadioButton5, OperatorClass::Single, "Single"}};
inline constexpr OptionButton kModeButtons[] = {{&Ui::TForm1::RadioButton6, ModeChoice::RTTY, "RTTY"},
                                                {&Ui::TForm1::RadioButton7, ModeChoice::Mixed, "Mixed"},
                                                {&Ui::TForm1::RadioButton8, ModeChoice::CW, "CW"},
                                                {&Ui::TForm1::RadioButton9, ModeChoice::Phone, "Phone"}};
inline constexpr OptionButton kScopeButtons[] = {
    {&Ui::TForm1::RadioButton10, BandScope::AllBands, "All"},
    {&Ui::TForm1::RadioButton11, BandScope::ThreeBands, "Three"},
    {&Ui::TForm1::RadioButton12, BandScope::SingleBand, "Single"}};

// In the order a replay of kept choices clicks them. Power comes first because Multi, RTTY and the band
// scopes Three and Single each take the power choice away; the operator before the mode, because Multi
// allows only RTTY and Mixed; the mode before the scope, because each mode offers its own scopes.
inline constexpr std::array<OptionGroup, 4> kOptionGroups = {{{"Category/Power", kPowerButtons},
                                                              {"Category/Operator", kOperatorButtons},
                                                              {"Category/Mode", kModeButtons},
                                                              {"Category/BandScope", kScopeButtons}}};

// A band box's mark is kept under kBandsKey and the band's name ("Category/Bands/160m").
struct BandBox {
    QCheckBox* Ui::TForm1::*widget;
    ContestBand band;
};

inline constexpr char kBandsKey[] = "Category/Bands";

// In the contest's band order, which is also the boxes' order from left to right.
inline constexpr std::array<BandBox, kBandCount> kBandBoxes = {
    {{&Ui::TForm1::CheckBox1, ContestBand::Band160m},
     {&Ui::TForm1::CheckBox2, ContestBand::Band80m},
     {&Ui::TForm1::CheckBox3, ContestBand::Band40m},
     {&Ui::TForm1::CheckBox4, ContestBand::Band20m},
     {&Ui::TForm1::CheckBox5, ContestBand::Band15m},
     {&Ui::TForm1::CheckBox6, ContestBand::Band10m}}};

// CheckLog: ContestEntry::checkLog. It belongs to one contest's log and is never kept.
inline constexpr QCheckBox* Ui::TForm1::*kCheckLogBox = &Ui::TForm1::CheckBox7;

// Lookups for optionButton, bandBox and checkedOption, made only while compiling: a value that no control of
// the panel stands for stops the build.
consteval const OptionButton& optionRow(const OptionValue& value) {
    for (const OptionGroup& group : kOptionGroups)
        for (const OptionButton& button : group.buttons)
            if (button.value == value)
                return button;
    throw "no button of the panel chooses this value";
}

template <class Value> consteval std::span<const OptionButton> optionButtonsOf() {
    for (const OptionGroup& group : kOptionGroups)
        if (std::holds_alternative<Value>(group.buttons.front().value))
            return group.buttons;
    throw "no group of the panel chooses this kind of value";
}

consteval const BandBox& bandRow(ContestBand band) {
    for (const BandBox& box : kBandBoxes)
        if (box.band == band)
            return box;
    throw "no box of the panel marks this band";
}

// The button that chooses `value`: optionButton<ModeChoice::CW>(ui).
template <auto value> QRadioButton& optionButton(const Ui::TForm1& ui) {
    constexpr QRadioButton* Ui::TForm1::*widget = optionRow(value).widget;
    return *(ui.*widget);
}

// The box that marks `band`: bandBox<ContestBand::Band160m>(ui).
template <ContestBand band> QCheckBox& bandBox(const Ui::TForm1& ui) {
    constexpr QCheckBox* Ui::TForm1::*widget = bandRow(band).widget;
    return *(ui.*widget);
}

// The value of the checked button of `Value`'s group; the group's first when none is checked.
template <class Value> [[nodiscard]] Value checkedOption(const Ui::TForm1& ui) {
    constexpr std::span<const OptionButton> buttons = optionButtonsOf<Value>();
    for (const OptionButton& button : buttons)
        if ((ui.*button.widget)->isChecked())
            return std::get<Value>(button.value);
    return std::get<Value>(buttons.front().value);
}

// The bands whose boxes carry a mark, whether enabled or not, shown or hidden.
[[nodiscard]] BandSet markedBands(const Ui::TForm1& ui);

} // namespace quenlo::gui
