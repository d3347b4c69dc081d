#include "practice/HelpPageCase.h"

#include "state/Module1.h"

namespace answers {

namespace {

using exact::Number;

bool oneWithPartner(const Number& one, const Number& partner, bool opposite) {
    if (opposite) return (one == 1 && partner < -1) || (one == -1 && partner > 1);
    return (one == 1 && partner > 1) || (one == -1 && partner < -1);
}

}  // namespace

int helpPageCase(const Number& a1, const Number& b1, const Number& a2, const Number& b2) {
    // A coefficient below 1 in size (a zero among them) has a page of its
    // own; it also keeps the quotients below from dividing by zero.
    if (abs(a1) < 1 || abs(a2) < 1 || abs(b1) < 1 || abs(b2) < 1) return 7;
    if (a1 == -a2 || b1 == -b2) return 1;
    if (a1 == a2 || b1 == b2) return 2;
    // A coefficient of 1 or -1 whose partner lies beyond 1 in size, of the
    // opposite sign (case 3) or the same sign (case 4).
    for (const bool opposite : {true, false}) {
        if (oneWithPartner(a1, a2, opposite) || oneWithPartner(a2, a1, opposite) ||
            oneWithPartner(b1, b2, opposite) || oneWithPartner(b2, b1, opposite))
            return opposite ? 3 : 4;
    }
    for (const Number& q : {Number(a1 / a2), Number(a2 / a1), Number(b1 / b2), Number(b2 / b1)})
        if (exact::isWhole(q)) return 5;
    return 6;
}

int helpPageCaseOfSum(int n) {
    using exact::fromValue;
    return helpPageCase(fromValue(Module1::A1[n]), fromValue(Module1::B1[n]), fromValue(Module1::A2[n]),
                        fromValue(Module1::B2[n]));
}

}  // namespace answers
