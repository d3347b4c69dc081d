#pragma once
// The draws and the exact arithmetic that both sum generators stand on. The
// draws leave their raw and rounded values in Module1's work globals, where
// the generators keep every working value.

namespace generators {

// draw(n): a random number times n, plus 1, rounded: a whole number from 1 to
// n + 1, each end half as likely as the values between. drawFirst keeps the
// raw value in Module1::a and the whole one in Module1::ai; drawSecond uses
// Module1::an and Module1::ani. Both return the whole number.
int drawFirst(int n);
int drawSecond(int n);

// draw(n) with sign p: a further random number below p makes the value
// negative. Kept in ai or ani with its sign, and returned.
int drawFirstWithSign(int n, double p);
int drawSecondWithSign(int n, double p);

// A positive multiple of `factor`: factor × draw(n), the raw draw kept in
// Module1::b.
int drawMultiple(int factor, int n);

// A sign test: takes a random number into Module1::b and says whether it is
// below p.
bool signTest(double p);

// Whether A/k and B/k are both whole. The quotients are left in Module1::d,
// d1, e and e1.
bool dividesBoth(double A, double B, int k);

// Whether the pair A1·x + B1·y, A2·x + B2·y has no unique solution. The test
// is exact on whole tenths (A1·B2 = A2·B1): comparing A2/A1 with B2/B1 in
// doubles misses pairs such as 0.9 and 3 against 3 and 10, where 3/0.9 and
// 10/3 differ in the last bit. Every coefficient must have at most one
// decimal.
bool dependent(double A1, double B1, double A2, double B2);

// A·x + B·y without the binary noise of the double arithmetic. Coefficients
// have at most one decimal and answers at most two, so a constant never has
// more than two decimals; summed in doubles it can read 9.99999999999997,
// which would show in the equation text and hide a common factor.
double constantOf(double A, double B, double x, double y);

}  // namespace generators
