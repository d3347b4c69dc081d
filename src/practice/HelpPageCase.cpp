#include "practice/HelpPageCase.h"

#include "platform/numbers.h"

#include <cmath>

namespace answers {

namespace {

bool oneWithPartner(double one, double partner, bool opposite) {
    if (opposite) return (one == 1 && partner < -1) || (one == -1 && partner > 1);
    return (one == 1 && partner > 1) || (one == -1 && partner < -1);
}

}  // namespace

int helpPageCase(double a1, double b1, double a2, double b2) {
    // A coefficient below 1 in size (a zero among them) has a page of its
    // own; it also keeps the quotients below from dividing by zero.
    if (std::fabs(a1) < 1 || std::fabs(a2) < 1 || std::fabs(b1) < 1 || std::fabs(b2) < 1) return 7;
    if (a1 == -a2 || b1 == -b2) return 1;
    if (a1 == a2 || b1 == b2) return 2;
    // A coefficient of 1 or -1 whose partner lies beyond 1 in size, of the
    // opposite sign (case 3) or the same sign (case 4).
    for (const bool opposite : {true, false}) {
        if (oneWithPartner(a1, a2, opposite) || oneWithPartner(a2, a1, opposite) ||
            oneWithPartner(b1, b2, opposite) || oneWithPartner(b2, b1, opposite))
            return opposite ? 3 : 4;
    }
    for (const double q : {a1 / a2, a2 / a1, b1 / b2, b2 / b1})
        if (platform::IsWhole(q)) return 5;
    return 6;
}

}  // namespace answers
