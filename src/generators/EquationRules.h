#pragma once
// What both sum generators do with a pair once its numbers are drawn: write
// the coefficient and equation texts, tidy the equation texts, and refuse a
// pair that an earlier sum of the run already had.
#include <QString>

namespace generators {

// The coefficient texts and the equation text as first built, e.g. "3",
// "-2" and "3x -2y =7", or "1", "+1" and "1x +1y =4". The coefficient of y
// carries "+" unless it is negative; 1 and -1 are still written out here.
struct EquationText {
    QString xCoefficient;
    QString yCoefficient;
    QString text;
};
EquationText buildEquation(double A, double B, double C);

// The equation text as the pupil sees it: "-1x +1y =-5" becomes
// "-x + y = -5" and "1x +0y =3" becomes "x + 0y = 3". A leading minus of
// the first coefficient or of the constant stays against its digits.
QString tidy(QString text);

// Whether the texts of sum Module1::N equal those of an earlier sum of the
// run, in the same or the other order. Earlier sums are stored with en dashes
// by the window that showed them, so the new texts are compared in that form.
// Sets Module1::Flag to 1 on a repeat, else 0.
bool repeatsEarlierSum();

// How often equation 2 is drawn again after a repeat before the whole sum is
// drawn afresh. Many earlier sums with the same equation 1 can leave no new
// equation 2 at all, and the call must still end.
constexpr int RedrawsBeforeFreshSum = 100;

// Builds sum Module1::N: drawEquation1 sets the answers, A1, B1 and Con1;
// drawEquation2 sets A2, B2 and Con2 from them. Writes the coefficient texts
// and the tidied equation texts, and draws equation 2 again while the pair
// repeats an earlier sum.
void buildSum(void (*drawEquation1)(), void (*drawEquation2)());

}  // namespace generators
