#include "practice/HelpPageCase.h"

#include "platform/numbers.h"

#include <cmath>

namespace answers {

namespace {

bool isWhole(double value) { return platform::IsWhole(value); }
bool isWhole(const exact::Number& value) { return exact::isWhole(value); }
double magnitude(double value) { return std::fabs(value); }
exact::Number magnitude(const exact::Number& value) { return abs(value); }

template <typename N>
bool oneWithPartner(const N& one, const N& partner, bool opposite) {
    if (opposite) return (one == 1 && partner < -1) || (one == -1 && partner > 1);
    return (one == 1 && partner > 1) || (one == -1 && partner < -1);
}

template <typename N>
int pageCase(const N& a1, const N& b1, const N& a2, const N& b2) {
    // A coefficient below 1 in size (a zero among them) has a page of its
    // own; it also keeps the quotients below from dividing by zero.
    if (magnitude(a1) < 1 || magnitude(a2) < 1 || magnitude(b1) < 1 || magnitude(b2) < 1) return 7;
    if (a1 == -a2 || b1 == -b2) return 1;
    if (a1 == a2 || b1 == b2) return 2;
    // A coefficient of 1 or -1 whose partner lies beyond 1 in size, of the
    // opposite sign (case 3) or the same sign (case 4).
    for (const bool opposite : {true, false}) {
        if (oneWithPartner(a1, a2, opposite) || oneWithPartner(a2, a1, opposite) ||
            oneWithPartner(b1, b2, opposite) || oneWithPartner(b2, b1, opposite))
            return opposite ? 3 : 4;
    }
    for (const N& q : {N(a1 / a2), N(a2 / a1), N(b1 / b2), N(b2 / b1)})
        if (isWhole(q)) return 5;
    return 6;
}

}  // namespace

int helpPageCase(double a1, double b1, double a2, double b2) { return pageCase(a1, b1, a2, b2); }

int helpPageCase(const exact::Number& a1, const exact::Number& b1, const exact::Number& a2, const exact::Number& b2) {
    return pageCase(a1, b1, a2, b2);
}

}  // namespace answers
