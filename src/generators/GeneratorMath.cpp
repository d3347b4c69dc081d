/*
 * Random draws and exact arithmetic for the sum generators. Every draw writes its raw value, and
 * any rounded one, into Module1's work globals before returning. A later draw of the same kind
 * therefore overwrites what an earlier one left there.
 */
#include "generators/GeneratorMath.h"

#include "base/numbers.h"
#include "base/seams.h"
#include "state/Module1.h"

#include <cmath>

namespace generators {

int drawFirst(int n) {
    Module1::a = platform::Rnd() * n + 1;
    Module1::ai = int(platform::Round(Module1::a));
    return Module1::ai;
}

int drawSecond(int n) {
    Module1::an = platform::Rnd() * n + 1;
    Module1::ani = int(platform::Round(Module1::an));
    return Module1::ani;
}

int drawFirstWithSign(int n, double p) {
    drawFirst(n);
    if (signTest(p)) Module1::ai = -Module1::ai;
    return Module1::ai;
}

int drawSecondWithSign(int n, double p) {
    drawSecond(n);
    if (signTest(p)) Module1::ani = -Module1::ani;
    return Module1::ani;
}

// With factor 3 and n = 4 the draw is 1 to 5, so the result is 3 to 15.
int drawMultiple(int factor, int n) {
    Module1::b = platform::Rnd() * n + 1;
    return factor * int(platform::Round(Module1::b));
}

bool signTest(double p) {
    Module1::b = platform::Rnd();
    return Module1::b < p;
}

// With A = 6, B = 9 and k = 3 the quotients 2 and 3 are whole; with k = 4 the quotient 1.5 is not.
bool dividesBoth(double A, double B, int k) {
    Module1::d = A / k;
    Module1::d1 = int(platform::Round(Module1::d));
    Module1::e = B / k;
    Module1::e1 = int(platform::Round(Module1::e));
    return Module1::d == Module1::d1 && Module1::e == Module1::e1;
}

// For 0.9, 3 against 3, 10 the tenths are 9, 30, 30 and 100: 9·100 = 900 = 30·30, so the pair
// counts as dependent.
bool dependent(double A1, double B1, double A2, double B2) {
    const auto tenths = [](double value) { return std::llround(value * 10); };
    return tenths(A1) * tenths(B2) == tenths(A2) * tenths(B1);
}

double constantOf(double A, double B, double x, double y) {
    // Thousandths are finer than any constant needs; dividing the whole
    // count by 1000 gives the double nearest the decimal, which the number
    // text then writes without noise.
    return platform::Round((A * x + B * y) * 1000) / 1000;
}

}  // namespace generators
