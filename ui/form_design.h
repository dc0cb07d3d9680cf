#pragma once

class QWidget;

namespace quenlo::gui {

// The forms are laid out by fixed positions, designed at 96 pixels per inch with the
// classic Windows metrics: small indicators, group captions on the frame line. They are
// drawn in Qt's own "Windows" style, whatever the desktop's style, and every font set in
// a form's design gets the pixel size its point size had there, so that each caption fits
// its designed box on any screen and under any theme. On Windows the fonts are the
// design's own, which the forms' Liberation fonts stand in for elsewhere.
void applyFormDesign(QWidget& form);

} // namespace quenlo::gui
