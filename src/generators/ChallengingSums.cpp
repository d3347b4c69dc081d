// A Challenging sum: answers up to 15 in size, now and then with a decimal
// part, coefficients drawn to suit them (multiples of 5 for an x in tenths,
// of 4 for a y in quarters, so that the products stay whole), sometimes a
// first coefficient in tenths, and an equation 2 drawn freely.
#include "generators/EquationRules.h"
#include "generators/GeneratorMath.h"
#include "base/numbers.h"
#include "base/seams.h"
#include "state/Module1.h"

namespace Module1 {

namespace {

using generators::constantOf;
using generators::dependent;
using generators::dividesBoth;
using generators::drawFirst;
using generators::drawFirstWithSign;
using generators::drawMultiple;
using generators::drawSecond;
using generators::drawSecondWithSign;
using generators::signTest;
using platform::IsWhole;

// x in fifths (ending in .2, .4, .6 or .8): a multiple of 5 times it is whole.
bool xTest(double x) {
    const QString text = platform::Str(x);
    for (const char* digit : {"2", "4", "6", "8"}) {
        if (text.endsWith(DecPt + QLatin1String(digit))) return true;
    }
    return false;
}

// y in quarters: a multiple of 4 times it is whole.
bool yTest(double y) {
    const QString text = platform::Str(y);
    return text.endsWith(DecPt + QLatin1String("25")) || text.endsWith(DecPt + QLatin1String("75"));
}

// The first k from 2 to 12 that divides A, B and C to whole quotients, or 0.
int commonFactor(double A, double B, double C) {
    for (int k = 2; k <= 12; ++k) {
        if (dividesBoth(A, B, k) && IsWhole(C / k)) return k;
    }
    return 0;
}

// With two decimal answers the coefficients were drawn as multiples that make
// both products whole, so the factor is divided out; otherwise the
// coefficient of a whole answer moves up by 1, which keeps its product whole.
void breakFactor(double& A, double& B, int k) {
    const double x = Ans1[N];
    const double y = Ans2[N];
    if (!IsWhole(x) && !IsWhole(y)) {
        A = A / k;
        B = B / k;
    } else if (IsWhole(y)) {
        B = B + 1;
    } else {
        A = A + 1;
    }
}

void drawAnswers() {
    drawFirstWithSign(14, 0.5);
    g = platform::Rnd();
    if (g < 0.02) a = ai - 0.5;
    else if (g < 0.04) a = ai - 0.8;
    else if (g < 0.06) a = ai - 0.6;
    else if (g < 0.08) a = ai - 0.4;
    else if (g < 0.1) a = ai - 0.2;
    else a = ai;
    Ans1[N] = a;

    drawSecondWithSign(14, 0.5);
    j = platform::Rnd();
    if (j < 0.05) an = ani - 0.5;
    else if (j < 0.08) an = ani - 0.75;
    else if (j < 0.1) an = ani - 0.25;
    else an = ani;
    Ans2[N] = an;
}

void drawEquation1() {
    drawAnswers();
    const double x = Ans1[N];
    const double y = Ans2[N];

    // t, the size of A1 in most cases, stays in ai until A1 takes it.
    drawFirst(9);
    f = platform::Rnd();
    const auto tWithSign = [] {
        if (signTest(0.2)) ai = -ai;
        return ai;
    };

    if (f < 0.1 && IsWhole(x) && IsWhole(y)) {
        A1[N] = tWithSign() / 10.0;
        B1[N] = drawSecond(9);
    } else if (!IsWhole(x)) {
        A1[N] = xTest(x) ? drawMultiple(5, 5) : tWithSign();
        B1[N] = yTest(y) ? drawMultiple(4, 7) : drawSecondWithSign(9, 0.5);
    } else if (!IsWhole(y)) {
        B1[N] = yTest(y) ? drawMultiple(4, 7) : drawSecondWithSign(9, 0.5);
        A1[N] = tWithSign();
    } else {
        A1[N] = tWithSign();
        B1[N] = drawSecondWithSign(9, 0.5);
    }

    do {
        Con1 = constantOf(A1[N], B1[N], x, y);
        Cue = 0;
        if (const int k = commonFactor(A1[N], B1[N], Con1)) {
            breakFactor(A1[N], B1[N], k);
            Cue = 1;
        }
    } while (Cue == 1);
}

void drawEquation2() {
    const double x = Ans1[N];
    const double y = Ans2[N];
    if (!IsWhole(x) && !IsWhole(y)) {
        A2[N] = xTest(x) ? drawMultiple(5, 5) : drawFirstWithSign(9, 0.2);
        B2[N] = yTest(y) ? drawMultiple(4, 7) : drawSecondWithSign(9, 0.2);
    } else if (!IsWhole(x)) {
        A2[N] = xTest(x) ? drawMultiple(5, 5) : drawFirstWithSign(11, 0.2);
        B2[N] = drawSecondWithSign(9, 0.5);
    } else if (!IsWhole(y)) {
        B2[N] = yTest(y) ? drawMultiple(4, 7) : drawSecondWithSign(9, 0.2);
        A2[N] = drawFirstWithSign(9, 0.2);
    } else {
        A2[N] = drawFirstWithSign(9, 0.2);
        B2[N] = drawSecondWithSign(9, 0.2);
    }

    // A dependent pair is broken by moving A2 when x is whole, so that the
    // constant moves by a whole number, else B2. Either can end at 0
    // (0x + 13y = 91), never both.
    do {
        Con2 = constantOf(A2[N], B2[N], x, y);
        Cue = 0;
        if (dependent(A1[N], B1[N], A2[N], B2[N])) {
            if (IsWhole(x)) A2[N] += 1;
            else B2[N] += 1;
            Cue = 1;
        } else if (const int k = commonFactor(A2[N], B2[N], Con2)) {
            breakFactor(A2[N], B2[N], k);
            Cue = 1;
        }
    } while (Cue == 1);
}

}  // namespace

void ChallengingSums() { generators::buildSum(drawEquation1, drawEquation2); }

}  // namespace Module1
