// The conversions between numbers and texts. Each table runs with "." and
// with "," as the system's decimal separator: the expected texts are written
// with "." and the separator is swapped in.
#include "base/numbers.h"
#include "support/testing.h"

#include <QTest>
#include <limits>

// Four of the tests are data-driven. Each _data function declares columns and adds rows, and the
// matching test reads them back by QFETCH with the same names and types, running once per row.
class NumbersTest : public QObject {
    Q_OBJECT

    static QString local(QString text, const QString& separator) { return text.replace('.', separator); }


private slots:
    void str_data();
    void str();
    void val_data();
    void val();
    void wellFormed_data();
    void wellFormed();
    void format_data();
    void format();
    void roundsHalfAwayFromZero();
};

void NumbersTest::str_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    struct Row { const char* name; double value; const char* text; };
    // Str must write at most fifteen significant digits, with no exponent or group separator. For
    // example, 0.1 + 0.2 is 0.30000000000000004 as a double and must read 0.3, and 2/3 rounds at
    // the fifteenth digit so that it ends in 7.
    const Row rows[] = {
        {"whole without decimals", 3, "3"},
        {"negative whole", -12, "-12"},
        {"zero", 0, "0"},
        {"negative zero reads 0", -0.0, "0"},
        {"1 - 0.8 has no noise", 1 - 0.8, "0.2"},
        {"3 - 0.75 has no noise", 3 - 0.75, "2.25"},
        {"a half with a leading zero", 0.5, "0.5"},
        {"negative below one", -0.25, "-0.25"},
        {"no exponent for large wholes", 1234500, "1234500"},
        {"no group separator", 1234567.5, "1234567.5"},
        {"fifteen significant digits", 2.0 / 3, "0.666666666666667"},
        {"noise beyond fifteen digits dropped", 0.1 + 0.2, "0.3"},
        {"small value written out", 0.000125, "0.000125"},
        {"very large whole", 1e20, "100000000000000000000"},
        {"carry to a new digit", 9.9999999999999999, "10"},
    };
    // Every row is added once per separator, its name suffixed with that separator. local replaces
    // every '.', so 0.2 is expected as 0,2 when the separator is a comma.
    for (const char* separator : {".", ","}) {
        for (const Row& row : rows)
            QTest::addRow("%s %s", row.name, separator)
                << QString(separator) << row.value << local(row.text, separator);
    }
}

void NumbersTest::str() {
    QFETCH(QString, separator);
    QFETCH(double, value);
    QFETCH(QString, expected);
    // freshStart comes before the conversion so that the separator this row names is the one in
    // force.
    testing::freshStart(separator);
    QCOMPARE(platform::Str(value), expected);
}

void NumbersTest::val_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    struct Row { const char* name; const char* text; double value; };
    // Val reads the longest leading number and ignores what follows, giving 0 when no number
    // begins the text: 1.5.7 gives 1.5, 1-2 gives 1, and abc and the empty text give 0.
    const Row rows[] = {
        {"plain", "42", 42},
        {"decimals", "2.25", 2.25},
        {"leading separator", ".5", 0.5},
        {"negative leading separator", "-.25", -0.25},
        {"plus sign", "+7", 7},
        {"trailing separator", "5.", 5},
        {"stops at a second separator", "1.5.7", 1.5},
        {"stops at a blank", "1 2", 1},
        {"stops at a trailing sign", "12-", 12},
        {"lone minus", "-", 0},
        {"empty", "", 0},
        {"letters", "abc", 0},
        {"sign inside", "1-2", 1},
        {"leading zeros", "03", 3},
    };
    for (const char* separator : {".", ","}) {
        for (const Row& row : rows)
            QTest::addRow("%s %s", row.name, separator)
                << QString(separator) << local(row.text, separator) << row.value;
    }
    // This row is added once, outside the loop: with a comma in force, a full stop ends the
    // number, so 2.5 reads as 2.
    QTest::addRow("the other separator is not a separator") << QString(",") << QString("2.5") << 2.0;
}

void NumbersTest::val() {
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(double, expected);
    testing::freshStart(separator);
    QCOMPARE(platform::Val(text), expected);
}

void NumbersTest::wellFormed_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    struct Row { const char* text; bool ok; };
    // IsWellFormedNumber is stricter than Val: +5 and .5, which Val reads as 5 and 0.5, are
    // refused, while a trailing separator as in 5. and leading zeros as in 03 pass.
    const Row rows[] = {
        {"5", true}, {"5.", true}, {"-0.5", true}, {"03", true}, {"12.345", true},
        {"-", false}, {"", false}, {"3-", false}, {"1-2", false}, {"1.5.7", false},
        {"1 2", false}, {"+5", false}, {".5", false}, {"--5", false}, {"-.", false},
    };
    for (const char* separator : {".", ","}) {
        for (const Row& row : rows)
            QTest::addRow("[%s] %s", row.text, separator)
                << QString(separator) << local(row.text, separator) << row.ok;
    }
}

void NumbersTest::wellFormed() {
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(bool, expected);
    testing::freshStart(separator);
    QCOMPARE(platform::IsWellFormedNumber(text), expected);
}

void NumbersTest::format_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    struct Row { const char* name; double value; const char* pattern; const char* text; };
    // In these patterns a 0 after the separator is a digit always written and a # is a digit
    // dropped when it would be a trailing zero, yet the separator stays even with no digit after
    // it, so 8 under -#.# gives 8. with its point. Exact ties round away from zero, 0.125 to 0.13,
    // but 2.675 is stored just below 2.675 and so gives 2.67. The pattern 00 pads 5 to 05 without
    // cutting 123.
    const Row rows[] = {
        {"two decimals", 2.5, "-#.00", "2.50"},
        {"whole with two decimals", 3, "-#.00", "3.00"},
        {"exact tie away from zero", 0.125, "-#.00", "0.13"},
        {"negative exact tie away from zero", -0.125, "-#.00", "-0.13"},
        {"just below a tie rounds down", 2.675, "-#.00", "2.67"},
        {"leading zero below one", 0.5, "-#.00", "0.50"},
        {"negative rounding to zero has no minus", -0.001, "-#.00", "0.00"},
        {"carry into the whole part", 9.999, "-#.00", "10.00"},
        {"optional decimals dropped, separator kept", 8, "-#.#", "8."},
        {"one optional decimal", 8.25, "-#.#", "8.3"},
        {"four optional decimals", 1.5, "-#.####", "1.5"},
        {"four optional decimals of a whole", 3, "-#.####", "3."},
        {"four decimals rounded", 1.03129, "-#.####", "1.0313"},
        {"three optional decimals", 12345.6789, "-#.###", "12345.679"},
        {"six optional decimals", 2.0 / 3, "-#.######", "0.666667"},
        {"eight optional decimals", 0.1, "-#.########", "0.1"},
        {"negative six decimals", -1.25, "-#.######", "-1.25"},
        {"two digits", 5, "00", "05"},
        {"two digits of more", 123, "00", "123"},
        {"two digits of zero", 0, "00", "00"},
        {"no exponent", 1234500, "-#.##", "1234500."},
    };
    for (const char* separator : {".", ","}) {
        for (const Row& row : rows)
            QTest::addRow("%s %s", row.name, separator)
                << QString(separator) << row.value << QString(row.pattern) << local(row.text, separator);
    }
}

void NumbersTest::format() {
    QFETCH(QString, separator);
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    testing::freshStart(separator);
    QCOMPARE(platform::Format(value, pattern), expected);
}

// A tie rounds away from zero for both signs. 0.49999999999999994, the largest double below one
// half, must give 0, which rules out adding 0.5 and taking the floor, since that sum rounds up to
// 1.
void NumbersTest::roundsHalfAwayFromZero() {
    QCOMPARE(platform::Round(2.5), 3.0);
    QCOMPARE(platform::Round(-2.5), -3.0);
    QCOMPARE(platform::Round(0.49999999999999994), 0.0);
    QVERIFY(platform::IsWhole(4.0));
    QVERIFY(!platform::IsWhole(4.8 / 1.6));  // not exactly 3 in double arithmetic
    QVERIFY(platform::IsWhole(4.5 / 1.5));
}

// QTEST_GUILESS_MAIN supplies main and runs each private slot without a GUI application. The moc
// include is needed because the Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
