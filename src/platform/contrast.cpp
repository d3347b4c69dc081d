#include "platform/contrast.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& base, const QColor& text, double ratio) {
    const QColor target = contrastRatio(base, Qt::black) >= contrastRatio(base, Qt::white) ? QColor(Qt::black)
                                                                                            : QColor(Qt::white);
    const QColor from = text.toRgb();
    QColor moved = from;
    // Whole steps of 1/64 of the way, in whole colour values as the screen
    // shows them, so the colour stays as near the style's own as the ratio allows.
    auto towards = [](int a, int b, double t) { return int(std::lround(a + (b - a) * t)); };
    for (int step = 1; step <= 64 && contrastRatio(base, moved) < ratio; ++step) {
        const double t = step / 64.0;
        moved = QColor(towards(from.red(), target.red(), t), towards(from.green(), target.green(), t),
                       towards(from.blue(), target.blue(), t));
    }
    return moved;
}

}  // namespace platform
