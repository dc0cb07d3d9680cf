// Option interlocks of the category panel: the ten click handlers that keep the operator, mode, band scope,
// power and band choices consistent with the contest's categories while the operator clicks.
//
// How the handlers are triggered:
// - A radio handler runs when its button becomes checked, by mouse, by arrow keys within the group or by a
//   handler checking it in code, and never when a checked button is clicked again. toggled(true) fires in
//   exactly those cases; clicked would fire on a checked button and never on setChecked.
// - "Check X" is X->setChecked(true). When X was unchecked, Qt unchecks the rest of its group box and emits
//   toggled(true) at once, so X's handler runs to its end before the caller goes on; when X was already
//   checked nothing is emitted and nothing runs.
// - Disabled controls take no clicks, so the operator cannot reach a disabled button's handler.
//
// The handlers touch the option panel only: never a text field, the province selector, a band box's mark or
// CheckLog's mark. The 160m box is enabled and disabled with the other five band boxes; RTTY hides it, and
// its mark stays and still counts.
#include "Unit1.h"

#include "option_panel.h"
#include "ui_Unit1.h"

#include <QCheckBox>
#include <QRadioButton>

#include <array>

namespace {

using quenlo::BandScope;
using quenlo::ContestBand;
using quenlo::ModeChoice;
using quenlo::OperatorClass;
using quenlo::PowerClass;
using quenlo::gui::bandBox;
using quenlo::gui::kBandBoxes;
using quenlo::gui::kCheckLogBox;
using quenlo::gui::optionButton;

// The panel's controls under the names the operator sees, so each handler reads like its rule.
struct Panel {
    explicit Panel(const Ui::TForm1& ui)
        : high(optionButton<PowerClass::High>(ui)), low(optionButton<PowerClass::Low>(ui)),
          qrp(optionButton<PowerClass::QRP>(ui)), multi(optionButton<OperatorClass::Multi>(ui)),
          singleOp(optionButton<OperatorClass::Single>(ui)), rtty(optionButton<ModeChoice::RTTY>(ui)),
          mixed(optionButton<ModeChoice::Mixed>(ui)), cw(optionButton<ModeChoice::CW>(ui)),
          phone(optionButton<ModeChoice::Phone>(ui)), all(optionButton<BandScope::AllBands>(ui)),
          three(optionButton<BandScope::ThreeBands>(ui)), singleBand(optionButton<BandScope::SingleBand>(ui)),
          checkLog(*(ui.*kCheckLogBox)), box160(bandBox<ContestBand::Band160m>(ui)) {
        for (std::size_t band = 0; band < kBandBoxes.size(); ++band)
            bandBoxes[band] = ui.*kBandBoxes[band].widget;
    }

    QRadioButton& high;
    QRadioButton& low;
    QRadioButton& qrp;
    QRadioButton& multi;
    QRadioButton& singleOp;
    QRadioButton& rtty;
    QRadioButton& mixed;
    QRadioButton& cw;
    QRadioButton& phone;
    QRadioButton& all;
    QRadioButton& three;
    QRadioButton& singleBand;
    QCheckBox& checkLog;
    QCheckBox& box160;
    // From left to right.
    std::array<QCheckBox*, kBandBoxes.size()> bandBoxes{};
};

template <typename... Controls> void enable(Controls&... controls) {
    (controls.setEnabled(true), ...);
}

template <typename... Controls> void disable(Controls&... controls) {
    (controls.setEnabled(false), ...);
}

// Runs the button's handler at once when the button was not checked yet.
void check(QRadioButton& button) {
    button.setChecked(true);
}

// Always all six together, so the 160m box never drifts from the others.
void setBandBoxesEnabled(const Panel& p, bool enabled) {
    for (QCheckBox* box : p.bandBoxes)
        box->setEnabled(enabled);
}

void enableBandBoxes(const Panel& p) {
    setBandBoxesEnabled(p, true);
}
void disableBandBoxes(const Panel& p) {
    setBandBoxesEnabled(p, false);
}

void show160m(const Panel& p) {
    p.box160.setVisible(true);
}
void hide160m(const Panel& p) {
    p.box160.setVisible(false);
}

// Overlapping boxes: the three band scope buttons overlap their neighbours by design, and so do the band box
// columns by 2 px. A click goes to the topmost widget under the pointer, so each control must lie above the
// one to its left, or the left neighbour swallows clicks on its indicator.
void stackLeftToRight(const Panel& p) {
    for (QRadioButton* scope : {&p.all, &p.three, &p.singleBand})
        scope->raise();
    for (QCheckBox* box : p.bandBoxes)
        box->raise();
}

// CW and Phone: band scopes All and Single, and under All the powers High and Low. A QRP choice moves to High
// at once: neither mode has a QRP category, and a greyed-out QRP would leave the entry with no category.
void offerCwOrPhoneChoices(const Panel& p) {
    disable(p.high, p.low, p.qrp);
    if (p.qrp.isChecked())
        check(p.high);
    enable(p.all, p.singleBand);
    disable(p.three);
    show160m(p);
    if (p.three.isChecked())
        check(p.all);
    if (p.all.isChecked()) {
        disableBandBoxes(p);
        enable(p.high, p.low);
        disable(p.qrp);
        return;
    }
    enableBandBoxes(p);
    disable(p.high, p.low, p.qrp);
}

// Three and Single band: the operator marks the bands; no power choice.
void offerBandBoxes(const Panel& p) {
    disable(p.high, p.low, p.qrp);
    enableBandBoxes(p);
}

} // namespace

void TForm1::connectOptionHandlers() {
    stackLeftToRight(Panel(*m_ui));

    const auto onChecked = [this](QRadioButton* button, void (TForm1::*handler)()) {
        connect(button, &QAbstractButton::toggled, this, [this, handler](bool checked) {
            if (checked)
                (this->*handler)();
        });
    };
    onChecked(m_ui->RadioButton4, &TForm1::RadioButton4Click);
    onChecked(m_ui->RadioButton5, &TForm1::RadioButton5Click);
    onChecked(m_ui->RadioButton6, &TForm1::RadioButton6Click);
    onChecked(m_ui->RadioButton7, &TForm1::RadioButton7Click);
    onChecked(m_ui->RadioButton8, &TForm1::RadioButton8Click);
    onChecked(m_ui->RadioButton9, &TForm1::RadioButton9Click);
    onChecked(m_ui->RadioButton10, &TForm1::RadioButton10Click);
    onChecked(m_ui->RadioButton11, &TForm1::RadioButton11Click);
    onChecked(m_ui->RadioButton12, &TForm1::RadioButton12Click);

    // CheckLog acts on every click, on and off; clicked comes after the mark has toggled.
    connect(m_ui->CheckBox7, &QAbstractButton::clicked, this, &TForm1::CheckBox7Click);
}

// CheckLog: while checked it freezes everything but the mode; unchecked, the operator's handler rebuilds the
// panel for the current choices.
void TForm1::CheckBox7Click() {
    const Panel p(*m_ui);
    if (p.checkLog.isChecked()) {
        disable(p.high, p.low, p.qrp);
        disable(p.multi, p.singleOp);
        disable(p.all, p.three, p.singleBand);
        disableBandBoxes(p);
        return;
    }
    enable(p.multi, p.singleOp);
    if (p.multi.isChecked()) {
        RadioButton4Click();
        return;
    }
    RadioButton5Click();
}

// Multi: only RTTY and Mixed, band scope All, no power choice. The band boxes keep their enabled state.
void TForm1::RadioButton4Click() {
    const Panel p(*m_ui);
    if (p.cw.isChecked() || p.phone.isChecked())
        check(p.mixed);
    disable(p.cw, p.phone);
    disable(p.high, p.low, p.qrp);
    check(p.all);
    disable(p.three, p.singleBand);
    enable(p.all);
    p.box160.setVisible(!p.rtty.isChecked());
}

// Single operator: every mode again, and the scopes and powers that the current mode offers.
void TForm1::RadioButton5Click() {
    const Panel p(*m_ui);
    enable(p.rtty, p.mixed, p.cw, p.phone);
    if (p.mixed.isChecked()) {
        if (p.singleBand.isChecked())
            check(p.all);
        enable(p.three, p.all);
        disable(p.singleBand);
        if (p.all.isChecked()) {
            enable(p.high, p.low, p.qrp);
            disableBandBoxes(p);
        } else {
            disable(p.high, p.low, p.qrp);
            enableBandBoxes(p);
        }
    }
    if (p.cw.isChecked() || p.phone.isChecked()) {
        // Coming back from CheckLog, which disabled every scope: without this the operator would be held
        // on All until they changed the mode.
        enable(p.all, p.singleBand);
        if (p.singleBand.isChecked()) {
            disable(p.high, p.low, p.qrp);
            enableBandBoxes(p);
        } else {
            enable(p.high, p.low);
            disable(p.qrp);
            disableBandBoxes(p);
        }
    }
    if (p.rtty.isChecked()) {
        hide160m(p);
        disableBandBoxes(p);
        disable(p.high, p.low, p.qrp);
        return;
    }
    show160m(p);
}

// RTTY: band scope All with no other choice, no power choice, no 160m band.
void TForm1::RadioButton6Click() {
    const Panel p(*m_ui);
    check(p.all);
    disable(p.all, p.three, p.singleBand);
    hide160m(p);
    disableBandBoxes(p);
    disable(p.high, p.low, p.qrp);
}

// Mixed: under Multi band scope All and no power; under Single op the scopes All and Three and every power.
// Three cannot be checked when Mixed becomes checked, so All is then checked and the powers are offered.
void TForm1::RadioButton7Click() {
    const Panel p(*m_ui);
    show160m(p);
    if (p.multi.isChecked()) {
        disable(p.high, p.low, p.qrp);
        check(p.all);
        enable(p.all);
        disable(p.three, p.singleBand);
        disableBandBoxes(p);
    }
    if (!p.singleOp.isChecked())
        return;
    if (p.singleBand.isChecked())
        check(p.all);
    disable(p.singleBand);
    enable(p.all, p.three);
    disableBandBoxes(p);
    enable(p.high, p.low, p.qrp);
}

void TForm1::RadioButton8Click() {
    offerCwOrPhoneChoices(Panel(*m_ui));
}

void TForm1::RadioButton9Click() {
    offerCwOrPhoneChoices(Panel(*m_ui));
}

// All: the powers of the mode, no band boxes. Under Multi or RTTY nothing is offered, so nothing changes.
void TForm1::RadioButton10Click() {
    const Panel p(*m_ui);
    if (!p.singleOp.isChecked())
        return;
    if (p.mixed.isChecked()) {
        enable(p.high, p.low, p.qrp);
        disableBandBoxes(p);
    }
    if (p.cw.isChecked() || p.phone.isChecked()) {
        enable(p.high, p.low);
        disable(p.qrp);
        disableBandBoxes(p);
    }
}

void TForm1::RadioButton11Click() {
    offerBandBoxes(Panel(*m_ui));
}

void TForm1::RadioButton12Click() {
    offerBandBoxes(Panel(*m_ui));
}
