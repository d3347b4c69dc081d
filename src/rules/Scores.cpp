#include "rules/Scores.h"

#include "state/Exact.h"

namespace scores {

double percentage(long long points, int sums) {
    if (sums <= 0) return 0;
    // points × 100 / (sums × 10), rounded on the exact fraction.
    exact::Number percent(mpz_class(static_cast<long>(points)) * 10, sums);
    percent.canonicalize();
    return exact::toDouble(exact::rounded(percent, 1));
}

}  // namespace scores
