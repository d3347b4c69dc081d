// How answers are written, typed and judged, and which help page fits a sum.
// Texts are written with "." and run with "." and "," as the separator.
#include "platform/numbers.h"
#include "practice/AnswerRules.h"
#include "practice/HelpPageCase.h"
#include "state/Module1.h"
#include "support/testing.h"

#include <QTest>

namespace {

// Each row starts from a fresh state set up for the given separator, and Module1::DecPt is set to
// the same text, so the two agree before any answer rule runs.
void useSeparator(const QString& separator) {
    testing::freshStart(separator);
    Module1::DecPt = separator;
}

// Turns a text written with "." into the row's separator, replacing every dot. For example,
// "-1.25" becomes "-1,25" with ",". The text is taken by value, so the caller's string is left as
// it was.
QString local(QString text, const QString& separator) { return text.replace(u'.', separator); }

}  // namespace

// Qt data-driven tests: each slot ending in _data fills a table, and the slot of the same name
// without it runs once per row.
class AnswerRulesTest : public QObject {
    Q_OBJECT

private slots:
    void expectedText_data();
    void expectedText();
    void marking_data();
    void marking();
    void enDashes();
    void helpPageCase_data();
    void helpPageCase();
};

void AnswerRulesTest::expectedText_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("solution");
    QTest::addColumn<QString>("expected");
    // A value that is not whole keeps two decimals even when it rounds to a whole number: 2.999 is
    // expected as "3.00", not "3". A tiny negative such as -0.001 is expected as "0.00", with no
    // minus sign.
    const struct { const char* name; double value; const char* text; } rows[] = {
        {"whole", 4, "4"}, {"negative whole", -3, "-3"}, {"half", 2.5, "2.50"},
        {"negative quarter", -1.25, "-1.25"}, {"nearly whole keeps two zeros", 2.999, "3.00"},
        {"two thirds", 2.0 / 3, "0.67"}, {"small negative rounds to zero", -0.001, "0.00"},
    };
    // Every row is added once per separator, and the separator is put into the row name, so "half
    // ." and "half ," are reported apart. Only the expected text is localised; the solution stays
    // a double.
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

void AnswerRulesTest::marking_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("recorded");  // the normalised answer kept for the report
    QTest::addColumn<bool>("right");
    // Each row gives the typed text, the normalised text kept for the report, and the verdict. A
    // leading zero is added (".5" to "0.5"), and one leading plus is dropped. More than two
    // decimals is always wrong, even when the value matches ("0.500" for "0.50"). A lone "+"
    // normalises to empty, but a lone "-" is kept.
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
    // The verdict is taken from the normalised text, not the typed one, so both steps are checked
    // in order.
    const QString normalised = answers::normalised(typed);
    QCOMPARE(normalised, recorded);
    QCOMPARE(answers::isRight(normalised, expected), right);
}

void AnswerRulesTest::enDashes() {
    // Every hyphen used as a minus, whether leading or between terms, is expected as an en dash; a
    // text with no minus comes back unchanged.
    QCOMPARE(answers::withEnDashes(QStringLiteral("-3x - y = -5")), QStringLiteral("–3x – y = –5"));
    QCOMPARE(answers::withEnDashes(QStringLiteral("x + 2y = 4")), QStringLiteral("x + 2y = 4"));
}

void AnswerRulesTest::helpPageCase_data() {
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b2");
    QTest::addColumn<int>("page");
    // The cases are expected in a fixed order of precedence. Any coefficient of 0.5 in size, or of
    // zero, gives page 7 whatever else holds. Where one pair fits page 3 and the other page 4,
    // page 3 is expected. The whole-quotient case uses the exact double result, so 4.8 over 1.6
    // falls to page 6 while 4.5 over 1.5 gives page 5.
    const struct { const char* name; double a1, b1, a2, b2; int page; } rows[] = {
        {"a half", 0.5, 2, 3, 1, 7},
        {"opposite x", 3, 2, -3, 5, 1},
        {"equal x", 3, 2, 3, -4, 2},
        {"one against opposite sign", 1, 2, -3, 5, 3},
        {"one against same sign", 1, 2, 3, 5, 4},
        {"whole quotient", 2, 3, 6, -5, 5},
        {"none of these", 2, 3, 5, 4, 6},
        {"case 3 wins over case 4", 1, -1, 4, 3, 3},
        {"partners 1 and 1 are equal", 1, 2, 1, 5, 2},
        {"partners 1 and -1 are opposite", 1, 2, -1, 5, 1},
        {"a zero coefficient", 1, 0, 3, 2, 7},
        {"negative half whatever else", 3, -0.5, 3, 2, 7},
        {"4.8 over 1.6 is not whole in doubles", 4.8, 7, 1.6, 9, 6},
        {"4.5 over 1.5 is whole", 4.5, 7, 1.5, 9, 5},
    };
    // These rows are added once only, since this rule takes numbers and not typed text.
    for (const auto& r : rows) QTest::newRow(r.name) << r.a1 << r.b1 << r.a2 << r.b2 << r.page;
}

void AnswerRulesTest::helpPageCase() {
    QFETCH(double, a1);
    QFETCH(double, b1);
    QFETCH(double, a2);
    QFETCH(double, b2);
    QFETCH(int, page);
    QCOMPARE(answers::helpPageCase(a1, b1, a2, b2), page);
}

// Runs the tests without a GUI application, since no slot here makes a window.
QTEST_GUILESS_MAIN(AnswerRulesTest)
#include "tst_answer_rules.moc"
