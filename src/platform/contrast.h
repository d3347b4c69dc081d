#pragma once
// How well a text colour stands out from the colour behind it, as the WCAG
// measures it: the ratio of the two relative luminances (each plus 0.05),
// from 1 (the same) to 21 (black on white). Body text reads at 4.5 or more.
#include <QColor>

namespace platform {

double relativeLuminance(const QColor& color);
double contrastRatio(const QColor& a, const QColor& b);

// `text` moved towards black, or towards white on a dark `base`, just far
// enough to stand out from `base` by `ratio`; `text` itself when it already does.
QColor readableOn(const QColor& base, const QColor& text, double ratio = 4.5);

}  // namespace platform
