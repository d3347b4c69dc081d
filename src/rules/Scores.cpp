#include "rules/Scores.h"

#include <cstdlib>

namespace scores {

double percentage(long long points, int sums) {
    if (sums <= 0) return 0;
    // Tenths of a percent: points × 1000 / (sums × 10), rounded by adding
    // half the divisor to the magnitude before the cut.
    const long long dividend = std::llabs(points) * 100;
    const long long tenths = (2 * dividend + sums) / (2LL * sums);
    return (points < 0 ? -tenths : tenths) / 10.0;
}

}  // namespace scores
