/*
 * Turns the numbers drawn for sum Module1::N into coefficient texts and tidied equation texts, and
 * redraws until the pair differs from every earlier sum. buildSum runs the draw functions it is
 * given and builds each equation from what they left in Module1. It stores each equation in Eq1[N]
 * or Eq2[N], and only then calls repeatsEarlierSum, which reads both slots.
 */
#include "generators/EquationRules.h"

#include "base/numbers.h"
#include "base/text.h"
#include "state/Module1.h"

namespace generators {

// Only the y coefficient gets a written "+", and B = 0 counts as positive, so A = 2, B = 0, C = -1
// gives "2x +0y =-1".
EquationText buildEquation(double A, double B, double C) {
    EquationText equation;
    equation.xCoefficient = platform::Str(A);
    equation.yCoefficient = (B >= 0 ? QStringLiteral("+") : QString()) + platform::Str(B);
    equation.text = equation.xCoefficient + QStringLiteral("x ") + equation.yCoefficient +
                    QStringLiteral("y =") + platform::Str(C);
    return equation;
}

// Worked through: "-1x +1y =-5" becomes "-x +1y =-5", then "-x +y =-5", then "-x + y =-5" and last
// "-x + y = -5". The constant's minus has no blank before it, so the " -" step leaves it alone.
QString tidy(QString text) {
    // The order matters: the blanks go in after the coefficients 1 and -1
    // are dropped, and " =" is widened last so that the minus of a negative
    // constant is not taken for an operator.
    text.replace(QStringLiteral("-1x"), QStringLiteral("-x"));
    text.replace(QStringLiteral("+1y"), QStringLiteral("+y"));
    text.replace(QStringLiteral("-1y"), QStringLiteral("-y"));
    text.replace(QStringLiteral(" -"), QStringLiteral(" - "));
    text.replace(QStringLiteral(" +"), QStringLiteral(" + "));
    text.replace(QStringLiteral(" ="), QStringLiteral(" = "));
    if (text.startsWith(QStringLiteral("1x"))) text.remove(0, 1);
    return text;
}

bool repeatsEarlierSum() {
    using namespace Module1;
    // The text is taken by value, so only the copy gets en dashes and Eq1[N] and Eq2[N] keep their
    // plain hyphens.
    const auto shown = [](QString text) { return text.replace(QChar(u'-'), QChar(u'\u2013')); };
    const QString first = shown(Eq1[N]);
    const QString second = shown(Eq2[N]);
    // Reset before the search, so a 1 left by an earlier call cannot survive a pair that is new.
    Flag = 0;
    for (int k = 1; k < N; ++k) {
        const bool same = platform::TextEquals(first, Eq1[k]) && platform::TextEquals(second, Eq2[k]);
        const bool swapped = platform::TextEquals(first, Eq2[k]) && platform::TextEquals(second, Eq1[k]);
        if (same || swapped) {
            Flag = 1;
            break;
        }
    }
    return Flag == 1;
}

void buildSum(void (*drawEquation1)(), void (*drawEquation2)()) {
    using namespace Module1;
    for (;;) {
        drawEquation1();
        const EquationText first = buildEquation(A1[N], B1[N], Con1);
        // The coefficient texts are kept as first built, with 1 and -1 written out; only the
        // equation text is tidied.
        As1 = first.xCoefficient;
        Bs1 = first.yCoefficient;
        Eq1[N] = tidy(first.text);

        // Equation 2 is tried 101 times (redraws 0 to 100) before the outer loop draws equation 1
        // afresh; the function returns only from inside this loop.
        for (int redraws = 0; redraws <= RedrawsBeforeFreshSum; ++redraws) {
            drawEquation2();
            const EquationText second = buildEquation(A2[N], B2[N], Con2);
            As2 = second.xCoefficient;
            Bs2 = second.yCoefficient;
            Eq2[N] = tidy(second.text);
            if (!repeatsEarlierSum()) return;
        }
    }
}

}  // namespace generators
