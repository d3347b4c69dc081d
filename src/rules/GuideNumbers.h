#pragma once
// The numbers of a guided solution, worked out exactly and cut only where the
// method cuts them. Both guides copy the current sum through here and share
// the cuts: the first unknown to four and then two decimals, the known term
// put into the other equation and the right-hand side. The second unknown is
// expected as every answer is (exact::expectedAnswer).
//
// The sum's coefficients and constants are decimals; in binary 1 - 0.35 is
// 0.6499..., whose half would be cut to 0.32 where the method gives 0.33.
// So every value here is an exact rational, made from the decimals the pupil
// reads (exact::fromValue), and the texts are those of the exact values.
#include "state/Exact.h"

#include <QString>

namespace guide {

using exact::Number;

// The sum a guide works on, as the pupil reads it: a1·v1 + b1·v2 = c1 and
// a2·v1 + b2·v2 = c2, with the texts the guide shows and the answers the
// practice window expects. A guide copies it as it opens and works only on
// its copy: the practice window's current-sum values (the constants, the
// coefficient texts) belong to whatever sum is current, and a guide left open
// while the pupil goes on must neither read the newer sum's nor change them.
struct Sum {
    int n = 0;  // the sum's number
    Number a1, b1, c1;
    Number a2, b2, c2;
    QString v1, v2;
    // The coefficient texts: first coefficients without a sign, second ones
    // with "+" in front when not negative (none for an equation without a
    // first term).
    QString As1, Bs1, As2, Bs2;
    QString eq1, eq2;    // the equations as the practice window shows them
    QString ans1, ans2;  // the expected answers: the exact solution, rounded once
};
// The practice window's current sum.
Sum currentSum();

// The value written as the program writes numbers (a whole value without
// decimals).
QString plainText(const Number& value);
// At most four decimals, no trailing zeros or separator.
QString fourPlacesText(const Number& value);

// The unknown found first, as both guides keep it.
struct FirstUnknown {
    QString LongAns1;   // to at most four decimals
    Number LongAns;     // the value of LongAns1, put into the other equation
    QString FirstAns1;  // as the pupil must give it: LongAns1, or two decimals when it has more
    bool moreThanTwoDecimals = false;
};
// The two decimals are taken from the four-decimal value, not from the
// value itself: 152/101 gives 1.505 and then 1.51.
FirstUnknown firstUnknown(const Number& value);

// The known term: the known value K times its coefficient P in the equation
// it is put into, as the row shows it (BbsA), and the term moved to the
// right-hand side (EField3). A product beyond 1000 in size that is not whole
// is shown to four decimals, and the moved term is minus what is shown.
// `standsSecond`: the known term stands second in its equation and so shows
// its sign with a blank ("+ 10", "- 10", "+ 0").
struct KnownTerm {
    QString BbsA;
    Number EField3;
};
KnownTerm knownTerm(const Number& P, const Number& K, bool standsSecond);

// The right-hand side as the pupil must give it: to at most four decimals,
// or in full when it is not whole and already the second unknown (its
// coefficient is 1, `isFinalAnswer`).
QString rightHandSideText(const Number& EField4, bool isFinalAnswer);

}  // namespace guide
