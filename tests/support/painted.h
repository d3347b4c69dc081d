#pragma once
// A text's colours as the screen shows them, for tests of what a pupil can
// read. The text's ink is found by painting it with and without its text;
// `ink` is the ink colour that stands out most from what lies behind it, and
// `behind` the colour painted behind the ink (within the box the ink covers)
// that stands out least from that ink colour.
#include <QColor>
#include <QString>
#include <QWidget>

namespace painted {

struct Text {
    QColor ink;     // invalid when nothing is painted
    QColor behind;
    double ratio() const;
    QString describe() const;  // "#8d5300 on #ccddf1: 4.51 : 1"
};

// A text that lies on its window (a static text over the backdrop, a panel or
// a box), painted with the window's area behind it. Given a hue, only the ink
// of that hue counts, for a text drawn in several colours.
Text onWindow(QWidget& text, const QColor& hue = QColor());

// The text a field, a button or a popup menu paints on its own ground.
Text inControl(QWidget& control);

}  // namespace painted
