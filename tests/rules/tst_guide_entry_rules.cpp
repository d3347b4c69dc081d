// The guides' rules that need no window: the clean-up of an entry field's
// text, how an entry is read (no digit is no answer), the texts of the
// multiplied and combined equations, and the first unknown cut to four and
// two decimals from exact values.
#include "base/numbers.h"
#include "rules/EliminationRules.h"
#include "rules/EntryRules.h"
#include "rules/GuideNumbers.h"
#include "state/Module1.h"

#include <QTest>

using exact::Number;

namespace {

// Parses a Latin-1 literal into an exact number, so the values in the multiplied tests are given
// as decimal text and not as doubles.
Number n(const char* text) { return exact::fromText(QString::fromLatin1(text)); }

}  // namespace

class GuideEntryRulesTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init before every test function and before each of its data rows, so "." is
    // restored on both the platform and Module1::DecPt after a row such as "decimal comma" has set
    // ",".
    void init() {
        platform::setSystemDecimalSeparator(QStringLiteral("."));
        Module1::DecPt = QStringLiteral(".");
    }

    void cleanUp_data();
    void cleanUp();
    void readingAnEntry_data();
    void readingAnEntry();
    void exactValue_data();
    void exactValue();
    void numberRuleOfTheRows_data();
    void numberRuleOfTheRows();
    void multipliedEquationTakesItsShownValues();
    void firstUnknown_data();
    void firstUnknown();
};

// The text after a change and what the clean-up makes of it: the sign
// clean-up in every field, the placeholder clean-up in step 2's fields.
void GuideEntryRulesTest::cleanUp_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("placeholderField");
    QTest::addColumn<QString>("tidied");
    QTest::addColumn<int>("caret");  // -1: left alone
    // Of two signs at the front, the second is kept and the first dropped: "+-12" and "--12" give
    // "-12", "-+" gives "+", and the caret goes after the remaining sign, at 1.
    QTest::newRow("+-12") << "+-12" << false << "-12" << 1;
    QTest::newRow("--12") << "--12" << false << "-12" << 1;
    QTest::newRow("-+") << "-+" << false << "+" << 1;
    // A minus after a digit is no doubled sign, so "5-" and "-5-" come back untouched and the
    // caret stays -1.
    QTest::newRow("5- left alone") << "5-" << true << "5-" << -1;
    QTest::newRow("-5- left alone") << "-5-" << false << "-5-" << -1;
    QTest::newRow("?7") << "?7" << true << "7" << 1;
    QTest::newRow("7?") << "7?" << true << "7" << 1;
    QTest::newRow("-?: placeholder, not sign") << "-?" << true << "-" << 1;
    QTest::newRow("??") << "??" << true << "" << 0;
    QTest::newRow("? alone stays") << "?" << true << "?" << -1;
    QTest::newRow("?12 stays") << "?12" << true << "?12" << -1;
    QTest::newRow("?7 in another field stays") << "?7" << false << "?7" << -1;
}

void GuideEntryRulesTest::cleanUp() {
    QFETCH(QString, text);
    QFETCH(bool, placeholderField);
    QFETCH(QString, tidied);
    QFETCH(int, caret);
    // The sign clean-up runs first and the placeholder clean-up works on its result; each returns
    // a value only when it changed the text, so the caret stays -1 when neither did and the later
    // one sets it when both did.
    QString now = text;
    int at = -1;
    if (const auto t = guide::withoutDoubledSign(now)) {
        now = t->text;
        at = t->caret;
    }
    if (placeholderField)
        if (const auto t = guide::withoutPlaceholder(now)) {
            now = t->text;
            at = t->caret;
        }
    QCOMPARE(now, tidied);
    QCOMPARE(at, caret);
}

// The same entry is read five ways. An entry with no digit ("", "-", "+", ".", "-.", "?") is no
// answer and reads as empty text. entryText rounds to eight decimals (1.123456785 to 1.12345679),
// combinedEntry to six (1.123457, and -0.0000005 to -0.000001, away from zero), and numberText
// keeps every decimal; all drop trailing zeros, a bare separator and the minus of "-0". decimalsOf
// counts decimals as typed, so "1.1250" gives 4.
void GuideEntryRulesTest::readingAnEntry_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("noAnswer");
    QTest::addColumn<QString>("eightPlaces");
    QTest::addColumn<QString>("sixPlaces");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("decimals");
    QTest::newRow("empty") << "." << "" << true << "" << "" << "" << 0;
    QTest::newRow("lone minus") << "." << "-" << true << "" << "" << "" << 0;
    QTest::newRow("lone plus") << "." << "+" << true << "" << "" << "" << 0;
    QTest::newRow("lone separator") << "." << "." << true << "" << "" << "" << 0;
    QTest::newRow("sign and separator") << "." << "-." << true << "" << "" << "" << 0;
    QTest::newRow("placeholder") << "." << "?" << true << "" << "" << "" << 0;
    QTest::newRow("0") << "." << "0" << false << "0" << "0" << "0" << 0;
    QTest::newRow("-0 has no minus") << "." << "-0" << false << "0" << "0" << "0" << 0;
    QTest::newRow("2.") << "." << "2." << false << "2" << "2" << "2" << 0;
    QTest::newRow(".5") << "." << ".5" << false << "0.5" << "0.5" << "0.5" << 1;
    QTest::newRow("+6") << "." << "+6" << false << "6" << "6" << "6" << 0;
    QTest::newRow("1.1250") << "." << "1.1250" << false << "1.125" << "1.125" << "1.125" << 4;
    QTest::newRow("7 decimals") << "." << "6.0000001" << false << "6.0000001" << "6" << "6.0000001" << 7;
    QTest::newRow("9 decimals rounded") << "." << "1.123456785" << false << "1.12345679" << "1.123457"
                                        << "1.123456785" << 9;
    QTest::newRow("negative half") << "." << "-0.0000005" << false << "-0.0000005" << "-0.000001" << "-0.0000005" << 7;
    QTest::newRow("decimal comma") << "," << "-2,50" << false << "-2,5" << "-2,5" << "-2,5" << 2;
}

void GuideEntryRulesTest::readingAnEntry() {
    QFETCH(QString, separator);
    QFETCH(QString, entry);
    QFETCH(bool, noAnswer);
    QFETCH(QString, eightPlaces);
    QFETCH(QString, sixPlaces);
    QFETCH(QString, number);
    QFETCH(int, decimals);
    platform::setSystemDecimalSeparator(separator);
    Module1::DecPt = separator;
    QCOMPARE(guide::isNoAnswer(entry), noAnswer);
    QCOMPARE(guide::entryText(entry), eightPlaces);
    QCOMPARE(elimination::combinedEntry(entry), sixPlaces);
    QCOMPARE(guide::numberText(entry), number);
    QCOMPARE(guide::decimalsOf(entry), decimals);
}

// An entry against a text the guide expects: the same decimal, whatever
// zeros stand around it, and nothing that only rounds to it.
void GuideEntryRulesTest::exactValue_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("same");
    QTest::newRow("2") << "." << "2" << "2" << true;
    QTest::newRow("2.000 trailing zeros") << "." << "2.000" << "2" << true;
    QTest::newRow("2. a bare separator") << "." << "2." << "2" << true;
    QTest::newRow("02 a leading zero") << "." << "02" << "2" << true;
    QTest::newRow(".5 for 0.5") << "." << ".5" << "0.5" << true;
    QTest::newRow("2.5 for 2.50") << "." << "2.5" << "2.50" << true;
    QTest::newRow("+6 for 6") << "." << "+6" << "6" << true;
    QTest::newRow("-0 for 0") << "." << "-0" << "0" << true;
    QTest::newRow("1.999999999 is not 2") << "." << "1.999999999" << "2" << false;
    QTest::newRow("2.000000001 is not 2") << "." << "2.000000001" << "2" << false;
    // As a double this text reads as exactly 2, yet the row expects false, so the comparison has
    // to be made on the decimal digits themselves.
    QTest::newRow("2.0000000000000001, beyond a double") << "." << "2.0000000000000001" << "2" << false;
    QTest::newRow("2.499999999 is not 2.50") << "." << "2.499999999" << "2.50" << false;
    QTest::newRow("-2 is not 2") << "." << "-2" << "2" << false;
    // An entry with no digit has no value and matches nothing, not even "0"; an empty expected
    // text is matched by no entry either.
    QTest::newRow("empty is no value") << "." << "" << "0" << false;
    QTest::newRow("a lone minus is no value") << "." << "-" << "0" << false;
    QTest::newRow("nothing expected") << "." << "0" << "" << false;
    QTest::newRow("decimal comma") << "," << "-2,50" << "-2,5" << true;
    QTest::newRow("decimal comma, one digit apart") << "," << "-2,500000001" << "-2,5" << false;
}

void GuideEntryRulesTest::exactValue() {
    QFETCH(QString, separator);
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    QFETCH(bool, same);
    platform::setSystemDecimalSeparator(separator);
    Module1::DecPt = separator;
    QCOMPARE(guide::isValueOf(entry, expected), same);
}

// Up to 10000 in size a value is written as the program writes numbers;
// beyond, to at most three decimals, and the value follows its text.
void GuideEntryRulesTest::numberRuleOfTheRows_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("10000 exactly") << "10000" << "10000" << "10000";
    QTest::newRow("12500") << "12500" << "12500" << "12500";
    // Beyond 10000 in size the value is cut to three decimals, halves away from zero: 13333.3332
    // to 13333.333, -13333.3335 to -13333.334, and 10000.0004 to 10000 with its zeros dropped,
    // while 9999.12345 keeps every decimal.
    QTest::newRow("13333.3332") << "13333.3332" << "13333.333" << "13333.333";
    QTest::newRow("-13333.3335 rounds away from 0") << "-13333.3335" << "-13333.334" << "-13333.334";
    QTest::newRow("10000.0004") << "10000.0004" << "10000" << "10000";
    QTest::newRow("small with decimals") << "9999.12345" << "9999.12345" << "9999.12345";
}

void GuideEntryRulesTest::numberRuleOfTheRows() {
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    // shown gives a text and a value, and the value must equal the number written by the text, so
    // 13333.3332 goes on as 13333.333 in later arithmetic.
    const elimination::Shown s = elimination::shown(exact::fromText(value));
    QCOMPARE(s.text, text);
    QCOMPARE(exact::text(s.value), kept);
}

void GuideEntryRulesTest::multipliedEquationTakesItsShownValues() {
    // 2500x + 3y = 3333.3333 times 4: the constant beyond 10000 is cut to its text.
    const elimination::Multiplied m = elimination::multiplied({n("2500"), n("3"), n("3333.3333")}, n("4"));
    QCOMPARE(m.a.text, QStringLiteral("10000"));
    QCOMPARE(m.c.text, QStringLiteral("13333.333"));
    QCOMPARE(m.c.value, n("13333.333"));
    // The decimals of the sum are exact: 0.1 × 3 is 0.3.
    const elimination::Multiplied d = elimination::multiplied({n("0.1"), n("0.7"), n("0.35")}, n("3"));
    QCOMPARE(d.a.text, QStringLiteral("0.3"));
    QCOMPARE(d.b.text, QStringLiteral("2.1"));
    QCOMPARE(d.c.text, QStringLiteral("1.05"));
    // 0.7 × 3 equals 2.1 (in binary it falls short), so subtracting eliminates the second unknown.
    const elimination::Multiplied e = elimination::multiplied({n("2.5"), n("2.1"), n("3")}, n("1"));
    QCOMPARE(elimination::operationFor(d, e), elimination::Operation::Subtract);
}

// The first unknown is cut twice: LongAns1 to four decimals, then FirstAns1 to two decimals from
// that four-place text, not from the quotient. So 152 / 101 = 1.50495... becomes "1.505" and then
// "1.51", though the quotient itself would give 1.50. Halves go away from zero (13 / 40 = 0.325 to
// 0.33). The note is set just when the quotient has more than two decimals, and then FirstAns1
// keeps both decimals even as zeros ("1.10", "0.00").
void GuideEntryRulesTest::firstUnknown_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("constant");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<QString>("longText");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<bool>("note");
    QTest::newRow("6 / 3") << "." << "6" << "3" << "2" << "2" << false;
    QTest::newRow("5 / 2") << "." << "5" << "2" << "2.5" << "2.5" << false;
    QTest::newRow("7 / 3") << "." << "7" << "3" << "2.3333" << "2.33" << true;
    QTest::newRow("152 / 101: two decimals from four") << "." << "152" << "101" << "1.505" << "1.51" << true;
    QTest::newRow("-152 / 101") << "." << "-152" << "101" << "-1.505" << "-1.51" << true;
    QTest::newRow("9 / 8") << "." << "9" << "8" << "1.125" << "1.13" << true;
    QTest::newRow("13 / 40: a half exactly") << "." << "13" << "40" << "0.325" << "0.33" << true;
    QTest::newRow("11.049 / 10") << "." << "11.049" << "10" << "1.1049" << "1.10" << true;
    QTest::newRow("0.012 / 10") << "." << "0.012" << "10" << "0.0012" << "0.00" << true;
    QTest::newRow("decimal comma") << "," << "7" << "3" << "2,3333" << "2,33" << true;
}

void GuideEntryRulesTest::firstUnknown() {
    QFETCH(QString, separator);
    QFETCH(QString, constant);
    QFETCH(QString, coefficient);
    QFETCH(QString, longText);
    QFETCH(QString, firstText);
    QFETCH(bool, note);
    platform::setSystemDecimalSeparator(separator);
    Module1::DecPt = separator;
    // The quotient divides the exact numbers parsed from the two texts, so no double enters before
    // firstUnknown.
    const guide::FirstUnknown found = guide::firstUnknown(exact::fromText(constant) / exact::fromText(coefficient));
    QCOMPARE(found.LongAns1, longText);
    QCOMPARE(found.FirstAns1, firstText);
    QCOMPARE(found.moreThanTwoDecimals, note);
    // LongAns must equal the number in the four-place text, so later steps work with the cut value
    // and not the full quotient.
    QCOMPARE(found.LongAns, exact::fromText(longText));
}

QTEST_MAIN(GuideEntryRulesTest)
#include "tst_guide_entry_rules.moc"
