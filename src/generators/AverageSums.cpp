// An Average sum: whole answers from 1 to 10 in size; whole coefficients
// drawn from 1 to 8 in size, of which B1 and B2 then move up past a common
// factor (B2 past a pair with no single solution too), so that B1 ends from
// -8 to 11 (never 0) and B2 from -11 to 13 (0 too); and an equation 2 made
// from equation 1 in one of four forms (a coefficient 1, or the opposite of
// one of equation 1's), so that one step of elimination or substitution
// solves it.
#include "generators/EquationRules.h"
#include "generators/GeneratorMath.h"
#include "base/seams.h"
#include "state/Module1.h"

namespace Module1 {

namespace {

using generators::dependent;
using generators::dividesBoth;
using generators::drawFirst;
using generators::drawFirstWithSign;
using generators::drawSecond;
using generators::drawSecondWithSign;

void drawEquation1() {
    Ans1[N] = drawFirstWithSign(9, 0.5);
    Ans2[N] = drawSecondWithSign(9, 0.5);

    // A1 takes no sign test of its own: it follows y's, so a negative A1
    // (one sum in five) always comes with a negative y.
    drawFirst(7);
    if (b < 0.2) ai = -ai;
    A1[N] = ai;
    B1[N] = drawSecondWithSign(7, 0.5);

    // B1 moves up until it shares no factor with A1; 6 and 8 need three moves.
    do {
        Con1 = A1[N] * Ans1[N] + B1[N] * Ans2[N];
        Cue = 0;
        for (int k = 2; k <= 8; ++k) {
            if (dividesBoth(A1[N], B1[N], k)) {
                B1[N] += 1;
                Cue = 1;
                break;
            }
        }
    } while (Cue == 1);
}

void drawEquation2() {
    // Exactly 0.3, 0.5 or 0.8 falls in no form; both coefficients are then drawn.
    e = platform::Rnd();
    if (e < 0.3) {
        A2[N] = 1;
        B2[N] = drawSecond(7);
    } else if (e > 0.3 && e < 0.5) {
        A2[N] = -A1[N];
        B2[N] = drawSecond(7);
    } else if (e > 0.5 && e < 0.8) {
        A2[N] = drawFirst(7);
        B2[N] = 1;
    } else if (e > 0.8) {
        A2[N] = drawFirst(7);
        B2[N] = -B1[N];
    } else {
        A2[N] = drawFirst(7);
        B2[N] = drawSecond(7);
    }

    // B2 moves up until the pair has one solution and equation 2 no common
    // factor; it can end at 0 (x + 0y = 3), which both tests then pass.
    do {
        Con2 = A2[N] * Ans1[N] + B2[N] * Ans2[N];
        Cue = 0;
        for (int k = 2; k <= 8; ++k) {
            if (dividesBoth(A2[N], B2[N], k) || dependent(A1[N], B1[N], A2[N], B2[N])) {
                B2[N] += 1;
                Cue = 1;
                break;
            }
        }
    } while (Cue == 1);
}

}  // namespace

void AverageSums() { generators::buildSum(drawEquation1, drawEquation2); }

}  // namespace Module1
