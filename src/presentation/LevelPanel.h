#pragma once
// The type-of-sums panel: three radio buttons (RadioButton1 to 3) with their
// labels (StaticText7 to 9) under two headings (StaticText6, StaticText10).
// The practice window shows it and the program help models it with the same
// names and colours; these are the colour rules both follow.
#include "platform/Window.h"

namespace levelpanel {

// Types are numbered 1 Average, 2 Challenging, 3 Sums by User.

// A type chosen with a click: its label highlighted, and the headings grey
// with Sums by User (the other two leave them as the pointer has coloured them).
void chosen(platform::Window& w, int member);

// While the pointer rests on an enabled button, the panel previews its type.
void pointerEntered(platform::Window& w, int member);
// Once the pointer has left an enabled button, the labels show the chosen
// type again, and the headings are grey only with Sums by User chosen.
void pointerLeft(platform::Window& w, int member);

}  // namespace levelpanel
