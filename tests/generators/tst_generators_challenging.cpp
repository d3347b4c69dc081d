// The Challenging generator: scripted random numbers give known sums, one row
// for each case of its answers, coefficients, common factors and dependence;
// whole runs of 200 sums check what every sum must be, with "." and "," as
// the decimal separator, and a long run can be asked for by
// TANDREL_SOAK_SUMS.
#include "SumChecks.h"
#include "support/testing.h"

#include <QSet>
#include <QTest>

using sumchecks::Draws;
using sumchecks::Expected;

// QTest runs each private slot as a test after init; knownSums, answerBands and runsOf200 take
// their rows from the matching _data slots, while soak runs once.
class ChallengingSumsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshStart(); }

    void knownSums_data();
    void knownSums();
    void answerBands_data();
    void answerBands();
    void repeatGetsNewEquation2ByTheSameCase();
    void runsOf200_data();
    void runsOf200();
    void soak();
};

namespace {

// The numbers of the answers and of t and f: x0 with its sign and the number
// g that picks x, y0 likewise with j, the size t, and f.
Draws answers(int x0, double g, int y0, double j, int t, double f) {
    // draw(n, 14) covers sizes 1 to 15: for x0 = 3 it scripts (3 − 1.2)/14 ≈ 0.129, and 0.129 × 14
    // + 1 = 2.8 rounds to 3; g follows the sign raw, since its band decides how far x falls below
    // x0.
    Draws draws;
    draws.draw(std::abs(x0), 14).sign(x0 < 0).number(g);
    draws.draw(std::abs(y0), 14).sign(y0 < 0).number(j);
    // In the rows, f = 0.05 with both answers whole makes A1 t tenths (t = 4 gives 0.4, t = 10
    // gives 1), while f = 0.1 or 0.5 leaves A1 whole.
    draws.draw(t, 9).number(f);
    return draws;
}

// answerBands shows that a g or j of 0.1 already gives a whole answer, so 0.5 sits well inside
// that band.
const double whole = 0.5;  // a g or j that keeps the answer whole; an f that gives no tenths

// The separator goes both to testing::freshStart and to Module1::DecPt, so the platform and the
// module start each test with the same one.
void useSeparator(const QString& separator) {
    testing::freshStart(separator);
    Module1::DecPt = separator;
}

// What every Challenging sum must be beyond the checks of any sum.
QString challengingFault() {
    using namespace Module1;
    // Limits {1, 2} let A1 have one decimal and a constant two; sumFault runs first because it
    // also confirms every coefficient, constant and answer has at most two decimals, which the *
    // below and inside sharedFactor take for granted.
    QString fault = sumchecks::sumFault({1, 2});
    if (!fault.isEmpty()) return fault;
    // x is x0 less 0, .5, .8, .6, .4 or .2, and y is y0 less 0, .5, .75 or .25,
    // with x0 and y0 whole, 1 to 15 in size.
    const qint64 x = *sumchecks::hundredths(Ans1[N]), y = *sumchecks::hundredths(Ans2[N]);
    // C++ % keeps the sign of x, so the outer % 100 maps both signs to the amount below x0: x =
    // 2.2 gives 20, xPart 80, x0 3; x = −8.2 gives −20, xPart 120 % 100 = 20, x0 −8; a whole x
    // gives xPart 0.
    const qint64 xPart = (100 - x % 100) % 100, yPart = (100 - y % 100) % 100;
    const qint64 x0 = (x + xPart) / 100, y0 = (y + yPart) / 100;
    if (!QList<qint64>{0, 50, 80, 60, 40, 20}.contains(xPart) || x0 == 0 || std::abs(x0) > 15)
        return QStringLiteral("x out of range");
    if (!QList<qint64>{0, 50, 75, 25}.contains(yPart) || y0 == 0 || std::abs(y0) > 15)
        return QStringLiteral("y out of range");
    // Tenths in A1 come only with two whole answers, from 0.1 to 1 in size.
    if (!platform::IsWhole(A1[N]) && (xPart != 0 || yPart != 0 || std::fabs(A1[N]) > 1))
        return QStringLiteral("A1 in tenths where it may not be");
    if (A1[N] == 0 || B1[N] == 0) return QStringLiteral("a zero coefficient in equation 1");
    // sharedFactor returns 0 when no k from 2 to 12 divides all three, which skips the return; a
    // zero coefficient is divisible by any k, so the other two decide, and 0, 13, 91 gives 0.
    if (const int k = sumchecks::sharedFactor({A1[N], B1[N], Con1}, 12))
        return QStringLiteral("%1 divides equation 1").arg(k);
    if (const int k = sumchecks::sharedFactor({A2[N], B2[N], Con2}, 12))
        return QStringLiteral("%1 divides equation 2").arg(k);
    return {};
}

}  // namespace

void ChallengingSumsTest::knownSums_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<Expected>("want");
    struct Row {
        const char* name;
        Draws numbers;
        Expected want;
    };
    // In the first row 30 · 2.2 + 12 · 3.25 = 66 + 39 = 105, and 3 divides 30, 12 and 105, leaving
    // 10x + 4y = 35.
    const Row rows[] = {
        {"both decimal: 3 divides 30, 12 and 105 and is divided out",
         answers(3, 0.03, 4, 0.06, 5, whole).draw(6, 5).draw(3, 7).draw(1, 5).draw(2, 7),
         {2.2, 3.25, 10, 4, 5, 8, 35, 37, "10", "+4", "5", "+8", "10x + 4y = 35", "5x + 8y = 37"}},
        {"both whole and f exactly 0.1: A1 whole; factor 2 raises B1",
         answers(1, whole, 2, whole, 4, 0.1).sign(false).draw(6, 9).sign(false).draw(3, 9).sign(false)
             .draw(5, 9).sign(true),
         {1, 2, 4, 7, 3, -5, 18, -7, "4", "+7", "3", "-5", "4x + 7y = 18", "3x - 5y = -7"}},
        {"y in quarters: B drawn first, factor 2 raises A1",
         answers(2, whole, 2, 0.06, 6, whole).draw(2, 7).sign(false).draw(1, 7).draw(3, 9).sign(true),
         {2, 1.25, 7, 8, -3, 4, 24, -1, "7", "+8", "-3", "+4", "7x + 8y = 24", "-3x + 4y = -1"}},
        {"0.9 and 3 against 3 and 10 are dependent although 3/0.9 and 10/3 differ as doubles",
         answers(10, whole, 5, whole, 9, 0.05).sign(false).draw(3, 9).draw(3, 9).sign(false).draw(10, 9).sign(false),
         {10, 5, 0.9, 3, 4, 11, 24, 95, "0.9", "+3", "4", "+11", "0.9x + 3y = 24", "4x + 11y = 95"}},
        {"tenths with t = 10 and a negative sign give -1, a bare minus",
         answers(2, whole, 3, whole, 10, 0.05).sign(true).draw(4, 9).draw(1, 9).sign(false).draw(2, 9).sign(false),
         {2, 3, -1, 4, 1, 2, 10, 8, "-1", "+4", "1", "+2", "-x + 4y = 10", "x + 2y = 8"}},
        {"0.4 times -14 plus 5 is -0.6 without noise",
         answers(-14, whole, 1, whole, 4, 0.05).sign(false).draw(5, 9).draw(1, 9).sign(false).draw(2, 9).sign(false),
         {-14, 1, 0.4, 5, 1, 2, -0.6, -12, "0.4", "+5", "1", "+2", "0.4x + 5y = -0.6", "x + 2y = -12"}},
        {"without noise 15 times -8.2 plus 9 times 13 shows the factor 3",
         answers(-8, 0.09, 13, whole, 5, whole).draw(3, 5).draw(9, 9).sign(false).draw(1, 5).draw(3, 9).sign(false),
         {-8.2, 13, 15, 10, 5, 3, 7, -2, "15", "+10", "5", "+3", "15x + 10y = 7", "5x + 3y = -2"}},
        {"x in halves fails the x-test, f below 0.1 gives no tenths; A2 from 1 to 12",
         answers(3, 0.01, 2, whole, 3, 0.05).sign(false).draw(4, 9).sign(false).draw(12, 11).sign(false)
             .draw(1, 9).sign(true),
         {2.5, 2, 3, 4, 12, -1, 15.5, 28, "3", "+4", "12", "-1", "3x + 4y = 15.5", "12x - y = 28"}},
        {"both in halves: dependent B2 rises, then 2 is divided out",
         answers(-1, 0.01, 1, 0.01, 4, whole).sign(true).draw(6, 9).sign(false).draw(2, 9).sign(false)
             .draw(3, 9).sign(true),
         {-1.5, 0.5, -4, 6, 1, -1, 9, -2, "-4", "+6", "1", "-1", "-4x + 6y = 9", "x - y = -2"}},
        {"y in halves fails the y-test; factor 2 raises A2",
         answers(3, whole, -2, 0.01, 5, whole).draw(3, 9).sign(true).sign(false).draw(4, 9).sign(false)
             .draw(2, 9).sign(false),
         {3, -2.5, 5, -3, 3, 4, 22.5, -1, "5", "-3", "3", "+4", "5x - 3y = 22.5", "3x + 4y = -1"}},
        {"x whole: dependent A2 = -1 becomes 0 and B2 climbs to 13",
         answers(2, whole, 7, whole, 1, whole).sign(true).draw(10, 9).sign(false).draw(1, 9).sign(true)
             .draw(10, 9).sign(false),
         {2, 7, -1, 10, 0, 13, 68, 91, "-1", "+10", "0", "+13", "-x + 10y = 68", "0x + 13y = 91"}},
        {"x not whole: dependent B2 = -1 becomes 0",
         answers(3, 0.01, 4, whole, 3, whole).sign(false).draw(3, 9).sign(false).draw(1, 11).sign(true)
             .draw(1, 9).sign(true),
         {2.5, 4, 3, 3, -1, 0, 19.5, -2.5, "3", "+3", "-1", "+0", "3x + 3y = 19.5", "-x + 0y = -2.5"}},
    };
    // Every row is added under both separators with the same numbers; compareSum turns each
    // expected text's "." into the row's separator.
    for (const char* separator : {".", ","}) {
        for (const Row& row : rows) {
            QTest::addRow("%s %s", row.name, separator) << QString(separator) << row.numbers.numbers << row.want;
        }
    }
}

void ChallengingSumsTest::knownSums() {
    QFETCH(QString, separator);
    QFETCH(QList<double>, numbers);
    QFETCH(Expected, want);
    useSeparator(separator);
    sumchecks::script(numbers);
    Module1::N = 1;  // the first sum: compared with nothing, made in one pass
    Module1::ChallengingSums();

    sumchecks::compareSum(want, separator);
    QCOMPARE(platform::scriptedRandomLeft(), std::size_t(0));
    QCOMPARE(sumchecks::unscriptedDraws(), 0);
}

void ChallengingSumsTest::answerBands_data() {
    // With x0 = y0 = 5, g = 0, 0.02, 0.04, 0.06, 0.08 give x0 less 0.5, 0.8, 0.6, 0.4, 0.2, and j
    // = 0, 0.05, 0.08 give y0 less 0.5, 0.75, 0.25; just below 0.1 keeps the last band, and 0.1
    // itself gives a whole answer.
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("j");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // x0 = y0 = 5.
    QTest::newRow("g 0, j 0: halves") << 0.0 << 0.0 << 4.5 << 4.5;
    QTest::newRow("g 0.02, j 0.05") << 0.02 << 0.05 << 4.2 << 4.25;
    QTest::newRow("g 0.04, j 0.08") << 0.04 << 0.08 << 4.4 << 4.75;
    QTest::newRow("g 0.06, j just below 0.1") << 0.06 << 0.0999 << 4.6 << 4.75;
    QTest::newRow("g 0.08, j 0.1: y whole") << 0.08 << 0.1 << 4.8 << 5.0;
    QTest::newRow("g just below 0.1") << 0.0999 << 0.5 << 4.8 << 5.0;
    QTest::newRow("g 0.1: x whole") << 0.1 << 0.5 << 5.0 << 5.0;
}

void ChallengingSumsTest::answerBands() {
    QFETCH(double, g);
    QFETCH(double, j);
    QFETCH(double, x);
    QFETCH(double, y);
    useSeparator(QStringLiteral("."));
    sumchecks::script(answers(5, g, 5, j, 5, whole).numbers);  // the rest draws 0.5 each
    Module1::N = 1;
    Module1::ChallengingSums();
    // Only the answers are compared: the coefficients come from the fallback that returns 0.5, so
    // unscriptedDraws would not be 0 here.
    QCOMPARE(Module1::Ans1[1], x);
    QCOMPARE(Module1::Ans2[1], y);
}

void ChallengingSumsTest::repeatGetsNewEquation2ByTheSameCase() {
    // x whole and y in quarters: equation 2 takes B2 first, then A2, each time.
    using namespace Module1;
    useSeparator(QStringLiteral("."));
    // Sum 1 holds, in en-dash form, the pair the first draws rebuild; with N = 2 that repeat makes
    // the generator draw equation 2 again, ending at x + 12y = 2 + 15 = 17.
    Eq1[1] = QStringLiteral("7x + 8y = 24");
    Eq2[1] = QStringLiteral("\u20133x + 4y = \u20131");
    sumchecks::script(answers(2, whole, 2, 0.06, 6, whole).draw(2, 7).sign(false)
                          .draw(1, 7).draw(3, 9).sign(true)     // -3x + 4y = -1 again
                          .draw(3, 7).draw(1, 9).sign(false)    // then x + 12y = 17
                          .numbers);
    N = 2;
    ChallengingSums();

    sumchecks::compareSum(Expected{2, 1.25, 7, 8, 1, 12, 24, 17, "7", "+8", "1", "+12", "7x + 8y = 24", "x + 12y = 17"},
                          QStringLiteral("."));
    QCOMPARE(platform::scriptedRandomLeft(), std::size_t(0));
    QCOMPARE(sumchecks::unscriptedDraws(), 0);
}

void ChallengingSumsTest::runsOf200_data() {
    QTest::addColumn<QString>("separator");
    QTest::newRow(".") << QStringLiteral(".");
    QTest::newRow(",") << QStringLiteral(",");
}

void ChallengingSumsTest::runsOf200() {
    QFETCH(QString, separator);
    using namespace Module1;
    // Each of the 25 seeds restarts with the row's separator, so its 200 sums are checked for
    // repeats only against each other.
    for (quint64 seed = 1; seed <= 25; ++seed) {
        useSeparator(separator);
        sumchecks::seedRandom(seed);
        QSet<QString> pairs;
        for (int n = 1; n <= 200; ++n) {
            sumchecks::startSum(ChallengingSums);
            // The repeat check comes after challengingFault, and the key is stored only once the
            // sum has passed both.
            QString fault = challengingFault();
            if (fault.isEmpty() && pairs.contains(sumchecks::pairKey())) fault = QStringLiteral("repeats an earlier sum");
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("seed %1, sum %2 (%3 and %4): %5").arg(seed).arg(n).arg(Eq1[n], Eq2[n], fault)));
            pairs.insert(sumchecks::pairKey());
        }
    }
}

void ChallengingSumsTest::soak() {
    // A long run from the program's own random source, e.g.
    // TANDREL_SOAK_SUMS=1000000; the default keeps CI quick.
    bool ok = false;
    // qEnvironmentVariableIntValue sets ok to false when the variable is unset or not a whole
    // number; that, or a value of 0 or below, falls back to 4000 sums.
    const qint64 wanted = qEnvironmentVariableIntValue("TANDREL_SOAK_SUMS", &ok);
    const qint64 sums = ok && wanted > 0 ? wanted : 4000;
    using namespace Module1;
    // Sums are checked in blocks of 200, each after a fresh start, so n stays within 1 to 200; the
    // test on done ends a last short block, so 450 sums run as 200, 200 and 50.
    for (qint64 done = 0; done < sums;) {
        useSeparator(QStringLiteral("."));
        for (int n = 1; n <= 200 && done < sums; ++n, ++done) {
            sumchecks::startSum(ChallengingSums);
            const QString fault = challengingFault();
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("sum %1 (%2 and %3): %4").arg(done + 1).arg(Eq1[n], Eq2[n], fault)));
        }
    }
    // The count reported is the number of sums checked, so the size of a soak run shows in the
    // log.
    qInfo("%lld Challenging sums checked", sums);
}

QTEST_GUILESS_MAIN(ChallengingSumsTest)
#include "tst_generators_challenging.moc"
