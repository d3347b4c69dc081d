// Answers are expected correct to two decimals, rounded on the third decimal
// alone: the value is cut after it, and a cut digit 5 becomes 9 so that the
// pattern's rounding takes it away from zero. Whatever lies beyond never
// tips the result, so the pupil's rounding of the exact answer is the rule.
#include "state/Module1.h"

#include "base/numbers.h"

#include <cmath>

namespace Module1 {

namespace {

QString cutAndFormat(double value, double scale, const QString& pattern) {
    const double v = value * scale;
    double c = v > 0 ? std::floor(v) : std::ceil(v);
    const double q = (c + 5) / 10;
    if (platform::Round(q) == q) c = v > 0 ? c + 4 : c - 4;
    return platform::Format(c / scale, pattern);
}

}  // namespace

QString TwoDecimalPlaces(double value) { return cutAndFormat(value, 1000, QStringLiteral("-#.00")); }

QString FourDecimalPlaces(double value) { return cutAndFormat(value, 100000, QStringLiteral("-#.####")); }

QString RemoveDot(const QString& text) {
    if (!text.isEmpty() && text.right(1) == DecPt) return text.left(text.size() - 1);
    return text;
}

}  // namespace Module1
