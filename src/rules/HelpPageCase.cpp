#include "rules/HelpPageCase.h"

#include "state/Module1.h"

namespace helppage {

namespace {

using exact::Number;

// A coefficient of 1 or -1 whose partner has the opposite sign and lies
// beyond 1 in size.
bool oneWithOppositePartner(const Number& one, const Number& partner) {
    return (one == 1 && partner < -1) || (one == -1 && partner > 1);
}

}  // namespace

int caseOf(const Number& a1, const Number& b1, const Number& a2, const Number& b2) {
    // A coefficient below 1 in size (a zero among them) has a page of its
    // own; it also keeps the quotients below from dividing by zero.
    if (abs(a1) < 1 || abs(a2) < 1 || abs(b1) < 1 || abs(b2) < 1) return 7;
    if (a1 == -a2 || b1 == -b2) return 1;
    if (a1 == a2 || b1 == b2) return 2;
    if (oneWithOppositePartner(a1, a2) || oneWithOppositePartner(a2, a1) || oneWithOppositePartner(b1, b2) ||
        oneWithOppositePartner(b2, b1))
        return 3;
    // A coefficient of 1 or -1 left now has a partner of its own sign beyond 1
    // in size: the partner is at least 1 in size, neither equal nor opposite,
    // and not of the other sign.
    for (const Number* c : {&a1, &a2, &b1, &b2})
        if (abs(*c) == 1) return 4;
    for (const Number& q : {Number(a1 / a2), Number(a2 / a1), Number(b1 / b2), Number(b2 / b1)})
        if (exact::isWhole(q)) return 5;
    return 6;
}

int caseOfSum(int n) {
    using exact::fromValue;
    return caseOf(fromValue(Module1::A1[n]), fromValue(Module1::B1[n]), fromValue(Module1::A2[n]),
                        fromValue(Module1::B2[n]));
}

}  // namespace helppage
