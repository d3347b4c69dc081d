#pragma once
// The type-of-sums panel: three radio buttons (RadioButton1 to 3) with their
// labels (StaticText7 to 9) under two headings (StaticText6, StaticText10).
// The practice window shows it and the program help models it with the same
// names and colours; these are the colour rules both follow.
#include "platform/Window.h"

namespace levelpanel {

// Type 1 Average, 2 Challenging, 3 Sums by User: its label highlighted, the
// other two grey.
void highlight(platform::Window& w, int member);
// Both headings in one colour.
void colourHeadings(platform::Window& w, const QColor& colour);
// Grey headings go with Sums by User.
const QColor& grey();

// While the pointer rests on an enabled button, the panel previews its type.
void pointerEntered(platform::Window& w, int member);
// Once the pointer has left an enabled button, the labels show the chosen
// type again, and the headings are grey only with Sums by User chosen.
void pointerLeft(platform::Window& w, int member);

}  // namespace levelpanel
