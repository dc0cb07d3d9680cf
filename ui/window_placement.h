#pragma once

class QWidget;

namespace quenlo::gui {

// Moves a window that is about to show for the first time as little as it takes for all of
// it, its frame too, to lie on the available area of the screen it opens on (the one at its
// designed place), where the designed place would put part of it off a small screen, such as
// a laptop's at a scale factor of 2. A window that can be resized and is larger than that
// area is first made small enough; one of a fixed size keeps its size and shows its top left
// part.
// Call it from the window's first show event, once the window system knows its frame.
void fitOnScreen(QWidget& window);

} // namespace quenlo::gui
