#pragma once
// The program's own look, the same on every desktop.

namespace platform {

// Makes Fusion the application's style and its light palette the
// application's palette, so that no control takes its colours from the
// desktop's theme: under a dark theme the fields and buttons would turn dark
// while the windows keep their light backdrops and the designed black text.
void useProgramLook();

}  // namespace platform
