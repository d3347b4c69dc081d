/*
 * Builds a guide's own copy of sum n from Module1's arrays as exact numbers, and turns exact
 * working values into the texts a guide shows and compares. Covered are the first unknown to four
 * decimals and, past two, to two; the term a step moves across; and the right-hand side.
 */
#include "guide/GuideNumbers.h"

#include "guide/EntryRules.h"
#include "state/Module1.h"

namespace guide {

Sum sumAt(int n) {
    return Sum{exact::fromValue(Module1::A1[n]), exact::fromValue(Module1::B1[n]), exact::fromValue(Module1::Con1),
               exact::fromValue(Module1::A2[n]), exact::fromValue(Module1::B2[n]), exact::fromValue(Module1::Con2),
               Module1::V1[n],                   Module1::V2[n]};
}

QString plainText(const Number& value) { return exact::text(value); }

QString fourPlacesText(const Number& value) { return Module1::RemoveDot(exact::fourDecimalPlaces(value)); }

FirstUnknown firstUnknown(const Number& value) {
    FirstUnknown found;
    found.LongAns1 = fourPlacesText(value);
    found.LongAns = exact::fromText(found.LongAns1);
    found.moreThanTwoDecimals = decimalsOf(found.LongAns1) > 2;
    // Past two decimals FirstAns1 is LongAns to two places; otherwise it is the four-place text
    // itself.
    found.FirstAns1 = found.moreThanTwoDecimals ? exact::twoDecimalPlaces(found.LongAns) : found.LongAns1;
    return found;
}

KnownTerm knownTerm(const Number& P, const Number& K, bool standsSecond) {
    const Number product = P * K;
    // Moved across, the term changes sign, so EField3 is the negated product.
    KnownTerm term{plainText(product), -product};
    // A fractional product beyond 1000 in size is shown to four places, and EField3 is taken again
    // from that shown text so value and text agree.
    if (abs(product) > 1000 && !exact::isWhole(product)) {
        term.BbsA = fourPlacesText(product);
        term.EField3 = -exact::fromText(term.BbsA);
    }
    // Standing second, the term gets a spaced sign: 3 reads "+ 3" and -2.5 reads "- 2.5"; a shown
    // 0 reads "+ 0" when P is positive, else "- 0".
    if (standsSecond) {
        const Number shown = exact::fromText(term.BbsA);
        if (shown > 0 || (shown == 0 && P > 0)) term.BbsA.prepend(QStringLiteral("+ "));
        else if (shown == 0) term.BbsA.prepend(u'-');
        term.BbsA.replace(u'-', QStringLiteral("- "));
    }
    return term;
}

QString rightHandSideText(const Number& EField4, bool isFinalAnswer) {
    // A final answer that is not whole keeps its exact text; every other value is given to four
    // places.
    if (isFinalAnswer && !exact::isWhole(EField4)) return plainText(EField4);
    return fourPlacesText(EField4);
}

}  // namespace guide
