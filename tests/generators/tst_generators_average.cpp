// The Average generator: scripted random numbers give known sums, one row for
// each case that its rules for common factors, dependence and the forms of
// equation 2 single out; whole runs of 200 sums check what every sum must be.
#include "SumChecks.h"
#include "support/testing.h"

#include <QSet>
#include <QTest>
#include <numeric>

using sumchecks::Draws;
using sumchecks::Expected;

// QTest runs each private slot as a test and runs init before every one, so each test begins from
// whatever state testing::freshStart leaves.
class AverageSumsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshStart(); }

    void knownSums_data();
    void knownSums();
    void repeatGetsNewEquation2();
    void runsOf200();
};

namespace {

// The numbers of equation 1: x with its sign, y with the number of its sign
// test (below 0.2 it also makes A1 negative), the size of A1, B1 with its sign.
Draws equation1(int x, int y, double ySignTest, int sizeA1, int B1) {
    // The numbers are scripted in the order the generator is expected to take them; equation1(1,
    // -2, 0.3, 3, -2) gives 0.0 for x = 1, 0.9 for a plus sign, (2 − 1.2)/9 ≈ 0.089 for y's size
    // 2, the raw 0.3, then (3 − 1.2)/7 ≈ 0.257, (2 − 1.2)/7 ≈ 0.114 and 0.1 for B1's minus.
    Draws draws;
    // Sizes are drawn from absolute values, so a negative x or B1 adds its own sign number; y's
    // sign number is passed raw because its value also decides A1's sign.
    draws.draw(std::abs(x), 9).sign(x < 0).draw(std::abs(y), 9).number(ySignTest);
    draws.draw(sizeA1, 7).draw(std::abs(B1), 7).sign(B1 < 0);
    return draws;
}

}  // namespace

void AverageSumsTest::knownSums_data() {
    QTest::addColumn<QList<double>>("numbers");
    // Expected takes x, y, A1, B1, A2, B2, Con1, Con2, then the four coefficient texts and both
    // equations; in the first row the constants follow from x = 1, y = −2 as 3 + 4 = 7 and 1 − 10
    // = −9.
    QTest::addColumn<Expected>("want");

    QTest::newRow("3x - 2y = 7, a coefficient of x of 1 is not written")
        << equation1(1, -2, 0.3, 3, -2).number(0.1).draw(5, 7).numbers
        << Expected{1, -2, 3, -2, 1, 5, 7, -9, "3", "-2", "1", "+5", "3x - 2y = 7", "x + 5y = -9"};
    QTest::newRow("factor 2 of 4 and 6 moves B1 to 7; +1 stays in the coefficient text")
        << equation1(2, 3, 0.9, 4, 6).number(0.6).draw(3, 7).numbers
        << Expected{2, 3, 4, 7, 3, 1, 29, 9, "4", "+7", "3", "+1", "4x + 7y = 29", "3x + y = 9"};
    QTest::newRow("6 and 8 take three moves, B1 ends at 11; form -B1 gives -11")
        << equation1(1, 1, 0.9, 6, 8).number(0.9).draw(5, 7).numbers
        << Expected{1, 1, 6, 11, 5, -11, 17, -6, "6", "+11", "5", "-11", "6x + 11y = 17", "5x - 11y = -6"};
    QTest::newRow("y's sign test below 0.2 makes A1 -1; a dependent B2 = -1 ends at 0")
        << equation1(3, -2, 0.1, 1, 1).number(0.9).draw(1, 7).numbers
        << Expected{3, -2, -1, 1, 1, 0, -5, 3, "-1", "+1", "1", "+0", "-x + y = -5", "x + 0y = 3"};
    QTest::newRow("form -A1: dependent 3 moves to 4, then factor 2 to 5")
        << equation1(2, -1, 0.3, 2, -3).number(0.4).draw(3, 7).numbers
        << Expected{2, -1, 2, -3, -2, 5, 7, -9, "2", "-3", "-2", "+5", "2x - 3y = 7", "-2x + 5y = -9"};
    QTest::newRow("form -B1: dependent -2 moves to -1, written as a bare minus")
        << equation1(1, -1, 0.1, 3, 2).number(0.9).draw(3, 7).numbers
        << Expected{1, -1, -3, 2, 3, -1, -5, 4, "-3", "+2", "3", "-1", "-3x + 2y = -5", "3x - y = 4"};
    // Each of 0.3, 0.5 and 0.8 is tried exactly, and all expect the same pair with two size draws
    // after the form number: 2·1 + 3·1 = 5 and 3·1 + 5·1 = 8.
    for (double e : {0.3, 0.5, 0.8}) {
        QTest::addRow("form number exactly %g draws both coefficients", e)
            << equation1(1, 1, 0.9, 2, 3).number(e).draw(3, 7).draw(5, 7).numbers
            << Expected{1, 1, 2, 3, 3, 5, 5, 8, "2", "+3", "3", "+5", "2x + 3y = 5", "3x + 5y = 8"};
    }
}

void AverageSumsTest::knownSums() {
    QFETCH(QList<double>, numbers);
    QFETCH(Expected, want);
    sumchecks::script(numbers);
    Module1::N = 1;  // the first sum: compared with nothing, made in one pass
    Module1::AverageSums();

    sumchecks::compareSum(want, QStringLiteral("."));
    // Together these show the generator took exactly the scripted numbers: none is left, and none
    // was asked of the counting fallback that script installs.
    QCOMPARE(platform::scriptedRandomLeft(), std::size_t(0));
    QCOMPARE(sumchecks::unscriptedDraws(), 0);
}

void AverageSumsTest::repeatGetsNewEquation2() {
    // Sum 1 is stored with en dashes, as the windows leave it; the redraw expected below shows
    // that the generator's hyphen texts are matched against it.
    Module1::Eq1[1] = QStringLiteral("3x \u2013 2y = 7");
    Module1::Eq2[1] = QStringLiteral("x + 5y = \u20139");
    // The same sum again, then a second form and size for equation 2.
    sumchecks::script(equation1(1, -2, 0.3, 3, -2).number(0.1).draw(5, 7).number(0.1).draw(3, 7).numbers);
    // With N = 2, sum 1 is the only earlier sum; the first equation 2 drawn, x + 5y = −9, repeats
    // its pair, so a second form and size are taken, giving x + 3y = 1 − 6 = −5.
    Module1::N = 2;
    Module1::AverageSums();

    sumchecks::compareSum(Expected{1, -2, 3, -2, 1, 3, 7, -5, "3", "-2", "1", "+3", "3x - 2y = 7", "x + 3y = -5"},
                          QStringLiteral("."));
    QCOMPARE(platform::scriptedRandomLeft(), std::size_t(0));
    QCOMPARE(sumchecks::unscriptedDraws(), 0);
    QCOMPARE(Module1::Eq1[1], QStringLiteral("3x \u2013 2y = 7"));  // earlier sums are only read
}

void AverageSumsTest::runsOf200() {
    using namespace Module1;
    // No decimals are allowed in A1 or in either constant, since every Average sum is checked as
    // whole.
    const sumchecks::Limits wholeNumbersOnly{0, 0};
    // Each of the 40 seeds restarts the state and separator, so a run's sums are compared only
    // with each other; the reads at index n take it that N, advanced by startSum, equals n.
    for (quint64 seed = 1; seed <= 40; ++seed) {
        testing::freshStart();
        DecPt = QStringLiteral(".");
        sumchecks::seedRandom(seed);
        QSet<QString> pairs;
        for (int n = 1; n <= 200; ++n) {
            sumchecks::startSum(AverageSums);
            const QString where = QStringLiteral("seed %1, sum %2 (%3 and %4): ").arg(seed).arg(n).arg(Eq1[n], Eq2[n]);
            const double x = Ans1[n], y = Ans2[n];
            const double a1 = A1[n], b1 = B1[n], a2 = A2[n], b2 = B2[n];

            // Each later check runs only while fault is still empty, so the first rule broken is
            // the one reported.
            QString fault = sumchecks::sumFault(wholeNumbersOnly);
            if (fault.isEmpty() && !(platform::IsWhole(x) && platform::IsWhole(y) && x != 0 && y != 0 &&
                                     std::fabs(x) <= 10 && std::fabs(y) <= 10))
                fault = QStringLiteral("answers out of range");
            if (fault.isEmpty() && !(std::fabs(a1) >= 1 && std::fabs(a1) <= 8 && (a1 > 0 || y < 0)))
                fault = QStringLiteral("A1 out of range, or negative with a positive y");
            if (fault.isEmpty() && !(b1 >= -8 && b1 <= 11 && b1 != 0)) fault = QStringLiteral("B1 out of range");
            if (fault.isEmpty() && !(std::fabs(a2) >= 1 && std::fabs(a2) <= 8 && (a2 > 0 || (a2 == -a1 && a1 > 0))))
                fault = QStringLiteral("A2 out of range, or negative other than -A1");
            if (fault.isEmpty() && !(b2 >= -11 && b2 <= 13)) fault = QStringLiteral("B2 out of range");
            // std::gcd works on sizes, so signs do not matter, and a zero B2 passes only beside A2
            // = ±1, as in x + 0y = 3.
            if (fault.isEmpty() && (std::gcd(qint64(a1), qint64(b1)) != 1 || std::gcd(qint64(a2), qint64(b2)) != 1))
                fault = QStringLiteral("a common factor");
            // pairKey orders the two texts, so a pair drawn again in swapped order also counts as
            // a repeat; the key is stored only after the sum passes.
            if (fault.isEmpty() && pairs.contains(sumchecks::pairKey())) fault = QStringLiteral("repeats an earlier sum");
            QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
            pairs.insert(sumchecks::pairKey());
        }
    }
}

QTEST_GUILESS_MAIN(AverageSumsTest)
#include "tst_generators_average.moc"
