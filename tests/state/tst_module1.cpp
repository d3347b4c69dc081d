// The module-wide state: start values, the bounds of the per-sum arrays and
// the number texts every expected answer is made with.
#include "state/Module1.h"
#include "support/testing.h"

#include <QTest>

// Runs without a GUI; each test starts from a fresh module state.
class Module1Test : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshStart(); }

    void startsEmpty();
    void arraysHoldSum200AndRefuseIndex201();
    void resetBringsBackLaunchState();
    void numberTexts_data();
    void numberTexts();
    void removeDotUsesTheSystemSeparator();
};

// Every per-sum array is checked from index 0 to 200 inclusive, which is the whole range the
// bounds test below accepts.
void Module1Test::startsEmpty() {
    QCOMPARE(Module1::N, 0);
    QCOMPARE(Module1::MaxNo, 0);
    QCOMPARE(Module1::N, Module1::MaxNo);  // the limit test holds at launch
    QCOMPARE(Module1::w, 0);
    for (int i = 0; i <= 200; ++i) {
        QCOMPARE(Module1::A1[i], 0.0);
        QCOMPARE(Module1::QN[i], 0);
        QVERIFY(Module1::Eq1[i].isEmpty());
        QVERIFY(Module1::Indicator[i].isEmpty());
    }
}

void Module1Test::arraysHoldSum200AndRefuseIndex201() {
    Module1::Eq1[200] = QStringLiteral("x + y = 2");
    Module1::Ans1[200] = 1;
    QCOMPARE(Module1::Eq1[200], QStringLiteral("x + y = 2"));
    QCOMPARE(Module1::indexFaults(), 0);

    // While faults are tolerated, a write at 201 or -1 is counted rather than stopping the test;
    // the two bad writes give a count of 2 and leave sum 200 untouched.
    Module1::toleratesIndexFaults() = true;
    Module1::Eq1[201] = QStringLiteral("lost");
    Module1::Ans1[-1] = 5;
    Module1::toleratesIndexFaults() = false;
    QCOMPARE(Module1::indexFaults(), 2);
    QVERIFY(Module1::Eq1[200] == QStringLiteral("x + y = 2"));
    // Reading index 201 is itself out of range, so it too is done under tolerance; it yields an
    // empty text, which shows that the earlier write stored nothing.
    Module1::toleratesIndexFaults() = true;
    QVERIFY(Module1::Eq1[201].isEmpty());  // nothing was kept
    Module1::toleratesIndexFaults() = false;
}

// The changed values cover a count, a flag, a slot of a text array and a double, so the test shows
// reset restoring each kind to its launch value.
void Module1Test::resetBringsBackLaunchState() {
    Module1::N = 7;
    Module1::switch_ = 1;
    Module1::Y2a[3] = QStringLiteral("4");
    Module1::TotalSec = 12.5;
    Module1::reset();
    QCOMPARE(Module1::N, 0);
    QCOMPARE(Module1::switch_, 0);
    QVERIFY(Module1::Y2a[3].isEmpty());
    QCOMPARE(Module1::TotalSec, 0.0);
}

// Worked cases: 2.345 gives "2.35", 4.995 carries to "5.00", and -0.0009 rounds to "0.00" with no
// minus. At four decimals trailing zeros go, but a whole value keeps its separator ("3.", "0.").
// The 2.675 and 1.005 rows pin down how values whose doubles sit near a half are rounded.
void Module1Test::numberTexts_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("decimals");  // 2 or 4
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    struct Row { const char* name; int decimals; double value; const char* text; };
    const Row rows[] = {
        {"third decimal 5 rounds up", 2, 2.345, "2.35"},
        {"negative third decimal 5", 2, -2.345, "-2.35"},
        {"2.675 by the cut, not the double", 2, 2.675, "2.68"},
        {"4.995 carries into the whole", 2, 4.995, "5.00"},
        {"fourth decimal never tips it", 2, 2.3449, "2.34"},
        {"fourth decimal after a 5", 2, 2.3451, "2.35"},
        {"cut after the third", 2, 1.2345, "1.23"},
        {"1.005 lies below the whole product", 2, 1.005, "1.00"},
        {"whole keeps two zeros", 2, 3, "3.00"},
        {"one decimal gets a zero", 2, 12.5, "12.50"},
        {"zero", 2, 0, "0.00"},
        {"below 0.001 is zero", 2, 0.0009, "0.00"},
        {"negative below 0.001 is zero without minus", 2, -0.0009, "0.00"},
        {"two thirds", 2, 2.0 / 3, "0.67"},
        {"2.999 is 3.00", 2, 2.999, "3.00"},
        {"fifth decimal 5", 4, 1.03125, "1.0313"},
        {"negative fifth decimal 5", 4, -1.03125, "-1.0313"},
        {"7.12345", 4, 7.12345, "7.1235"},
        {"no trailing zeros", 4, 2.5, "2.5"},
        {"whole keeps the separator", 4, 3, "3."},
        {"2.00004 lies below", 4, 2.00004, "2."},
        {"zero keeps the separator", 4, 0, "0."},
        {"below 0.00001 is zero", 4, 0.000009, "0."},
    };
    for (const char* separator : {".", ","}) {
        for (const Row& row : rows) {
            // Every point in the expected text becomes the row's separator, and the separator is
            // added to the row name, so the 23 rows appear twice under distinct names.
            QString text = QString(row.text).replace('.', separator);
            QTest::addRow("%s %s", row.name, separator) << QString(separator) << row.decimals << row.value << text;
        }
    }
}

void Module1Test::numberTexts() {
    QFETCH(QString, separator);
    QFETCH(int, decimals);
    QFETCH(double, value);
    QFETCH(QString, expected);
    testing::freshStart(separator);
    // DecPt is set explicitly so that both number texts use the row's separator.
    Module1::DecPt = separator;
    const QString text = decimals == 2 ? Module1::TwoDecimalPlaces(value) : Module1::FourDecimalPlaces(value);
    QCOMPARE(text, expected);
}

void Module1Test::removeDotUsesTheSystemSeparator() {
    Module1::DecPt = QStringLiteral(".");
    QCOMPARE(Module1::RemoveDot(QStringLiteral("3.")), QStringLiteral("3"));
    QCOMPARE(Module1::RemoveDot(QStringLiteral("2.5")), QStringLiteral("2.5"));
    QCOMPARE(Module1::RemoveDot(QString()), QString());
    // A whole value written to four decimals ends in the separator ("3."), which RemoveDot strips
    // to give "3".
    QCOMPARE(Module1::RemoveDot(Module1::FourDecimalPlaces(3)), QStringLiteral("3"));
    Module1::DecPt = QStringLiteral(",");
    QCOMPARE(Module1::RemoveDot(QStringLiteral("3,")), QStringLiteral("3"));
    QCOMPARE(Module1::RemoveDot(QStringLiteral("3.")), QStringLiteral("3."));  // a point is not the separator
    QCOMPARE(Module1::RemoveDot(QStringLiteral("3,,")), QStringLiteral("3,"));  // one character only
}

QTEST_GUILESS_MAIN(Module1Test)
#include "tst_module1.moc"
