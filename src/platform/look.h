#pragma once
// The program's own look, the same on every desktop.
#include <QEvent>
#include <QPalette>
#include <functional>

namespace platform {

// Calls `restore` whenever the application hears of a change of the kind
// named (QEvent::ApplicationPaletteChange, ApplicationFontChange): a
// desktop's platform theme may hand the program a palette or font of its own
// after start-up, or when its settings change while the program runs, and
// `restore` puts the program's own back where they differ. The watch lives as
// long as the application object; it is returned so that a caller can tell
// whether it is still in place.
QObject* keepOnChange(QEvent::Type change, std::function<void()> restore);

// The light palette the windows are designed on: white fields, black text,
// light grey buttons and windows, a blue highlight, greyed colours for what
// is disabled. Every colour of every group is written out here, none taken
// from the style or the desktop's theme, so that no theme can fill one in.
QPalette programPalette();

// Makes Fusion the application's style and programPalette() the
// application's palette, so that no control, window or dialog takes its
// colours from the desktop's theme: under a dark theme the fields, buttons
// and windows would turn dark behind the designed black text. A desktop that
// hands the program a palette of its own later (on a change of theme while
// the program runs) has it replaced by the program's at once.
void useProgramLook();

}  // namespace platform
