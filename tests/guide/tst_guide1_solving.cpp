// Sums worked through the elimination guide from Guide Me to "Done" as a
// pupil works them, through either equation, with every message and row on
// the way and the answers and credit handed back to the practice window;
// the first unknown's checks; a first unknown of 0 (no term to move) and a
// finished guide that stays finished; "Exit Guide"; a guide left open while
// the sum moves on, which works on its own sum to the end; and the guided
// sum in the printed report.
#include "guide/Guide1.h"
#include "guide/guidepupil.h"
#include "base/numbers.h"
#include "platform/printrecorder.h"
#include "base/seams.h"
#include "presentation/TextColours.h"
#include "state/Exact.h"
#include "state/Module1.h"
#include "support/printedpages.h"
#include "support/testing.h"

#include <QTest>

using namespace guidepupil;
using platform::Str;

namespace {

const QString kChoose = QStringLiteral("Correct! Now select the equation for working out the next answer.");

// One sum worked to its end. A route without a moved term goes straight to
// the final answer; one without a last entry finishes in the right-hand-side row.
struct Route {
    const char* name;
    QStringList pair;
    const char *factor1, *factor2, *coefficient, *constant, *combinedMessage;
    const char *firstEntry, *twoPlaceEntry, *put;
    int equation;
    const char *row1, *constantText, *row2, *label;
    const char *moved, *rightSide, *noteAfterMove;
    const char *rightHandSide, *rightHandSideMessage, *noteAfterRightHandSide, *lastEntry;
    const char *expected1, *expected2;  // the sum's answers, handed back
};

const QString kEmpty;

const std::vector<Route>& routes() {
    static const std::vector<Route> all = {
        // 2x + 3y = 12, 4x + 5y = 22: whole, all positive; y found first.
        {"whole, Eq (1)", {"2", "3", "12", "4", "5", "22"}, "2", "", "1", "2", "Excellent! Key in the value of y.",
         "2", "", "Put y = 2 in", 1, "Eq (1),    2x + 3(2) =", "12", "2x + 6 =", "2x =", "-6", "12 - 6", "", "6",
         "Right", "", "3", "3", "2"},
        {"whole, Eq (2)", {"2", "3", "12", "4", "5", "22"}, "2", "", "1", "2", "Excellent! Key in the value of y.",
         "2", "", "Put y = 2 in", 2, "Eq (2),    4x + 5(2) =", "22", "4x + 10 =", "4x =", "-10", "22 - 10", "", "12",
         "Right", "", "3", "3", "2"},
        // 3x + 2y = 0, 3x - 5y = 21: subtracted, the first unknown found -3.
        {"subtracted, negative, Eq (1)", {"3", "2", "0", "3", "-5", "21"}, "", "", "7", "-21",
         "Excellent! Divide each side by 7 to get the value of y.", "-3", "", "Put y = -3 in", 1,
         "Eq (1),    3x + 2(-3) =", "0", "3x - 6 =", "3x =", "+6", "0 + 6", "", "6", "Right", "", "2", "2", "-3"},
        {"subtracted the other way, Eq (2)", {"3", "2", "0", "3", "-5", "21"}, "", "", "-7", "21",
         "Excellent! Divide each side by -7 to get the value of y.", "-3", "", "Put y = -3 in", 2,
         "Eq (2),    3x - 5(-3) =", "21", "3x + 15 =", "3x =", "-15", "21 - 15", "", "6", "Right", "", "2", "2", "-3"},
        // 51x + y = 77, 50x - y = 75: x = 152/101 = 1.50495..., 1.505 to four
        // decimals and 1.51 from that; the exact 1.50 is handed back.
        {"more than two decimals, Eq (1)", {"51", "1", "77", "50", "-1", "75"}, "", "", "101", "152",
         "Excellent! Divide each side by 101 to get the value of x.", "1.505", "1.51", "Put x = 1.505 in", 1,
         "Eq (1),    51(1.505) + y =", "77", "76.755 + y =", "y =", "-76.755", "77 - 76.755",
         "Note: 2", "0.25", "Final", "Note: 2", "", "1.50", "0.25"},
        {"more than two decimals, Eq (2)", {"51", "1", "77", "50", "-1", "75"}, "", "", "101", "152",
         "Excellent! Divide each side by 101 to get the value of x.", "1.51", "", "Put x = 1.505 in", 2,
         "Eq (2),    50(1.505) - y =", "75", "75.25 - y =", "- y =", "-75.25", "75 - 75.25", "Note: 2", "-0.25",
         "Right", "Note: 2", "0.25", "1.50", "0.25"},
        // 4x + 2y = 2, 2x - y = 4: y = -1.5 put in with a coefficient of -1.
        {"second known, Eq (1)", {"4", "2", "2", "2", "-1", "4"}, "", "-2", "4", "-6",
         "Excellent! Divide each side by 4 to get the value of y.", "-1.5", "", "Put y = -1.5 in", 1,
         "Eq (1),    4x + 2(-1.5) =", "2", "4x - 3 =", "4x =", "+3", "2 + 3", "", "5", "Right", "Note: 2", "1.25",
         "1.25", "-1.50"},
        {"second known, coefficient -1, Eq (2)", {"4", "2", "2", "2", "-1", "4"}, "", "-2", "4", "-6",
         "Excellent! Divide each side by 4 to get the value of y.", "-1.5", "", "Put y = -1.5 in", 2,
         "Eq (2),    2x - (-1.5) =", "4", "2x + 1.5 =", "2x =", "-1.5", "4 - 1.5", "", "2.5", "Right", "Note: 2",
         "1.25", "1.25", "-1.50"},
        // -x - 5y = 20, x + y = -2.4: a first coefficient of -1.
        {"first coefficient -1", {"-1", "-5", "20", "1", "1", "-2.4"}, "", "5", "4", "8",
         "Excellent! Divide each side by 4 to get the value of x.", "2", "", "Put x = 2 in", 1,
         "Eq (1),    -(2) - 5y =", "20", "-2 - 5y =", "- 5y =", "+2", "20 + 2", "", "22", "Right", "Note: 2",
         "-4.4", "2", "-4.40"},
        // -x + 5y = 20, x + y = -8: the unknown left has the coefficient -1.
        {"other coefficient -1", {"-1", "5", "20", "1", "1", "-8"}, "", "", "6", "12",
         "Excellent! Divide each side by 6 to get the value of y.", "2", "", "Put y = 2 in", 1,
         "Eq (1),    -x + 5(2) =", "20", "-x + 10 =", "-x =", "-10", "20 - 10", "", "10", "Right", "", "-10", "-10",
         "2"},
        // 7x + 2y = 1, x + 6y = 2: y = 0.325 exactly, 0.33 by every road (in
        // binary, 1.95 / 6 falls short of the half and would give 0.32).
        {"a half in the third decimal, x first, Eq (1)", {"7", "2", "1", "1", "6", "2"}, "3", "", "20", "1",
         "Excellent! Divide each side by 20 to get the value of x.", "0.05", "", "Put x = 0.05 in", 1,
         "Eq (1),    7(0.05) + 2y =", "1", "0.35 + 2y =", "2y =", "-0.35", "1 - 0.35", "Note: 2", "0.65", "Right",
         "Note: 2", "0.33", "0.05", "0.33"},
        {"a half in the third decimal, x first, Eq (2)", {"7", "2", "1", "1", "6", "2"}, "3", "", "20", "1",
         "Excellent! Divide each side by 20 to get the value of x.", "0.05", "", "Put x = 0.05 in", 2,
         "Eq (2),    (0.05) + 6y =", "2", "0.05 + 6y =", "6y =", "-0.05", "2 - 0.05", "Note: 2", "1.95", "Right",
         "Note: 2", "0.33", "0.05", "0.33"},
        {"a half in the third decimal, y first", {"7", "2", "1", "1", "6", "2"}, "", "7", "-40", "-13",
         "Excellent! Divide each side by -40 to get the value of y.", "0.33", "", "Put y = 0.325 in", 1,
         "Eq (1),    7x + 2(0.325) =", "1", "7x + 0.65 =", "7x =", "-0.65", "1 - 0.65", "Note: 2", "0.35", "Right",
         "Note: 2", "0.05", "0.05", "0.33"},
        // 3x + 5y = 20, x - y = 0: x = 2.5, y = 2.50.
        {"decimal answers", {"3", "5", "20", "1", "-1", "0"}, "", "5", "8", "20",
         "Excellent! Divide each side by 8 to get the value of x.", "2.5", "", "Put x = 2.5 in", 1,
         "Eq (1),    3(2.5) + 5y =", "20", "7.5 + 5y =", "5y =", "-7.5", "20 - 7.5", "", "12.5", "Right", "Note: 2",
         "2.50", "2.50", "2.50"},
        // First unknown 0: nothing to move, the final answer at once.
        {"first unknown 0, Eq (1)", {"2", "3", "6", "4", "-5", "12"}, "2", "", "11", "0",
         "Excellent! Divide each side by 11 to get the value of y.", "0", "", "Put y = 0 in", 1,
         "Eq (1),    2x + 3(0) =", "6", "2x + 0 =", "2x =", "", "6", "", "3", "Final", "", "", "3", "0"},
        {"first unknown 0, Eq (2)", {"2", "3", "6", "4", "-5", "12"}, "2", "", "11", "0",
         "Excellent! Divide each side by 11 to get the value of y.", "0", "", "Put y = 0 in", 2,
         "Eq (2),    4x - 5(0) =", "12", "4x - 0 =", "4x =", "", "12", "", "3", "Final", "", "", "3", "0"},
        {"first unknown 0, coefficient 1", {"1", "3", "4", "2", "-1", "8"}, "2", "", "7", "0",
         "Excellent! Divide each side by 7 to get the value of y.", "0", "", "Put y = 0 in", 1,
         "Eq (1),    x + 3(0) =", "4", "x + 0 =", "x =", "", "4", "", "4", "Final", "", "", "4", "0"},
        {"first unknown 0, then 4y = 10", {"3", "4", "10", "5", "-2", "-5"}, "", "2", "13", "0",
         "Excellent! Divide each side by 13 to get the value of x.", "0", "", "Put x = 0 in", 1,
         "Eq (1),    3(0) + 4y =", "10", "0 + 4y =", "4y =", "", "10", "", "2.5", "Final", "", "", "0",
         "2.50"},
    };
    return all;
}

QString messageFor(const char* shorthand) {
    if (QLatin1String(shorthand) == QLatin1String("Right")) return kRightSide;
    if (QLatin1String(shorthand) == QLatin1String("Final")) return kFinal;
    if (QLatin1String(shorthand) == QLatin1String("Note: 2")) return kTwoPlaces;
    return QString::fromLatin1(shorthand);
}

Guide1& untilStepThree(const QStringList& pair, const char* f1, const char* f2, const char* coefficient,
                       const char* constant) {
    Guide1& g = openOn(pair);
    keyInFactors(g, f1, f2);
    combined(g, coefficient, constant);
    return g;
}

// The guide on 2x + 3y = 12, 4x + 5y = 22 worked to its last row but not finished.
Guide1& nearlyFinished(Window1& w) {
    Guide1& g = guideMe(w);
    keyInFactors(g, "2", "");
    combined(g, "1", "2");
    entry(g, "Ans1EditField", "PushButton4", "2");
    chooseEquation(g, 1);
    click(g, "PushButton5");
    entry(g, "EditField3", "PushButton6", "-6");
    entry(g, "EditField4", "PushButton7", "6");
    return g;
}

void finish(Guide1& g) { entry(g, "EditField5", "PushButton8", "3"); }

// Works the guide along route `r` to its end, checking every row and message
// on the way, up to the caption "Done".
void workThrough(Guide1& g, const Route& r) {
    keyInFactors(g, r.factor1, r.factor2);
    // Each multiplied equation ends in its constant times its factor.
    const auto product = [&r](int equation, const char* factor) {
        const exact::Number c = exact::fromText(r.pair[equation == 1 ? 2 : 5]);
        return QStringLiteral(" = ") + exact::text(*factor ? c * exact::fromText(QString::fromLatin1(factor)) : c);
    };
    QVERIFY(g.label("EqcText1").Text().endsWith(product(1, r.factor1)));
    QVERIFY(g.label("EqcText2").Text().endsWith(product(2, r.factor2)));
    combined(g, r.coefficient, r.constant);
    QCOMPARE(advice(g), QString::fromLatin1(r.combinedMessage));

    // The first unknown, to two decimals at once or after the four-decimal value.
    entry(g, "Ans1EditField", "PushButton4", r.firstEntry);
    const bool twoPlaceRow = *r.twoPlaceEntry != 0;
    if (twoPlaceRow) {
        QCOMPARE(advice(g), QStringLiteral("Good! Please give the answer correct to two decimal places."));
        QCOMPARE(g.label("DecimalText").Text(), kTwoPlaces);
        QVERIFY(g.label("Ans1StaticText2").Visible() && g.field("Ans1EditField").ReadOnly());
        entry(g, "Ans1EditField2", "PushButton9", r.twoPlaceEntry);
    }
    QCOMPARE(advice(g), kChoose);
    QVERIFY(g.label(twoPlaceRow ? "AnswerText2" : "AnswerText").Visible());
    QCOMPARE(g.label("StaticText7").Text(), QString::fromLatin1(r.put));
    QVERIFY(g.popup("PopupMenu1").Visible() && !g.button("PushButton4").Visible());

    // The choice of equation lays out the substitution.
    chooseEquation(g, r.equation);
    QCOMPARE(advice(g), QStringLiteral("If you have decided to use this equation, click OK."));
    QCOMPARE(g.label("StaticText8").Text(), QString::fromLatin1(r.row1));
    QCOMPARE(g.label("StaticText5").Text(), QString::fromLatin1(r.constantText));
    QCOMPARE(g.label("StaticText6").Text(), QString::fromLatin1(r.row2));
    QCOMPARE(g.label("StaticText9").Text(), QString::fromLatin1(r.constantText));
    QCOMPARE(g.label("StaticText10").Text(), QString::fromLatin1(r.label));
    QVERIFY(g.button("PushButton5").Visible());
    click(g, "PushButton5");

    const QString other = g.label("StaticText14").Text();
    if (*r.moved) {
        QCOMPARE(advice(g),
                 QStringLiteral("Simplify the equation. Complete the equation by filling in the missing part on "
                                "the right."));
        QCOMPARE(g.label("StaticText15").Text(), QString::fromLatin1(r.constantText) + QStringLiteral(" ..."));
        QVERIFY(!g.popup("PopupMenu1").Enabled());
        entry(g, "EditField3", "PushButton6", r.moved);
        QCOMPARE(advice(g), QStringLiteral("Good. Next calculate the value of the right-hand side of the equation."));
        QVERIFY(!g.field("EditField3").Visible());
        QCOMPARE(g.label("StaticText11").Text(), QString::fromLatin1(r.label));
    } else {
        // Nothing to move: the right-hand side is the final answer.
        QCOMPARE(advice(g), QStringLiteral("OK. Now key in the final answer."));
        QCOMPARE(g.label("StaticText11").Text(), other);
        const bool bare = QString::fromLatin1(r.label) == other;
        QCOMPARE(g.label("StaticText10").Visible(), !bare);
        QCOMPARE(g.label("StaticText15").Visible(), !bare);
        QVERIFY(!g.field("EditField3").Visible() && !g.button("PushButton6").Visible());
    }
    QCOMPARE(g.label("StaticText15").Text(), QString::fromLatin1(r.rightSide));
    QCOMPARE(g.label("DecimalText2").Text(), messageFor(r.noteAfterMove));
    QCOMPARE(g.focusWidget(), &g.field("EditField4"));

    entry(g, "EditField4", "PushButton7", r.rightHandSide);
    QCOMPARE(advice(g), messageFor(r.rightHandSideMessage));
    if (*r.lastEntry) {
        QCOMPARE(g.label("DecimalText2").Text(), messageFor(r.noteAfterRightHandSide));
        QVERIFY(g.label("StaticText14").Visible() && g.field("EditField4").ReadOnly());
        entry(g, "EditField5", "PushButton8", r.lastEntry);
        QCOMPARE(advice(g), QStringLiteral("Good! That's the correct answer. Click 'Done' to proceed."));
        QVERIFY(g.label("StaticText13").Visible() && !g.button("PushButton8").Visible());
    } else {
        QVERIFY(g.label("StaticText12").Visible() && !g.button("PushButton7").Visible());
        QVERIFY(!g.field("EditField5").Visible());
    }
    QCOMPARE(g.button("PushButton1").Caption(), QStringLiteral("Done"));
    QVERIFY(!g.popup("PopupMenu1").Enabled());
}

// A sum no route uses (x = 2, y = -4.5), to go on to while a guide stays
// open on the older sum.
const QStringList kNewer{"5", "2", "1", "3", "-4", "24"};

}  // namespace

class Guide1SolvingTest : public QObject, public printedpages::ScriptedPrinter {
    Q_OBJECT

private slots:
    void init() {
        testing::freshStart();
        practice::setSeconds(3600);
        installPrinter([] { return QStringList(); });
    }
    void cleanup() { platform::setPrinterDialog(nullptr); }

    void workedToTheEnd_data();
    void workedToTheEnd();
    void firstUnknownChecks_data();
    void firstUnknownChecks();
    void choosingAgainLaysOutAfresh();
    void movedTermChecks_data();
    void movedTermChecks();
    void lastRowChecks_data();
    void lastRowChecks();
    void choiceAfterASkipBeforeTheEnd();
    void finishedGuideStaysFinished_data();
    void finishedGuideStaysFinished();
    void exitGuideBeforeTheEnd_data();
    void exitGuideBeforeTheEnd();
    void staleGuideOnAMarkedSum();
    void staleGuideOnANewerSum();
    void staleGuideWorksOnItsOwnSum_data();
    void staleGuideWorksOnItsOwnSum();
    void guideMeOnANewerSumStartsAfresh();
    void staleStepOneDoesNotGuideTheNewerSum_data();
    void staleStepOneDoesNotGuideTheNewerSum();
    void reportShowsTheGuidedSum();
};

void Guide1SolvingTest::workedToTheEnd_data() {
    QTest::addColumn<int>("route");
    for (std::size_t i = 0; i < routes().size(); ++i) QTest::newRow(routes()[i].name) << int(i);
}

void Guide1SolvingTest::workedToTheEnd() {
    QFETCH(int, route);
    const Route& r = routes()[std::size_t(route)];
    Window1& w = sumOf(r.pair);
    Guide1& g = guideMe(w);
    workThrough(g, r);
    if (QTest::currentTestFailed()) return;

    // Done: the sum's answers go to the practice window, which marks them with guide credit.
    click(g, "PushButton1");
    settle();
    QVERIFY(!Guide1::existing());
    checkHandedBack(w, QString::fromLatin1(r.expected1), QString::fromLatin1(r.expected2));
}

// The first unknown keyed in step 3, then (where asked) to two decimals.
void Guide1SolvingTest::firstUnknownChecks_data() {
    QTest::addColumn<QStringList>("pair");
    QTest::addColumn<QString>("factor1");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<QString>("constant");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");  // "none": the two-decimal row is not used
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("put");  // the line once the value is accepted; empty while it is not
    const QStringList eighths{"8", "1", "10", "8", "-1", "8"};  // x = 1.125
    const QStringList negative{"8", "1", "-8", "8", "-1", "-10"};  // x = -1.125
    const QStringList whole{"2", "3", "12", "4", "-5", "2"};      // y = 2
    const QStringList third{"3", "1", "2", "3", "-1", "0"};       // x = 0.3333
    const QString twoPlaces = QStringLiteral("Good! Please give the answer correct to two decimal places.");
    const QString wrong = QStringLiteral("Sorry, that's wrong. Please check carefully and try again.");
    const QString wrongAgain = QStringLiteral("Sorry, that's wrong. Please try again.");
    QTest::newRow("1.13 at once") << eighths << "" << "16" << "18" << "1.13" << "none" << kChoose << "Put x = 1.125 in";
    QTest::newRow("1.125 asks for two decimals") << eighths << "" << "16" << "18" << "1.125" << "none" << twoPlaces
                                                 << "";
    QTest::newRow("1.1250 too") << eighths << "" << "16" << "18" << "1.1250" << "none" << twoPlaces << "";
    QTest::newRow("1.130: three decimals") << eighths << "" << "16" << "18" << "1.130" << "none" << kTooMany << "";
    QTest::newRow("1.12 wrong") << eighths << "" << "16" << "18" << "1.12" << "none" << wrong << "";
    QTest::newRow("empty") << eighths << "" << "16" << "18" << "" << "none" << kNoAnswer << "";
    QTest::newRow("a lone minus is no answer") << eighths << "" << "16" << "18" << "-" << "none" << kNoAnswer << "";
    QTest::newRow("then 1.13") << eighths << "" << "16" << "18" << "1.125" << "1.13" << kChoose << "Put x = 1.125 in";
    QTest::newRow("then 1.125 again") << eighths << "" << "16" << "18" << "1.125" << "1.125" << wrongAgain << "";
    QTest::newRow("then 1.130") << eighths << "" << "16" << "18" << "1.125" << "1.130" << kTooMany << "";
    QTest::newRow("then nothing") << eighths << "" << "16" << "18" << "1.125" << "" << kNoAnswer << "";
    QTest::newRow("then a lone separator") << eighths << "" << "16" << "18" << "1.125" << "." << kNoAnswer << "";
    QTest::newRow("-1.13") << negative << "" << "16" << "-18" << "-1.13" << "none" << kChoose << "Put x = -1.125 in";
    QTest::newRow("-1.125") << negative << "" << "16" << "-18" << "-1.125" << "none" << twoPlaces << "";
    QTest::newRow("whole 2") << whole << "2" << "11" << "22" << "2" << "none" << kChoose << "Put y = 2 in";
    QTest::newRow("2 with a separator") << whole << "2" << "11" << "22" << "2." << "none" << kChoose << "Put y = 2 in";
    QTest::newRow("2.00") << whole << "2" << "11" << "22" << "2.00" << "none" << kChoose << "Put y = 2 in";
    QTest::newRow("2.000") << whole << "2" << "11" << "22" << "2.000" << "none" << kTooMany << "";
    QTest::newRow("a third to five places") << third << "" << "6" << "2" << "0.33333" << "none" << wrong << "";
    // Judged exactly: a value that rounds to a right one is wrong, not right
    // with too many decimals, nor the value to four decimals.
    QTest::newRow("1.999999999 is not 2") << whole << "2" << "11" << "22" << "1.999999999" << "none" << wrong << "";
    QTest::newRow("2.000000001 is not 2") << whole << "2" << "11" << "22" << "2.000000001" << "none" << wrong << "";
    QTest::newRow("1.12999999999 is not 1.13") << eighths << "" << "16" << "18" << "1.12999999999" << "none" << wrong
                                               << "";
    QTest::newRow("1.12500000001 is not 1.125") << eighths << "" << "16" << "18" << "1.12500000001" << "none" << wrong
                                                << "";
    QTest::newRow("then 1.1300000000000001, beyond a double") << eighths << "" << "16" << "18" << "1.125"
                                                              << "1.1300000000000001" << wrongAgain << "";
    QTest::newRow("a third to two places") << third << "" << "6" << "2" << "0.33" << "none" << kChoose
                                           << "Put x = 0.3333 in";
}

void Guide1SolvingTest::firstUnknownChecks() {
    QFETCH(QStringList, pair);
    QFETCH(QString, factor1);
    QFETCH(QString, coefficient);
    QFETCH(QString, constant);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, message);
    QFETCH(QString, put);
    const bool accepted = !put.isEmpty();
    Guide1& g = untilStepThree(pair, qPrintable(factor1), "", qPrintable(coefficient), qPrintable(constant));
    entry(g, "Ans1EditField", "PushButton4", first);
    const char* field = "Ans1EditField";
    if (second != u"none") {
        field = "Ans1EditField2";
        entry(g, field, "PushButton9", second);
    }
    QCOMPARE(advice(g), message);
    QCOMPARE(g.label("AdviceText").TextColor(),
             message == kChoose || message.startsWith(u'G') ? textcolours::guide::kAdvice : textcolours::guide::kError);
    const bool asksForTwoPlaces =
        message == QStringLiteral("Good! Please give the answer correct to two decimal places.");
    QCOMPARE(g.field(field).ReadOnly(), accepted || asksForTwoPlaces);
    QCOMPARE(g.field("Ans1EditField2").Visible(), asksForTwoPlaces || second != u"none");
    QCOMPARE(g.field(field).Text(), second == u"none" ? first : second);  // kept as typed
    QCOMPARE(g.popup("PopupMenu1").Visible(), accepted);
    if (accepted) {
        QCOMPARE(g.label("StaticText7").Text(), put);  // the value to four decimals, whatever was typed
        QVERIFY(!g.focusWidget());
    } else {
        QCOMPARE(g.focusWidget(), &g.field(asksForTwoPlaces ? "Ans1EditField2" : field));
    }
}

void Guide1SolvingTest::choosingAgainLaysOutAfresh() {
    // 3x + 5y = 20, x - y = 0: x = 2.5.
    Guide1& g = untilStepThree({"3", "5", "20", "1", "-1", "0"}, "", "5", "8", "20");
    const QString As2 = Module1::As2;
    QCOMPARE(As2, QStringLiteral("1"));
    entry(g, "Ans1EditField", "PushButton4", "2.5");
    QCOMPARE(g.label("StaticText7").Text(), QStringLiteral("Put x = 2.5 in"));
    chooseEquation(g, 1);
    QCOMPARE(g.label("StaticText8").Text(), QStringLiteral("Eq (1),    3(2.5) + 5y ="));
    QCOMPARE(g.label("StaticText14").Text(), QStringLiteral("y ="));
    chooseEquation(g, 2);
    QCOMPARE(g.label("StaticText8").Text(), QStringLiteral("Eq (2),    (2.5) - y ="));
    QCOMPARE(g.label("StaticText5").Text(), QStringLiteral("0"));
    QCOMPARE(g.label("StaticText6").Text(), QStringLiteral("2.5 - y ="));
    QCOMPARE(g.label("StaticText10").Text(), QStringLiteral("- y ="));
    chooseEquation(g, 0);
    QVERIFY(!g.label("StaticText8").Visible());
    QVERIFY(g.label("StaticText5").Text().isEmpty() && g.label("StaticText6").Text().isEmpty() &&
            g.label("StaticText9").Text().isEmpty());
    QVERIFY(!g.button("PushButton5").Visible());
    QCOMPARE(advice(g), QStringLiteral("Please select the equation for working out the next answer."));
    chooseEquation(g, 1);
    QVERIFY(g.label("StaticText8").Visible());
    QCOMPARE(g.label("StaticText8").Text(), QStringLiteral("Eq (1),    3(2.5) + 5y ="));
    QCOMPARE(g.label("StaticText6").Text(), QStringLiteral("7.5 + 5y ="));
    QCOMPARE(g.label("StaticText10").Text(), QStringLiteral("5y ="));
    QCOMPARE(Module1::As2, As2);  // the rows show the coefficient without its 1, the sum keeps its text
}

// The moved term of 2x + 3y = 12, 4x + 5y = 22 with y = 2 put into Eq (1):
// 2x + 6 = 12, so -6 moves.
void Guide1SolvingTest::movedTermChecks_data() {
    QTest::addColumn<QStringList>("pair");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<QString>("constant");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("rightSide");
    const QStringList positive{"2", "3", "12", "4", "5", "22"};
    const QStringList negative{"2", "3", "0", "4", "5", "2"};  // y = -2: 2x - 6 = 0, +6 moves
    const QString sign = QStringLiteral("Sorry, wrong answer. Please check and be sure to include the correct sign.");
    const QString good = QStringLiteral("Good. Next calculate the value of the right-hand side of the equation.");
    QTest::newRow("-6") << positive << "1" << "2" << "2" << "-6" << good << "12 - 6";
    QTest::newRow("-6.0") << positive << "1" << "2" << "2" << "-6.0" << good << "12 - 6";
    QTest::newRow("-06") << positive << "1" << "2" << "2" << "-06" << good << "12 - 6";
    QTest::newRow("6 without its sign") << positive << "1" << "2" << "2" << "6" << sign << "12 ...";
    QTest::newRow("+6") << positive << "1" << "2" << "2" << "+6" << sign << "12 ...";
    QTest::newRow("empty") << positive << "1" << "2" << "2" << "" << kNoAnswer << "12 ...";
    QTest::newRow("a lone minus is no answer") << positive << "1" << "2" << "2" << "-" << kNoAnswer << "12 ...";
    QTest::newRow("+6 for a negative term") << negative << "1" << "-2" << "-2" << "+6" << good << "0 + 6";
    QTest::newRow("6 for a negative term") << negative << "1" << "-2" << "-2" << "6" << sign << "0 ...";
    QTest::newRow("-6 for a negative term") << negative << "1" << "-2" << "-2" << "-6" << sign << "0 ...";
    QTest::newRow("-6.000000001 is not -6") << positive << "1" << "2" << "2" << "-6.000000001" << sign << "12 ...";
    QTest::newRow("+5.999999999 is not +6") << negative << "1" << "-2" << "-2" << "+5.999999999" << sign << "0 ...";
}

void Guide1SolvingTest::movedTermChecks() {
    QFETCH(QStringList, pair);
    QFETCH(QString, coefficient);
    QFETCH(QString, constant);
    QFETCH(QString, first);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, rightSide);
    Guide1& g = untilStepThree(pair, "2", "", qPrintable(coefficient), qPrintable(constant));
    entry(g, "Ans1EditField", "PushButton4", first);
    chooseEquation(g, 1);
    click(g, "PushButton5");
    entry(g, "EditField3", "PushButton6", typed);
    QCOMPARE(advice(g), message);
    QCOMPARE(g.label("StaticText15").Text(), rightSide);
    const bool right = message.startsWith(QStringLiteral("Good"));
    QCOMPARE(g.field("EditField3").Visible(), !right);
    QCOMPARE(g.field("EditField4").Visible(), right);
    if (!right) QCOMPARE(g.field("EditField3").Text(), typed);
}

// The right-hand side and the last row of 2x + 3y = 12, 4x + 5y = 22 with
// y = 2 put into Eq (2) (4x = 22 - 10): right-hand side 12, x = 3; or of
// 3x + 5y = 20, x - y = 0 into Eq (1) (5y = 20 - 7.5): 12.5, y = 2.50.
void Guide1SolvingTest::lastRowChecks_data() {
    QTest::addColumn<int>("sum");
    QTest::addColumn<QString>("rightHandSide");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("lastMessage");
    const QString addUp =
        QStringLiteral("No, that's not the answer. Please add up the numbers on the right carefully.");
    const QString good = QStringLiteral("Good! That's the correct answer. Click 'Done' to proceed.");
    const QString divide =
        QStringLiteral("Oh no! You've got it wrong. Please check. Hint: Divide each side by a number.");
    QTest::newRow("12") << 1 << "12" << kRightSide << "3" << good;
    QTest::newRow("12.000: decimals not counted") << 1 << "12.000" << kRightSide << "3.00" << good;
    QTest::newRow("the final answer too soon") << 1 << "3" << addUp << "" << "";
    QTest::newRow("empty") << 1 << "" << kNoAnswer << "" << "";
    QTest::newRow("3.000") << 1 << "12" << kRightSide << "3.000" << kTooMany;
    QTest::newRow("3.5") << 1 << "12" << kRightSide << "3.5" << divide;
    QTest::newRow("last empty") << 1 << "12" << kRightSide << "" << kNoAnswer;
    QTest::newRow("2.5") << 2 << "12.5" << kRightSide << "2.5" << good;
    QTest::newRow("2.50") << 2 << "12.50" << kRightSide << "2.50" << good;
    QTest::newRow("2.500") << 2 << "12.5" << kRightSide << "2.500" << kTooMany;
    QTest::newRow("12.4") << 2 << "12.4" << addUp << "" << "";
    QTest::newRow("12.000000001 is not 12") << 1 << "12.000000001" << addUp << "" << "";
    QTest::newRow("3.0000000000000001, beyond a double") << 1 << "12" << kRightSide << "3.0000000000000001" << divide;
}

void Guide1SolvingTest::lastRowChecks() {
    QFETCH(int, sum);
    QFETCH(QString, rightHandSide);
    QFETCH(QString, message);
    QFETCH(QString, last);
    QFETCH(QString, lastMessage);
    Guide1& g = sum == 1 ? untilStepThree({"2", "3", "12", "4", "5", "22"}, "2", "", "1", "2")
                         : untilStepThree({"3", "5", "20", "1", "-1", "0"}, "", "5", "8", "20");
    entry(g, "Ans1EditField", "PushButton4", sum == 1 ? "2" : "2.5");
    chooseEquation(g, sum == 1 ? 2 : 1);
    click(g, "PushButton5");
    entry(g, "EditField3", "PushButton6", sum == 1 ? "-10" : "-7.5");
    entry(g, "EditField4", "PushButton7", rightHandSide);
    QCOMPARE(advice(g), message);
    if (message != kRightSide) {
        QCOMPARE(g.focusWidget(), &g.field("EditField4"));
        QVERIFY(!g.field("EditField4").ReadOnly() && !g.field("EditField5").Visible());
        return;
    }
    // 12 / 4 is whole: no note; 12.5 / 5 is not.
    QCOMPARE(g.label("DecimalText2").Text(), sum == 1 ? QString() : kTwoPlaces);
    entry(g, "EditField5", "PushButton8", last);
    QCOMPARE(advice(g), lastMessage);
    const bool finished = lastMessage.startsWith(QStringLiteral("Good"));
    QCOMPARE(g.button("PushButton1").Caption(), finished ? QStringLiteral("Done") : QStringLiteral("Exit Guide"));
    QCOMPARE(g.field("EditField5").ReadOnly(), finished);
}

// After a skipped move the choice of equation stays open until the end: a
// new choice writes its labels again, and the final answer still counts.
void Guide1SolvingTest::choiceAfterASkipBeforeTheEnd() {
    // 3x + 4y = 10, 5x - 2y = -5: x = 0, 4y = 10.
    Guide1& g = untilStepThree({"3", "4", "10", "5", "-2", "-5"}, "", "2", "13", "0");
    entry(g, "Ans1EditField", "PushButton4", "0");
    chooseEquation(g, 1);
    click(g, "PushButton5");
    QCOMPARE(g.label("StaticText11").Text(), QStringLiteral("y ="));
    QVERIFY(g.popup("PopupMenu1").Enabled());
    entry(g, "EditField4", "PushButton7", "10");
    QCOMPARE(advice(g), QStringLiteral("No, that's not the answer. Please add up the numbers on the right carefully."));
    entry(g, "EditField4", "PushButton7", "2.500");
    QCOMPARE(advice(g), QStringLiteral("Your answer is not acceptable because it exceeds two decimal places."));
    // Eq (2) and back to Eq (1): the label reads 4y = again.
    chooseEquation(g, 2);
    chooseEquation(g, 1);
    QCOMPARE(g.label("StaticText11").Text(), QStringLiteral("4y ="));
    QVERIFY(g.button("PushButton5").Visible());
    entry(g, "EditField4", "PushButton7", "2.500");
    QCOMPARE(advice(g), kFinal);  // the first unknown was 0: the final answer all the same
    QCOMPARE(g.button("PushButton1").Caption(), QStringLiteral("Done"));
}

// After a skipped move the choice of equation stays open, and choosing the
// other equation shows step 4's OK again. Once the final answer is in, no
// earlier step's control may undo it: neither that OK, by a click or by the
// Return that pushes the default button on view, nor a new choice; "Done"
// still hands the answers back.
void Guide1SolvingTest::finishedGuideStaysFinished_data() {
    QTest::addColumn<bool>("byReturn");
    QTest::newRow("by clicks") << false;
    QTest::newRow("by Return") << true;
}

void Guide1SolvingTest::finishedGuideStaysFinished() {
    QFETCH(bool, byReturn);
    // 2x + 3y = 6, 4x - 5y = 12: y = 0 is found first, so nothing is moved.
    Window1& w = sumOf({"2", "3", "6", "4", "-5", "12"});
    Guide1& g = guideMe(w);
    keyInFactors(g, "2", "");
    combined(g, "11", "0");
    entry(g, "Ans1EditField", "PushButton4", "0");
    chooseEquation(g, 1);
    click(g, "PushButton5");
    QVERIFY(g.popup("PopupMenu1").Enabled());  // open after a skip
    chooseEquation(g, 2);
    QVERIFY(g.button("PushButton5").Visible());
    typeOver(g.field("EditField4"), QStringLiteral("3"));
    if (byReturn) QTest::keyClick(&g.field("EditField4"), Qt::Key_Return);
    else click(g, "PushButton7");
    QCOMPARE(advice(g), kFinal);

    const auto finished = [&g] {
        return g.label("StaticText12").Visible() && !g.button("PushButton7").Visible() &&
               g.field("EditField4").ReadOnly() && g.button("PushButton1").Caption() == u"Done" &&
               advice(g) == kFinal;
    };
    QVERIFY(finished());
    QVERIFY(!g.popup("PopupMenu1").Enabled() && !g.button("PushButton5").Visible());
    if (byReturn) QTest::keyClick(&g, Qt::Key_Return);
    else click(g, "PushButton5");
    QVERIFY(finished());
    // Nor do the handlers themselves undo it.
    g.popup("PopupMenu1").SetListIndex(1);
    g.button("PushButton5").Push();
    QVERIFY(finished());
    QCOMPARE(g.label("StaticText11").Text(), QStringLiteral("4x ="));

    click(g, "PushButton1");
    settle();
    checkHandedBack(w, QStringLiteral("3"), QStringLiteral("0"));
}

void Guide1SolvingTest::exitGuideBeforeTheEnd_data() {
    QTest::addColumn<int>("stepsDone");
    QTest::newRow("at once") << 0;
    QTest::newRow("after the factors") << 1;
    QTest::newRow("after the first unknown") << 3;
    QTest::newRow("in the last row") << 6;
}

void Guide1SolvingTest::exitGuideBeforeTheEnd() {
    QFETCH(int, stepsDone);
    Window1& w = sumOf({"2", "3", "12", "4", "5", "22"});
    const QString expected1 = Module1::Ans1s[1], expected2 = Module1::Ans2s[1];
    Guide1& g = guideMe(w);
    if (stepsDone >= 1) keyInFactors(g, "2", "");
    if (stepsDone >= 3) {
        combined(g, "1", "2");
        entry(g, "Ans1EditField", "PushButton4", "2");
    }
    if (stepsDone >= 6) {
        chooseEquation(g, 1);
        click(g, "PushButton5");
        entry(g, "EditField3", "PushButton6", "-6");
        entry(g, "EditField4", "PushButton7", "6");
    }
    QCOMPARE(g.button("PushButton1").Caption(), QStringLiteral("Exit Guide"));
    click(g, "PushButton1");
    settle();
    QVERIFY(!Guide1::existing());
    QVERIFY(w.button("OKButton").Visible() && w.field("Answer1").Text().isEmpty());
    QCOMPARE(Module1::Ans1s[1], expected1);
    QCOMPARE(Module1::Ans2s[1], expected2);
    // The pupil answers in the practice window: guided once step 1 was passed.
    practice::answer(w, QStringLiteral("3"), QStringLiteral("2"));
    QCOMPARE(Module1::Indicator[1], stepsDone >= 1 ? QStringLiteral(" G") : QString());
}

// The pupil answers the sum in the practice window while the guide is open,
// then finishes the guide: "Done" only closes it.
void Guide1SolvingTest::staleGuideOnAMarkedSum() {
    Window1& w = sumOf({"2", "3", "12", "4", "5", "22"});
    Guide1& g = nearlyFinished(w);
    QCOMPARE(&g, Guide1::existing());
    w.activateWindow();
    practice::answer(w, QStringLiteral("3"), QStringLiteral("1"));  // one right
    const double points = Module1::SBoard;
    finish(g);
    QCOMPARE(g.button("PushButton1").Caption(), QStringLiteral("Done"));
    click(g, "PushButton1");
    settle();
    QVERIFY(!Guide1::existing());
    QCOMPARE(Module1::GuideMarks, 1);  // marked once
    QCOMPARE(Module1::SBoard, points);
    QCOMPARE(Module1::Y2a[1], QStringLiteral("1"));
    QCOMPARE(w.field("Answer2").Text(), QStringLiteral("1"));  // the pupil's own answer stays
    QCOMPARE(Module1::Ans2s[1], QStringLiteral("2"));
    QCOMPARE(Module1::r2[1], Module1::Cros);
}

// ... and goes on to the next sum before pressing "Done" in the old guide.
void Guide1SolvingTest::staleGuideOnANewerSum() {
    Window1& w = sumOf({"2", "3", "12", "4", "5", "22"});
    Guide1& g = nearlyFinished(w);
    finish(g);
    answerAndKeyInNext(w, QStringLiteral("3"), QStringLiteral("2"), {"3", "2", "0", "3", "-5", "21"});
    QCOMPARE(Module1::N, 2);
    const QString expected1 = Module1::Ans1s[2], expected2 = Module1::Ans2s[2];
    click(g, "PushButton1");
    settle();
    QVERIFY(!Guide1::existing());
    checkStillAwaiting(w, expected1, expected2);
}

// A guide left open on the older sum while the pupil answers it, goes on and
// keys in the next: every step of the old guide still works on its own sum,
// every row shows the old sum's numbers and the right entries for it are
// accepted, the newer sum's texts stay as the practice window wrote them,
// and "Done" hands nothing to the newer sum.
void Guide1SolvingTest::staleGuideWorksOnItsOwnSum_data() { workedToTheEnd_data(); }

void Guide1SolvingTest::staleGuideWorksOnItsOwnSum() {
    QFETCH(int, route);
    const Route& r = routes()[std::size_t(route)];
    Window1& w = sumOf(r.pair);
    Guide1& g = guideMe(w);
    answerAndKeyInNext(w, Module1::Ans1s[1], Module1::Ans2s[1], kNewer);
    QCOMPARE(Module1::N, 2);
    // What the practice window holds of its sums' texts.
    const auto sumTexts = [] {
        return QStringList{Module1::As1,       Module1::Bs1,       Module1::As2,      Module1::Bs2,
                           Str(Module1::Con1), Str(Module1::Con2), Module1::Eq1[2],   Module1::Eq2[2],
                           Module1::Ans1s[2],  Module1::Ans2s[2],  Module1::Ans1s[1], Module1::Ans2s[1]};
    };
    const QStringList newer = sumTexts();
    QCOMPARE(newer.mid(4, 2), QStringList({"1", "24"}));

    workThrough(g, r);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(sumTexts(), newer);
    QCOMPARE(Module1::GuideUse, 0);  // the newer sum is not guided

    click(g, "PushButton1");
    settle();
    QVERIFY(!Guide1::existing());
    checkStillAwaiting(w, newer[8], newer[9], 0);
}

void Guide1SolvingTest::guideMeOnANewerSumStartsAfresh() {
    Window1& w = sumOf({"2", "3", "12", "4", "5", "22"});
    Guide1& old = guideMe(w);
    keyInFactors(old, "2", "");
    answerAndKeyInNext(w, QStringLiteral("3"), QStringLiteral("2"), {"3", "2", "0", "3", "-5", "21"});
    Guide1& fresh = guideMe(w);
    settle();
    QCOMPARE(fresh.openedOn(), 2);
    QCOMPARE(Guide1::existing(), &fresh);
    QCOMPARE(fresh.label("Equ1").Text(), Module1::Eq1[2] + QStringLiteral(" .......... (1)"));
    QVERIFY(fresh.field("EditField1").Visible() && !fresh.button("PushButton3").Visible());
    QCOMPARE(fresh.label("StaticText2").Text(), QStringLiteral("Eq (1) x"));
}

// Step 1 pressed in a guide left open on a sum already marked changes
// nothing of the marks: neither the marked sum nor the next one counts as
// guided, whether the step comes before the next pair is keyed in or after.
// Sum 2 is answered right: unguided it scores 10, the report's total 20.
void Guide1SolvingTest::staleStepOneDoesNotGuideTheNewerSum_data() {
    QTest::addColumn<QString>("when");
    QTest::newRow("the sum marked, step 1 pressed, then the next pair keyed in") << "before the next pair";
    QTest::newRow("the sum marked, the next pair keyed in, then step 1 pressed") << "after the next pair";
}

void Guide1SolvingTest::staleStepOneDoesNotGuideTheNewerSum() {
    QFETCH(QString, when);
    Window1& w = sumOf({"2", "3", "12", "4", "5", "22"});
    Guide1& old = guideMe(w);
    w.activateWindow();
    practice::answer(w, QStringLiteral("3"), QStringLiteral("2"));
    QCOMPARE(Module1::SBoard, 10.0);
    if (when == QStringLiteral("before the next pair")) keyInFactors(old, "2", "");
    QCOMPARE(Module1::GuideUse, 0);
    w.button("ContinueButton").Push();
    practice::keyInPair(w, {"3", "2", "0", "3", "-5", "21"});
    w.button("EqButton").Push();
    if (when == QStringLiteral("after the next pair")) keyInFactors(old, "2", "");
    QCOMPARE(Module1::GuideUse, 0);
    w.activateWindow();
    practice::answer(w, QStringLiteral("2"), QStringLiteral("-3"));
    QCOMPARE(Module1::Indicator[1], QString());
    QCOMPARE(Module1::Indicator[2], QString());
    QCOMPARE(Module1::GuideMarks, 0);
    QCOMPARE(Module1::SBoard, 20.0);
    QCOMPARE(Module1::score1, 100.0);
}

void Guide1SolvingTest::reportShowsTheGuidedSum() {
    Window1& w = sumOf({"51", "1", "77", "50", "-1", "75"});
    Guide1& g = guideMe(w);
    keyInFactors(g, "", "");
    combined(g, "101", "152");
    entry(g, "Ans1EditField", "PushButton4", "1.505");
    entry(g, "Ans1EditField2", "PushButton9", "1.51");
    chooseEquation(g, 1);
    click(g, "PushButton5");
    entry(g, "EditField3", "PushButton6", "-76.755");
    entry(g, "EditField4", "PushButton7", "0.25");
    click(g, "PushButton1");
    settle();
    w.button("PrintButton").Push();
    QCOMPARE(dialogs, 1);
    QStringList texts;
    for (const platform::DrawnText& t : drawn()) texts << t.text;
    QVERIFY(texts.contains(QStringLiteral(" G")));
    // The exact answer, though the guide's working to four decimals gives 1.51.
    QVERIFY(texts.contains(QStringLiteral("Answer:   x = 1.50;")));
    QVERIFY(texts.contains(QStringLiteral("y = 0.25")));
    QVERIFY(texts.contains(QStringLiteral("Your ans: x = 1.50;")));
    QVERIFY(texts.contains(QStringLiteral("(Below the number of a sum, G = Guide used; H = Help used successfully.)")));
}

QTEST_MAIN(Guide1SolvingTest)
#include "tst_guide1_solving.moc"
