/*
 * Copies the practice window's current sum into a Sum and cuts the guides' working values to the
 * texts the pupil sees. currentSum turns each stored coefficient into an exact decimal.
 * firstUnknown, knownTerm and rightHandSideText then write values with plainText or
 * fourPlacesText. Where a text is shown cut, the value carried on is read back from that text.
 */
#include "rules/GuideNumbers.h"

#include "rules/EntryRules.h"
#include "state/Module1.h"

namespace guide {

Sum currentSum() {
    // N is read once, so every indexed array gives the same sum.
    const int n = Module1::N;
    Sum sum;
    sum.n = n;
    sum.a1 = exact::fromValue(Module1::A1[n]);
    sum.b1 = exact::fromValue(Module1::B1[n]);
    sum.c1 = exact::fromValue(Module1::Con1);
    sum.a2 = exact::fromValue(Module1::A2[n]);
    sum.b2 = exact::fromValue(Module1::B2[n]);
    sum.c2 = exact::fromValue(Module1::Con2);
    sum.v1 = Module1::V1[n];
    sum.v2 = Module1::V2[n];
    sum.As1 = Module1::As1;
    sum.Bs1 = Module1::Bs1;
    sum.As2 = Module1::As2;
    sum.Bs2 = Module1::Bs2;
    sum.eq1 = Module1::Eq1[n];
    sum.eq2 = Module1::Eq2[n];
    sum.ans1 = Module1::Ans1s[n];
    sum.ans2 = Module1::Ans2s[n];
    return sum;
}

QString plainText(const Number& value) { return exact::text(value); }

QString fourPlacesText(const Number& value) { return Module1::RemoveDot(exact::fourDecimalPlaces(value)); }

FirstUnknown firstUnknown(const Number& value) {
    FirstUnknown found;
    found.LongAns1 = fourPlacesText(value);
    found.LongAns = exact::fromText(found.LongAns1);
    found.moreThanTwoDecimals = decimalsOf(found.LongAns1) > 2;
    found.FirstAns1 = found.moreThanTwoDecimals ? exact::twoDecimalPlaces(found.LongAns) : found.LongAns1;
    return found;
}

KnownTerm knownTerm(const Number& P, const Number& K, bool standsSecond) {
    const Number product = P * K;
    KnownTerm term{plainText(product), -product};
    if (abs(product) > 1000 && !exact::isWhole(product)) {
        term.BbsA = fourPlacesText(product);
        term.EField3 = -exact::fromText(term.BbsA);
    }
    if (standsSecond) {
        const Number shown = exact::fromText(term.BbsA);
        // A shown 0 takes "+ " when P is positive and "-" otherwise, which the next step widens to
        // "- 0"; "-10" becomes "- 10".
        if (shown > 0 || (shown == 0 && P > 0)) term.BbsA.prepend(QStringLiteral("+ "));
        else if (shown == 0) term.BbsA.prepend(u'-');
        term.BbsA.replace(u'-', QStringLiteral("- "));
    }
    return term;
}

QString rightHandSideText(const Number& EField4, bool isFinalAnswer) {
    if (isFinalAnswer && !exact::isWhole(EField4)) return plainText(EField4);
    return fourPlacesText(EField4);
}

}  // namespace guide
