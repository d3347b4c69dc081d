// Exact decimals: reading what the pupil typed, the double a value is stored
// as, and the texts every expected answer and every guide cut is written
// with. Each table runs with "." and "," as the decimal separator.
#include "state/Exact.h"
#include "state/Module1.h"
#include "support/testing.h"

#include <QTest>

namespace {

// Writes a row's text with the given separator by replacing every point in a copy, since the
// parameter is taken by value; with "," the row "-2.1" becomes "-2,1", and with "." nothing
// changes.
QString local(QString text, const QString& separator) { return text.replace(u'.', separator); }

// Adds every row twice, once for each separator.
template <typename AddRow>
void forBothSeparators(AddRow addRow) {
    // The separator is passed on so each row name can end with it, which keeps the names of a
    // row's two copies distinct.
    for (const char* separator : {".", ","}) addRow(QString::fromLatin1(separator));
}

// Every expected value goes through canonicalize() as soon as it is built, so rows are compared in
// canonical form rather than in the terms they are written in.
exact::Number q(long numerator, long denominator = 1) {
    exact::Number value(numerator, denominator);
    value.canonicalize();
    return value;
}

}  // namespace

class ExactTest : public QObject {
    Q_OBJECT

private slots:
    // Each test function starts from a fresh state; the data-driven tests start again with their
    // own row's separator.
    void init() { testing::freshStart(); }

    void readsTheTypedDecimal_data();
    void readsTheTypedDecimal();
    void writesTexts_data();
    void writesTexts();
    void nearestDouble_data();
    void nearestDouble();
    void storedValuesGiveBackTheirDecimal();
};

// The rows pin down how lenient reading is: "12.5x" reads its leading 12.5 as 25/2, and a text
// with no digit at all ("-", "." or "") reads as 0.
void ExactTest::readsTheTypedDecimal_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<exact::Number>("value");
    const struct {
        const char* name;
        const char* text;
        exact::Number value;
    } rows[] = {
        {"a tenth is a tenth", "0.1", q(1, 10)},
        {"seven tenths", "0.7", q(7, 10)},
        {"signed", "-2.1", q(-21, 10)},
        {"plus sign", "+3", q(3)},
        {"leading separator", ".25", q(1, 4)},
        {"trailing separator", "5.", q(5)},
        {"the longest leading number", "12.5x", q(25, 2)},
        {"no digit is 0", "-", q(0)},
        {"a lone separator is 0", ".", q(0)},
        {"empty is 0", "", q(0)},
        {"many decimals", "0.001", q(1, 1000)},
    };
    forBothSeparators([&](const QString& sep) {
        for (const auto& r : rows)
            QTest::addRow("%s, %s", r.name, qPrintable(sep)) << sep << local(QString::fromLatin1(r.text), sep) << r.value;
    });
}

void ExactTest::readsTheTypedDecimal() {
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(exact::Number, value);
    // Starting again with the row's separator is what lets "0,1" read as 1/10 in the comma pass;
    // the text and the separator always come from the same pass.
    testing::freshStart(separator);
    QCOMPARE(exact::fromText(text), value);
}

// Up to four decimals drops trailing zeros but keeps the separator on a whole number ("3."). The
// expected answer is two decimals, except that a whole value is written bare ("3"). Plain text
// gives up to 15 significant digits, so 152/101 = 1.50495... is "1.5049504950495", "1.505" at four
// decimals and "1.50" at two. Halves round away from zero, and -4/1000 gives "0.00" with no minus.
void ExactTest::writesTexts_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<exact::Number>("value");
    QTest::addColumn<QString>("two");       // two decimals
    QTest::addColumn<QString>("four");      // at most four decimals
    QTest::addColumn<QString>("plain");     // as the program writes numbers
    QTest::addColumn<QString>("expected");  // an expected answer
    const struct {
        const char* name;
        exact::Number value;
        const char *two, *four, *plain, *expected;
    } rows[] = {
        {"whole", q(3), "3.00", "3.", "3", "3"},
        {"zero", q(0), "0.00", "0.", "0", "0"},
        {"a third", q(1, 3), "0.33", "0.3333", "0.333333333333333", "0.33"},
        {"two thirds rounds up", q(2, 3), "0.67", "0.6667", "0.666666666666667", "0.67"},
        {"1.005 is a half: up", q(201, 200), "1.01", "1.005", "1.005", "1.01"},
        {"8.075 is a half: up", q(323, 40), "8.08", "8.075", "8.075", "8.08"},
        {"-3.075 away from zero", q(-123, 40), "-3.08", "-3.075", "-3.075", "-3.08"},
        {"-1.005 away from zero", q(-201, 200), "-1.01", "-1.005", "-1.005", "-1.01"},
        {"just below a half", q(10049, 10000), "1.00", "1.0049", "1.0049", "1.00"},
        {"a fifth decimal 5", q(100005, 100000), "1.00", "1.0001", "1.00005", "1.00"},
        {"negative that comes out as zero", q(-4, 1000), "0.00", "-0.004", "-0.004", "0.00"},
        {"7/3", q(7, 3), "2.33", "2.3333", "2.33333333333333", "2.33"},
        {"152/101", q(152, 101), "1.50", "1.505", "1.5049504950495", "1.50"},
        {"carries into the whole part", q(99999, 10000), "10.00", "9.9999", "9.9999", "10.00"},
        {"large whole", q(1234567), "1234567.00", "1234567.", "1234567", "1234567"},
    };
    forBothSeparators([&](const QString& sep) {
        for (const auto& r : rows)
            QTest::addRow("%s, %s", r.name, qPrintable(sep))
                << sep << r.value << local(QString::fromLatin1(r.two), sep) << local(QString::fromLatin1(r.four), sep)
                << local(QString::fromLatin1(r.plain), sep) << local(QString::fromLatin1(r.expected), sep);
    });
}

void ExactTest::writesTexts() {
    QFETCH(QString, separator);
    QFETCH(exact::Number, value);
    QFETCH(QString, two);
    QFETCH(QString, four);
    QFETCH(QString, plain);
    QFETCH(QString, expected);
    testing::freshStart(separator);
    // Set after freshStart so that the Module1 texts compared below are written with this row's
    // separator too.
    Module1::DecPt = separator;
    QCOMPARE(exact::twoDecimalPlaces(value), two);
    QCOMPARE(exact::fourDecimalPlaces(value), four);
    QCOMPARE(exact::text(value), plain);
    QCOMPARE(exact::expectedAnswer(value), expected);
    // Where binary arithmetic has the value exactly, the module's own texts agree.
    const double binary = exact::toDouble(value);
    // The check runs only when the double converts back to the very same Number; in this table
    // only the whole, zero and large-whole rows do, since tenths, thirds and halves of thousandths
    // have no exact binary form.
    if (exact::Number(binary) == value) {
        QCOMPARE(Module1::TwoDecimalPlaces(binary), two);
        QCOMPARE(Module1::FourDecimalPlaces(binary), four);
    }
}

// Each expected double is the one the compiler makes from the same literal or quotient; the
// two-thirds rows are where a shortened binary expansion would land below it.
void ExactTest::nearestDouble_data() {
    QTest::addColumn<exact::Number>("value");
    QTest::addColumn<double>("nearest");
    QTest::newRow("a tenth") << q(1, 10) << 0.1;
    QTest::newRow("minus seven tenths") << q(-7, 10) << -0.7;
    QTest::newRow("a third") << q(1, 3) << 1.0 / 3;
    QTest::newRow("two thirds, where cutting would fall short") << q(2, 3) << 2.0 / 3;
    QTest::newRow("minus two thirds") << q(-2, 3) << -2.0 / 3;
    QTest::newRow("1.005") << q(201, 200) << 1.005;
    QTest::newRow("whole") << q(1234567) << 1234567.0;
}

void ExactTest::nearestDouble() {
    QFETCH(exact::Number, value);
    QFETCH(double, nearest);
    QCOMPARE(exact::toDouble(value), nearest);
}

// A value typed, stored as a double and read back for a guide is the decimal
// the pupil typed, not its binary neighbour.
void ExactTest::storedValuesGiveBackTheirDecimal() {
    // The double for 0.1 is not exactly 1/10, yet fromValue must give back 1/10. Comparing with
    // the Number read from the text ties the round trip to what the pupil typed.
    for (const char* text : {"0.1", "0.7", "2.1", "-0.3", "99999", "-1.25", "0.001", "999"}) {
        const exact::Number typed = exact::fromText(QString::fromLatin1(text));
        QCOMPARE(exact::fromValue(exact::toDouble(typed)), typed);
    }
}

QTEST_MAIN(ExactTest)
#include "tst_exact.moc"
