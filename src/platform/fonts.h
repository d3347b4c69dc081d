#pragma once
// Fonts: the layouts name their fonts (Helvetica, Chicago, Geneva, Times,
// ...). The names map onto the Liberation fonts, which the program loads
// itself so its look does not depend on the desktop's font matching. Designed
// sizes are pixels, so a text keeps its size against the pixel positions of
// the controls around it on every screen.
#include <QFont>
#include <QString>

namespace platform {

struct TextStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Registers the Liberation fonts with the application and makes the sans
// face the application's font, for menus and Qt's own dialogs (once).
void loadProgramFonts();

// The installed family that stands in for a designed font name.
QString familyFor(const QString& designedName);

// A screen font of the designed name, size in pixels and style.
QFont screenFont(const QString& designedName, int size, TextStyle style = {});

// The fixed height of one line of text in a font of a designed name. Lines
// of Helvetica lie as far apart as its size (the program help lays its
// buttons and pictures on 12-pixel lines of 12-point text, and five such
// lines fill a 66-pixel box), lines of Helvetica Neue seven sixths of the
// size in whole pixels (12-point lines 14 pixels apart, which the worked
// examples of the help pages are laid out by); every other face as its own
// metrics say.
int lineHeight(const QFont& font, const QString& designedName = QString());

}  // namespace platform
