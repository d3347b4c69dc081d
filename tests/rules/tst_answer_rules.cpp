// How answers are written, typed and judged, how the points make the
// percentage, and which help page fits a sum.
// Texts are written with "." and run with "." and "," as the separator.
#include "base/numbers.h"
#include "rules/AnswerRules.h"
#include "rules/HelpPageCase.h"
#include "rules/Scores.h"
#include "state/Module1.h"
#include "support/testing.h"

#include <QTest>

namespace {

// Prepares a run for one separator: testing::freshStart gets it first and Module1::DecPt is
// assigned after that call, so whatever freshStart leaves in DecPt is replaced by the row's
// separator before any rule runs.
void useSeparator(const QString& separator) {
    testing::freshStart(separator);
    Module1::DecPt = separator;
}

// Every "." in a table text becomes the run's separator, so one table written with "." serves both
// runs; "-1.25" with "," gives "-1,25". The text is taken by value, so only that copy changes.
QString local(QString text, const QString& separator) { return text.replace(u'.', separator); }

}  // namespace

// Each slot pair is QTest's data-driven form: the _data slot adds named rows, and the slot of the
// same name runs once per row, reading that row's columns with QFETCH.
class AnswerRulesTest : public QObject {
    Q_OBJECT

private slots:
    void expectedText_data();
    void expectedText();
    void marking_data();
    void marking();
    void enDashes();
    void percentage_data();
    void percentage();
    void helpPageCase_data();
    void helpPageCase();
};

// The rows pin down how a solution is written: a whole value plainly ("4", "-3"), any other value
// rounded to exactly two decimals. So 2.999 gives "3.00" rather than "3", and -0.001 gives "0.00"
// with no minus sign.
void AnswerRulesTest::expectedText_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("solution");
    QTest::addColumn<QString>("expected");
    const struct { const char* name; double value; const char* text; } rows[] = {
        {"whole", 4, "4"}, {"negative whole", -3, "-3"}, {"half", 2.5, "2.50"},
        {"negative quarter", -1.25, "-1.25"}, {"nearly whole keeps two zeros", 2.999, "3.00"},
        {"two thirds", 2.0 / 3, "0.67"}, {"small negative rounds to zero", -0.001, "0.00"},
    };
    // Each row is added once per separator, with the separator added to its name so that names
    // stay unique; only the expected text goes through local, since the solution is a double.
    for (const char* sep : {".", ","})
        for (const auto& row : rows)
            QTest::addRow("%s %s", row.name, sep) << QString(sep) << row.value << local(row.text, sep);
}

void AnswerRulesTest::expectedText() {
    QFETCH(QString, separator);
    QFETCH(double, solution);
    QFETCH(QString, expected);
    useSeparator(separator);
    QCOMPARE(answers::expectedText(solution), expected);
}

// By these rows, an answer is right when its value matches and it has at most two decimals:
// "0.500" and "3.000" are wrong although equal in value, while "3", "3.0" and "3.00" all count for
// "3.00". Normalising drops one leading plus ("+3" to "3", "++3" to "+3", a lone "+" to ""), puts
// a zero before a leading separator (".5" to "0.5") and keeps leading and trailing zeros ("03",
// "3.00").
void AnswerRulesTest::marking_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("recorded");  // the normalised answer kept for the report
    QTest::addColumn<bool>("right");
    const struct { const char* name; const char* typed; const char* expected; const char* recorded; bool right; } rows[] = {
        {"half without zero", ".5", "0.50", "0.5", true},
        {"half", "0.5", "0.50", "0.5", true},
        {"half two decimals", "0.50", "0.50", "0.50", true},
        {"plus half", "+.5", "0.50", "0.5", true},
        {"three decimals never right", "0.500", "0.50", "0.500", false},
        {"minus quarter", "-.25", "-0.25", "-0.25", true},
        {"whole", "3", "3", "3", true},
        {"whole with one zero", "3.0", "3", "3.0", true},
        {"whole with two zeros", "3.00", "3", "3.00", true},
        {"plus whole", "+3", "3", "3", true},
        {"leading zero", "03", "3", "03", true},
        {"whole three zeros", "3.000", "3", "3.000", false},
        {"2.5 for 2.50", "2.5", "2.50", "2.5", true},
        {"2.500 for 2.50", "2.500", "2.50", "2.500", false},
        {"two thirds", "0.67", "0.67", "0.67", true},
        {"two thirds no zero", ".67", "0.67", "0.67", true},
        {"two thirds three decimals", "0.666", "0.67", "0.666", false},
        {"two thirds one decimal", "0.7", "0.67", "0.7", false},
        {"3 for 3.00", "3", "3.00", "3", true},
        {"3.0 for 3.00", "3.0", "3.00", "3.0", true},
        {"wrong number", "4", "3", "4", false},
        {"lone plus for zero", "+", "0", "", false},
        {"lone minus for zero", "-", "0", "-", false},
        {"trailing minus", "3-", "3", "3-", false},
        {"inner minus", "1-2", "1", "1-2", false},
        {"two plus signs", "++3", "3", "+3", false},
        {"negative zero typed", "-0", "0", "-0", true},
        {"trailing separator", "5.", "5", "5.", true},
    };
    for (const char* sep : {".", ","})
        for (const auto& row : rows)
            QTest::addRow("%s %s", row.name, sep) << QString(sep) << local(row.typed, sep)
                                                  << local(row.expected, sep) << local(row.recorded, sep) << row.right;
}

void AnswerRulesTest::marking() {
    QFETCH(QString, separator);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(QString, recorded);
    QFETCH(bool, right);
    useSeparator(separator);
    // The verdict is taken on the normalised text, not on what was typed, so any change to
    // normalising can change which rows are right.
    const QString normalised = answers::normalised(typed);
    QCOMPARE(normalised, recorded);
    QCOMPARE(answers::isRight(normalised, expected), right);
}

// Every hyphen becomes an en dash, whether it is a minus sign ("-3x", "-5") or a subtraction ("-
// y"); a text with no hyphen comes back unchanged.
void AnswerRulesTest::enDashes() {
    QCOMPARE(answers::withEnDashes(QStringLiteral("-3x - y = -5")), QStringLiteral("–3x – y = –5"));
    QCOMPARE(answers::withEnDashes(QStringLiteral("x + 2y = 4")), QStringLiteral("x + 2y = 4"));
}

// Each case of the rule at its own edges, and the order in which the cases
// are tried. Every row is judged twice: as a pair keyed in (the typed
// decimals) and as a computer-set sum (the doubles a generator stores).
void AnswerRulesTest::percentage_data() {
    // The rows agree with points × 10 / sums rounded to one decimal, halves away from zero: 201 ×
    // 10 / 40 = 50.25 gives 50.3, 30 × 10 / 16 = 18.75 gives 18.8, 2 × 10 / 3 = 6.67 gives 6.7,
    // and -5 × 10 / 40 = -1.25 gives -1.3. With no sums the result is 0.0.
    QTest::addColumn<long long>("points");
    QTest::addColumn<int>("sums");
    QTest::addColumn<double>("percent");
    QTest::newRow("a half rounds up, which doubles missed") << 201LL << 40 << 50.3;
    QTest::newRow("a half of guided credits") << 30LL << 16 << 18.8;
    QTest::newRow("below a half rounds down") << 1LL << 3 << 3.3;
    QTest::newRow("above a half rounds up") << 2LL << 3 << 6.7;
    QTest::newRow("full marks") << 10LL << 1 << 100.0;
    QTest::newRow("a negative half away from zero") << -5LL << 40 << -1.3;
    QTest::newRow("no sum yet") << 0LL << 0 << 0.0;
}

void AnswerRulesTest::percentage() {
    QFETCH(long long, points);
    QFETCH(int, sums);
    QFETCH(double, percent);
    QCOMPARE(scores::percentage(points, sums), percent);
}

// The coefficients are kept as text so that both routes in the test read the same four strings,
// one through exact::fromText and one through platform::Val.
void AnswerRulesTest::helpPageCase_data() {
    QTest::addColumn<QStringList>("coefficients");  // a1, b1, a2, b2
    QTest::addColumn<int>("page");
    const struct { const char* name; QStringList coefficients; int page; } rows[] = {
        // 7: a coefficient below 1 in size, in any place, whatever else holds.
        {"a1 a half", {"0.5", "2", "3", "1"}, 7},
        {"b1 a negative half, x equal", {"3", "-0.5", "3", "2"}, 7},
        {"a2 a negative half, b equal", {"3", "5", "-0.5", "5"}, 7},
        {"b2 just below 1", {"2", "3", "5", "0.99"}, 7},
        {"b2 just above -1", {"2", "3", "5", "-0.99"}, 7},
        {"a zero coefficient", {"1", "0", "3", "2"}, 7},
        // 1 and 2: opposite or equal coefficients of either letter; opposite
        // is asked first.
        {"opposite x", {"3", "2", "-3", "5"}, 1},
        {"opposite y", {"2", "4", "3", "-4"}, 1},
        {"equal x", {"3", "2", "3", "-4"}, 2},
        {"equal y", {"2", "5", "3", "5"}, 2},
        {"equal x and opposite y", {"3", "2", "3", "-2"}, 1},
        {"opposite x and equal y", {"3", "2", "-3", "2"}, 1},
        {"partners 1 and 1 are equal", {"1", "2", "1", "5"}, 2},
        {"partners 1 and -1 are opposite", {"1", "2", "-1", "5"}, 1},
        // 3 and 4: a coefficient of 1 or -1 in any place, its partner beyond 1
        // in size of the opposite sign (3) or the same sign (4); 3 first.
        {"a1 1, a2 below -1", {"1", "2", "-3", "5"}, 3},
        {"a1 1, a2 above 1", {"1", "2", "3", "5"}, 4},
        {"a2 -1, a1 above 1", {"3", "2", "-1", "5"}, 3},
        {"a2 -1, a1 below -1", {"-3", "2", "-1", "5"}, 4},
        {"b1 -1, b2 above 1", {"2", "-1", "3", "4"}, 3},
        {"b1 -1, b2 below -1", {"2", "-1", "3", "-4"}, 4},
        {"b2 1, b1 below -1", {"2", "-3", "5", "1"}, 3},
        {"b2 1, b1 above 1", {"2", "3", "5", "1"}, 4},
        {"case 3 wins over case 4", {"1", "-1", "4", "3"}, 3},
        // 5: one coefficient a whole multiple of its partner, in any place.
        {"a1 a multiple of a2", {"6", "2", "3", "5"}, 5},
        {"a2 a multiple of a1", {"2", "3", "6", "-5"}, 5},
        {"b1 a multiple of b2", {"2", "6", "3", "2"}, 5},
        {"b2 a multiple of b1", {"2", "3", "5", "9"}, 5},
        {"4.8 is three times 1.6", {"4.8", "7", "1.6", "9"}, 5},
        {"4.5 is three times 1.5", {"4.5", "7", "1.5", "9"}, 5},
        // 6: none of these.
        {"none of these", {"2", "3", "5", "4"}, 6},
        {"4.8 over 1.5 is not whole", {"4.8", "7", "1.5", "9"}, 6},
    };
    for (const auto& r : rows) QTest::newRow(r.name) << r.coefficients << r.page;
}

void AnswerRulesTest::helpPageCase() {
    QFETCH(QStringList, coefficients);
    QFETCH(int, page);
    testing::freshStart();
    using exact::fromText;
    // The page is asked twice and both answers must be the same: first from exact numbers parsed
    // from the texts, then from the values stored in Module1 for sum n.
    QCOMPARE(helppage::caseOf(fromText(coefficients[0]), fromText(coefficients[1]), fromText(coefficients[2]),
                                   fromText(coefficients[3])),
             page);
    // Index 1 is written into A1, B1, A2 and B2 of Module1, and the same index is passed to
    // caseOfSum, which is how that stored sum is found.
    const int n = 1;
    Module1::A1[n] = platform::Val(coefficients[0]);
    Module1::B1[n] = platform::Val(coefficients[1]);
    Module1::A2[n] = platform::Val(coefficients[2]);
    Module1::B2[n] = platform::Val(coefficients[3]);
    QCOMPARE(helppage::caseOfSum(n), page);
}

QTEST_GUILESS_MAIN(AnswerRulesTest)
#include "tst_answer_rules.moc"
