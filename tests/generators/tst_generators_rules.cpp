// The rules that both generators apply to a drawn pair: the coefficient and
// equation texts, their tidying, and the refusal of a pair that an earlier
// sum of the run already had.
#include "SumChecks.h"
#include "generators/EquationRules.h"
#include "support/testing.h"

#include <QTest>

class EquationRulesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshStart(); }

    void texts_data();
    void texts();
    void repeats_data();
    void repeats();
    void endsWhenNoNewEquation2IsLeft();
};

void EquationRulesTest::texts_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("C");
    QTest::addColumn<QString>("xCoefficient");
    QTest::addColumn<QString>("yCoefficient");
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("tidied");
    struct Row {
        const char* name;
        double A, B, C;
        const char *x, *y, *built, *tidied;
    };
    const Row rows[] = {
        {"blanks around the operators", 3, -2, 7, "3", "-2", "3x -2y =7", "3x - 2y = 7"},
        {"a negative constant keeps its minus", 3, 2, -7, "3", "+2", "3x +2y =-7", "3x + 2y = -7"},
        {"coefficients 1 are not written", 1, 1, 4, "1", "+1", "1x +1y =4", "x + y = 4"},
        {"coefficients -1 become bare minus signs", -1, 1, -5, "-1", "+1", "-1x +1y =-5", "-x + y = -5"},
        {"-1 as coefficient of y", 1, -1, -4, "1", "-1", "1x -1y =-4", "x - y = -4"},
        {"a coefficient 0 of y is written", 1, 0, 3, "1", "+0", "1x +0y =3", "x + 0y = 3"},
        {"a coefficient 0 of x is written", 0, 13, 91, "0", "+13", "0x +13y =91", "0x + 13y = 91"},
        {"-1 and 0 with a decimal constant", -1, 0, -2.5, "-1", "+0", "-1x +0y =-2.5", "-x + 0y = -2.5"},
        {"11 is not taken for 1", 11, 11, 22, "11", "+11", "11x +11y =22", "11x + 11y = 22"},
        {"-11 is not taken for -1", -11, -11, -22, "-11", "-11", "-11x -11y =-22", "-11x - 11y = -22"},
        {"a coefficient in tenths", 0.9, 3, 24, "0.9", "+3", "0.9x +3y =24", "0.9x + 3y = 24"},
        {"a negative coefficient in tenths", -0.1, 7, -14.9, "-0.1", "+7", "-0.1x +7y =-14.9", "-0.1x + 7y = -14.9"},
    };
    for (const char* separator : {".", ","}) {
        for (const Row& row : rows) {
            const QString sep(separator);
            QTest::addRow("%s %s", row.name, separator)
                << sep << row.A << row.B << row.C << sumchecks::local(row.x, sep) << sumchecks::local(row.y, sep)
                << sumchecks::local(row.built, sep) << sumchecks::local(row.tidied, sep);
        }
    }
}

void EquationRulesTest::texts() {
    QFETCH(QString, separator);
    QFETCH(double, A);
    QFETCH(double, B);
    QFETCH(double, C);
    QFETCH(QString, xCoefficient);
    QFETCH(QString, yCoefficient);
    QFETCH(QString, built);
    QFETCH(QString, tidied);
    testing::freshStart(separator);

    const generators::EquationText equation = generators::buildEquation(A, B, C);
    QCOMPARE(equation.xCoefficient, xCoefficient);
    QCOMPARE(equation.yCoefficient, yCoefficient);
    QCOMPARE(equation.text, built);
    QCOMPARE(generators::tidy(equation.text), tidied);
}

void EquationRulesTest::repeats_data() {
    // Earlier sums as the windows store them (en dashes); the new sum as the
    // generator leaves it (hyphens), at the index after the earlier sums.
    QTest::addColumn<QStringList>("earlier");  // Eq1 and Eq2 of sum 1, then of sum 2, ...
    QTest::addColumn<QString>("new1");
    QTest::addColumn<QString>("new2");
    QTest::addColumn<bool>("repeat");
    const QString one = QStringLiteral("3x \u2013 2y = 7");
    const QString two = QStringLiteral("x + 5y = \u20139");
    const QString new1 = QStringLiteral("3x - 2y = 7");
    const QString new2 = QStringLiteral("x + 5y = -9");
    const QString other = QStringLiteral("2x + y = 4");
    QTest::newRow("the same pair") << QStringList{one, two} << new1 << new2 << true;
    QTest::newRow("the same pair in the other order") << QStringList{two, one} << new1 << new2 << true;
    QTest::newRow("only equation 1 repeats") << QStringList{one, other} << new1 << new2 << false;
    QTest::newRow("only equation 2 repeats") << QStringList{other, two} << new1 << new2 << false;
    QTest::newRow("each equation from a different sum") << QStringList{one, other, other, two} << new1 << new2 << false;
    QTest::newRow("the first sum of the run") << QStringList{one, two, other, other, other, other} << new1 << new2 << true;
    QTest::newRow("the sum just before") << QStringList{other, other, other, other, two, one} << new1 << new2 << true;
    QTest::newRow("the new sum itself is not earlier")
        << QStringList{other, other} << QStringLiteral("x + y = 2") << QStringLiteral("2x + y = 3") << false;
}

void EquationRulesTest::repeats() {
    QFETCH(QStringList, earlier);
    QFETCH(QString, new1);
    QFETCH(QString, new2);
    QFETCH(bool, repeat);
    using namespace Module1;
    for (int k = 1; 2 * k <= earlier.size(); ++k) {
        Eq1[k] = earlier.at(2 * k - 2);
        Eq2[k] = earlier.at(2 * k - 1);
    }
    N = int(earlier.size() / 2) + 1;
    Eq1[N] = new1;
    Eq2[N] = new2;

    QCOMPARE(generators::repeatsEarlierSum(), repeat);
    QCOMPARE(Flag, repeat ? 1 : 0);
}

namespace {

// Stand-ins for a generator's two steps: equation 1 is x + y = 2 on its first
// draw and x + 2y = 3 afterwards; equation 2 is 2x + y = 3, until so many
// draws have been made that a generator without a bound would never end.
int equation1Draws = 0;
int equation2Draws = 0;

void fakeEquation1() {
    using namespace Module1;
    Ans1[N] = Ans2[N] = 1;
    A1[N] = 1;
    B1[N] = equation1Draws == 0 ? 1 : 2;
    Con1 = A1[N] + B1[N];
    ++equation1Draws;
}

void fakeEquation2() {
    using namespace Module1;
    A2[N] = 2;
    B2[N] = equation2Draws < 10 * generators::RedrawsBeforeFreshSum ? 1 : 3;
    Con2 = A2[N] + B2[N];
    ++equation2Draws;
}

}  // namespace

void EquationRulesTest::endsWhenNoNewEquation2IsLeft() {
    // An earlier sum already has the only equation 2 there is for x + y = 2:
    // after the last permitted redraw the whole sum is drawn afresh.
    using namespace Module1;
    Eq1[1] = QStringLiteral("x + y = 2");
    Eq2[1] = QStringLiteral("2x + y = 3");
    N = 2;
    equation1Draws = equation2Draws = 0;

    generators::buildSum(fakeEquation1, fakeEquation2);

    QCOMPARE(equation1Draws, 2);
    QCOMPARE(equation2Draws, 1 + generators::RedrawsBeforeFreshSum + 1);
    QCOMPARE(Eq1[2], QStringLiteral("x + 2y = 3"));
    QCOMPARE(Eq2[2], QStringLiteral("2x + y = 3"));
    QCOMPARE(As1, QStringLiteral("1"));
    QCOMPARE(Bs1, QStringLiteral("+2"));
    QCOMPARE(Flag, 0);
}

QTEST_GUILESS_MAIN(EquationRulesTest)
#include "tst_generators_rules.moc"
