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
    found.FirstAns1 = found.LongAns1;
    found.FirstAns = found.LongAns;
    found.moreThanTwoDecimals = decimalsOf(found.LongAns1) > 2;
    if (found.moreThanTwoDecimals) {
        found.FirstAns1 = exact::twoDecimalPlaces(found.LongAns);
        found.FirstAns = exact::fromText(found.FirstAns1);
    }
    return found;
}

}  // namespace guide
