#pragma once
// The working values that both guides keep under the same names while a
// guided solution is worked: the unknown found first, the substitution into
// the other equation, and the texts the later steps compare entries with.
// Each guide window holds one, empty when the window is made.
#include "rules/GuideNumbers.h"

namespace guide {

struct WorkingValues {
    // the unknown found first
    QString FirstAns1;
    Number LongAns;
    QString LongAns1;
    // The exact answers of the unknown found first and of the other, as the
    // practice window expects them. A final answer is right as either the
    // guide's own working gives it or as exact arithmetic does: the working
    // puts in the first unknown cut to four decimals and cuts again, which
    // can land on another two-decimal value (152/101 is 1.50; its four
    // decimals 1.505 give 1.51).
    QString FirstExact, SecondExact;
    // the substitution into the other equation
    QString BbsA;          // the known term as its row shows it
    Number EField3;        // the term moved to the right-hand side (0: nothing to move)
    Number EField4;        // the right-hand side after the move
    Number EField5;        // the second unknown
    QString LongSecondAns1;  // the right-hand side as the pupil must give it
    QString SecondAns2;      // the second unknown as the pupil must give it

    // The unknown found first, which is the sum's second one when `secondFirst`.
    void takeFirstUnknown(const FirstUnknown& found, const Sum& sum, bool secondFirst) {
        FirstAns1 = found.FirstAns1;
        LongAns = found.LongAns;
        LongAns1 = found.LongAns1;
        FirstExact = secondFirst ? sum.ans2 : sum.ans1;
        SecondExact = secondFirst ? sum.ans1 : sum.ans2;
    }
};

}  // namespace guide
