// A pair of equations keyed in by the pupil and submitted with "OK": the
// refusals with their messages and focus, the accepted pair as the current
// sum (equation texts, coefficient texts, expected answers, help page), the
// repeat check, and the accepted pair marked like a computer-set sum.
#include "base/numbers.h"
#include "presentation/TextColours.h"
#include "state/Module1.h"
#include "support/practice.h"
#include "support/testing.h"

#include <QApplication>
#include <QTest>
#include <cmath>

using platform::TextField;

namespace {

// Message of a pair refused for an empty constant or one holding only a sign.
const QString kNoNumber = QStringLiteral("Please enter a number.");
// Message of a pair whose equations are proportional or parallel, or that leaves one letter out of
// both equations.
const QString kNoSolution =
    QStringLiteral("There is no solution or no unique solution. Please check the equations.");
// Message of a pair with an answer below 0.01 in size, as 0.005 or -0.004.
const QString kTooSmall = QStringLiteral("The answers are too small and may cause inaccuracy.");
// Message of a pair with an answer of too many digits, as 19999800.
const QString kOutOfRange = QStringLiteral("The answers are out of range.");

// The six number fields in entry order, first coefficient, second coefficient and constant of one
// equation, then those of the other, matching the order of keyInPair's numbers: {"2", "+3", "12",
// "4", "-3", "6"} gives 2x + 3y = 12 and 4x - 3y = 6.
const char* const kNumberFields[] = {"EditField2", "EditField3", "EditField4",
                                     "EditField5", "EditField6", "EditField7"};

// Replaces every ASCII minus by an en dash (U+2013), the minus the stored and shown equations
// carry, so "4x - 3y = 6" becomes "4x – 3y = 6".
QString enDashes(QString text) { return text.replace(u'-', QChar(0x2013)); }

// Returns the widget with keyboard focus; comparisons cast the expected field to QWidget*.
QWidget* focused() { return QApplication::focusWidget(); }

using testing::beeps;

// Opens the practice window and starts practice with the argument 3, leaving the entry fields open
// with the letters x and y.
Window1& startEntry() {
    Window1& w = practice::open();
    practice::startPractice(w, 3);
    return w;
}

// Letters first (the second through a spare letter, so that any two can be set).
void keyInLetters(Window1& w, const QString& v1, const QString& v2) {
    // x and y are what the fields hold after startEntry, so nothing needs keying in.
    if (v1 == u"x" && v2 == u"y") return;
    // The spare letter m goes into the second field first, so v1 is taken even when it equals that
    // field's current letter.
    practice::keyInLetter(w, 2, QStringLiteral("m"));
    practice::keyInLetter(w, 1, v1);
    practice::keyInLetter(w, 2, v2);
}

// Submits with Return in the second letter field, a field that no refusal
// moves the focus to.
void submit(Window1& w) {
    // Because no refusal moves the focus to EditField9, a test that finds it still there knows the
    // refusal left the focus in place.
    TextField& letter = w.field("EditField9");
    letter.SetFocus();
    QTest::keyClick(&letter, Qt::Key_Return);
}

void keyInAndSubmit(Window1& w, const QStringList& numbers) {
    practice::keyInPair(w, numbers);
    submit(w);
}

// True only while the pair can be keyed in: all six number fields, both letter fields and EqButton
// visible, OKButton hidden and both answer fields disabled.
bool entryOpen(Window1& w) {
    for (const char* name : kNumberFields)
        if (!w.field(name).Visible()) return false;
    return w.field("EditField8").Visible() && w.field("EditField9").Visible() && w.button("EqButton").Visible() &&
           !w.button("OKButton").Visible() && !w.field("Answer1").Enabled() && !w.field("Answer2").Enabled();
}

// The list is taken by value, so local(",", {"2.50", "1"}) returns {"2,50", "1"} and leaves the
// row's own list as it was.
QStringList local(const QString& separator, QStringList texts) {
    for (QString& t : texts) t.replace(u'.', separator);
    return texts;
}

}  // namespace

// Test cases for submitting a keyed-in pair, each run after init's fresh start.
class EntryPairsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and row: a fresh state and the clock at 3600 seconds, the value
    // acceptedPair later finds in Module1::s.
    void init() {
        testing::freshStart();
        practice::setSeconds(3600);
    }

    void acceptedPair_data();
    void acceptedPair();
    void refusedPair_data();
    void refusedPair();
    void noUniqueSolutionStoresNothing();
    void returnInAnEmptiedLetterField_data();
    void returnInAnEmptiedLetterField();
    void repeatCheck_data();
    void repeatCheck();
    void repeatNamesTheLowestEarlierSum();
    void keyedInSumIsMarkedAndScored_data();
    void keyedInSumIsMarkedAndScored();
    void nextKeyedInSumStartsAfresh();
    void judgedOnTheTypedDecimals_data();
    void judgedOnTheTypedDecimals();
};

void EntryPairsTest::acceptedPair_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QStringList>("equations");     // as shown, with "-" for the en dash
    QTest::addColumn<QStringList>("coefficients");  // As1, Bs1, As2, Bs2
    QTest::addColumn<QStringList>("answers");       // Ans1s, Ans2s
    // The value Module1::w must hold once the pair is accepted.
    QTest::addColumn<int>("page");
    // Each row names its own separator; the comma row repeats the row before it with ",".
    const struct Row {
        const char* name;
        const char* separator;
        const char* letters;
        QStringList numbers, equations, coefficients, answers;
        int page;
    } rows[] = {
        {"whole answers, opposite coefficients", ".", "xy",
         {"2", "+3", "12", "4", "-3", "6"}, {"2x + 3y = 12", "4x - 3y = 6"}, {"2", "+3", "4", "-3"}, {"3", "2"}, 1},
        {"bare minus for -1, negative constant", ".", "xy",
         {"3", "2", "5", "1", "-1", "-4"}, {"3x + 2y = 5", "x - y = -4"}, {"3", "+2", "1", "-1"}, {"-0.60", "3.40"}, 3},
        {"coefficients 1 and -1 not written, fractions", ".", "xy",
         {"-1", "+1", "0", "1.5", "+0.5", "2"}, {"-x + y = 0", "1.5x + 0.5y = 2"}, {"-1", "+1", "1.5", "+0.5"},
         {"1", "1"}, 7},
        {"10 and -10 keep their 1, no first term", ".", "xy",
         {"10", "-10", "3", "0", "1", "7"}, {"10x - 10y = 3", "y = 7"}, {"10", "-10", "0", "1"}, {"7.30", "7"}, 8},
        {"a zero coefficient in each equation", ".", "xy",
         {"0", "-3", "6", "2", "0", "-6"}, {"-3y = 6", "2x = -6"}, {"0", "-3", "2", "+0"}, {"-3", "-2"}, 8},
        {"the pupil's letters", ".", "pq",
         {"2", "+3", "12", "4", "-3", "6"}, {"2p + 3q = 12", "4p - 3q = 6"}, {"2", "+3", "4", "-3"}, {"3", "2"}, 1},
        {"a zero solution is 0", ".", "xy",
         {"2", "3", "6", "1", "-1", "3"}, {"2x + 3y = 6", "x - y = 3"}, {"2", "+3", "1", "-1"}, {"3", "0"}, 3},
        {"two decimals for a third", ".", "xy",
         {"3", "0", "7", "0", "1", "1"}, {"3x = 7", "y = 1"}, {"3", "+0", "0", "1"}, {"2.33", "1"}, 8},
        {"empty, plus and minus coefficients", ".", "xy",
         {"", "+", "5", "-", "+", "1"}, {"x + y = 5", "-x + y = 1"}, {"1", "+1", "-1", "+1"}, {"2", "3"}, 1},
        {"numbers written as numbers", ".", "xy",
         {"2.50", "1", "4", "1", "-1", "0.5"}, {"2.5x + y = 4", "x - y = 0.5"}, {"2.5", "+1", "1", "-1"},
         {"1.29", "0.79"}, 1},
        {"numbers written as numbers, comma", ",", "xy",
         {"2.50", "1", "4", "1", "-1", "0.5"}, {"2.5x + y = 4", "x - y = 0.5"}, {"2.5", "+1", "1", "-1"},
         {"1.29", "0.79"}, 1},
        {"seven digits, eight with a minus", ".", "xy",
         {"0.25", "0.5", "99999", "0.5", "0.75", "0"}, {"0.25x + 0.5y = 99999", "0.5x + 0.75y = 0"},
         {"0.25", "+0.5", "0.5", "+0.75"}, {"-1199988", "799992"}, 7},
        {"seven digits positive", ".", "xy",
         {"0.25", "0.5", "-99999", "0.5", "0.75", "0"}, {"0.25x + 0.5y = -99999", "0.5x + 0.75y = 0"},
         {"0.25", "+0.5", "0.5", "+0.75"}, {"1199988", "-799992"}, 7},
        {"four digits and two decimals", ".", "xy",
         {"2", "0", "2469", "0", "2", "-2469"}, {"2x = 2469", "2y = -2469"}, {"2", "+0", "0", "2"},
         {"1234.50", "-1234.50"}, 8},
    };
    // Unlike the key tests, each row is added once, its separator applied to numbers, expected
    // equations, coefficients and answers.
    for (const Row& r : rows) {
        const QString sep(r.separator);
        QTest::newRow(r.name) << sep << QString(r.letters) << local(sep, r.numbers) << local(sep, r.equations)
                              << local(sep, r.coefficients) << local(sep, r.answers) << r.page;
    }
}

void EntryPairsTest::acceptedPair() {
    QFETCH(QString, separator);
    QFETCH(QString, letters);
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, equations);
    QFETCH(QStringList, coefficients);
    QFETCH(QStringList, answers);
    QFETCH(int, page);
    // Starts afresh with the row's separator before the window is opened.
    testing::freshStart(separator);
    Window1& w = startEntry();
    const QString v1 = letters.left(1), v2 = letters.mid(1);
    keyInLetters(w, v1, v2);
    // Traced on "bare minus for -1": 3x + 2y = 5 and x - y = -4 give y = 17/5 = 3.4 and x = -0.6,
    // stored as "3.40" and "-0.60", answers that are not whole getting two decimals while whole
    // ones such as 3 and 2 get none.
    keyInAndSubmit(w, numbers);

    QCOMPARE(beeps(), 0);
    // The stored equation texts and the two equation labels both carry en dashes.
    QCOMPARE(Module1::Eq1[1], enDashes(equations[0]));
    QCOMPARE(Module1::Eq2[1], enDashes(equations[1]));
    QCOMPARE(w.label("EquationField1").Text(), enDashes(equations[0]));
    QCOMPARE(w.label("EquationField2").Text(), enDashes(equations[1]));
    // A second coefficient keeps a sign ("+3", "+0") and a first has none; an empty field stands
    // for 1 and a lone sign for +1 or -1, as in the "empty, plus and minus coefficients" row.
    QCOMPARE((QStringList{Module1::As1, Module1::Bs1, Module1::As2, Module1::Bs2}), coefficients);
    QCOMPARE((QStringList{Module1::Ans1s[1], Module1::Ans2s[1]}), answers);
    QCOMPARE(Module1::w, page);
    // The stored constants are the typed texts read as numbers through Val, whatever the
    // separator.
    QCOMPARE(Module1::Con1, platform::Val(numbers[2]));
    QCOMPARE(Module1::Con2, platform::Val(numbers[5]));
    // Neither answer may be a negative zero: its sign bit is clear or it is non-zero, so a zero
    // solution is stored as +0.
    QVERIFY(!std::signbit(Module1::Ans1[1]) || Module1::Ans1[1] != 0);
    QVERIFY(!std::signbit(Module1::Ans2[1]) || Module1::Ans2[1] != 0);

    // The entry gives way to the sum, as for a computer-set one.
    for (const char* name : kNumberFields) QVERIFY2(!w.field(name).Visible(), name);
    QVERIFY(!w.field("EditField8").Visible() && !w.field("EditField9").Visible());
    QVERIFY(!w.button("EqButton").Visible());
    for (const char* name : {"EqText1", "EqText2", "EqText3", "EqText4"}) QVERIFY2(!w.label(name).Visible(), name);
    QCOMPARE(w.label("StaticText2").Text(), QStringLiteral("Solve the simultaneous equations:"));
    // The answers can now be typed: both answer fields enabled, OK shown and the focus in Answer1.
    QVERIFY(w.field("Answer1").Enabled() && w.field("Answer2").Enabled());
    QVERIFY(w.button("OKButton").Visible());
    QCOMPARE(focused(), static_cast<QWidget*>(&w.field("Answer1")));
    QCOMPARE(w.label("RorWStaticText").Text(), QStringLiteral("Type in your answers."));
    QCOMPARE(w.label("RorWStaticText").TextColor(), textcolours::message::kPrompt);
    QCOMPARE(w.label("StaticText11").Text(),
             QStringLiteral("[If an answer exceeds 2 decimal places, give your answer correct to 2 decimal places.]"));
    QVERIFY(w.label("StaticText15").Visible() && w.label("StaticText19").Visible() &&
            w.label("StaticText20").Visible());
    // The answer labels use the pupil's letters, as "p =" and "q =" for the letters pq.
    QCOMPARE(w.label("StaticText19").Text(), v1 + QStringLiteral(" ="));
    QCOMPARE(w.label("StaticText20").Text(), v2 + QStringLiteral(" ="));
    QVERIFY(w.button("GuideButton").Enabled() && w.button("HelpButton").Enabled());
    // The timer shows "0 : 00" and Module1::s holds the 3600 seconds set in init.
    QCOMPARE(w.label("TimerText").Text(), QStringLiteral("0 : 00"));
    QCOMPARE(Module1::s, 3600);
    QVERIFY(w.sumInProgress());
}

void EntryPairsTest::refusedPair_data() {
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");  // where the refusal puts it; the submitting field when unchanged
    QTest::newRow("constant 1 empty") << QStringList{"2", "3", "", "4", "-3", "6"} << kNoNumber << "EditField4";
    QTest::newRow("constant 1 a lone plus") << QStringList{"2", "3", "+", "4", "-3", "6"} << kNoNumber << "EditField4";
    QTest::newRow("constant 1 a lone minus") << QStringList{"2", "3", "-", "4", "-3", "6"} << kNoNumber << "EditField4";
    QTest::newRow("both constants missing") << QStringList{"2", "3", "", "4", "-3", ""} << kNoNumber << "EditField4";
    QTest::newRow("constant 2 missing") << QStringList{"2", "3", "12", "4", "-3", "-"} << kNoNumber << "EditField7";
    // Also proportional, yet refused for its missing constant, so that check comes before the
    // solution check.
    QTest::newRow("missing constant before no solution")
        << QStringList{"2", "4", "", "1", "2", "3"} << kNoNumber << "EditField4";
    // x + 2y = 3 doubled; this refusal puts the focus on EditField2.
    QTest::newRow("proportional equations") << QStringList{"2", "4", "6", "1", "2", "3"} << kNoSolution << "EditField2";
    QTest::newRow("one unknown in neither equation")
        << QStringList{"0", "2", "4", "0", "3", "5"} << kNoSolution << "EditField2";
    // x = 0.005 is under 0.01 in size; too-small and out-of-range refusals leave the focus in the
    // submitting field EditField9.
    QTest::newRow("answer 0.005") << QStringList{"1", "0", "0.005", "0", "1", "1"} << kTooSmall << "EditField9";
    QTest::newRow("answer -0.004") << QStringList{"1", "0", "-.004", "0", "1", "1"} << kTooSmall << "EditField9";
    // The determinant 0.01·0.02 − 0.01·0.01 = 0.0001 gives x = 99999·0.02 / 0.0001 = 19999800,
    // eight digits, refused, while acceptedPair's seven-digit answers pass.
    QTest::newRow("eight digits") << QStringList{"0.01", "0.01", "99999", "0.01", "0.02", "0"} << kOutOfRange
                                  << "EditField9";
    QTest::newRow("nine characters with a minus")
        << QStringList{"0.01", "0.01", "-99999", "0.01", "0.02", "0"} << kOutOfRange << "EditField9";
    // 2x = 24691 gives 12345.50, refused, where 2x = 2469 with 1234.50 is accepted.
    QTest::newRow("five digits and two decimals")
        << QStringList{"2", "0", "24691", "0", "1", "1"} << kOutOfRange << "EditField9";
}

void EntryPairsTest::refusedPair() {
    QFETCH(QStringList, numbers);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Window1& w = startEntry();
    practice::keyInPair(w, numbers);
    // Read before submitting so the refusal can be shown to leave every field as typed.
    QStringList typed;
    for (const char* name : kNumberFields) typed << w.field(name).Text();
    submit(w);

    // init reset the count, so exactly one beep is heard for the refusal.
    QCOMPARE(beeps(), 1);
    QCOMPARE(w.label("RorWStaticText").Text(), message);
    QCOMPARE(w.label("RorWStaticText").TextColor(), textcolours::practice::kRefusal);
    QCOMPARE(focused(), static_cast<QWidget*>(&w.field(focus)));
    // The entry stays open for correction.
    QVERIFY(entryOpen(w));
    QStringList kept;
    for (const char* name : kNumberFields) kept << w.field(name).Text();
    QCOMPARE(kept, typed);
    QVERIFY(!w.button("GuideButton").Enabled() && !w.button("HelpButton").Enabled());
    QCOMPARE(w.label("StaticText2").Text(), QStringLiteral("Please key in the equations:"));
    QCOMPARE(w.label("EquationField1").Text(), QString());
    // Module1::w and Module1::s stay 0 after a refusal, while an accepted pair sets them.
    QCOMPARE(Module1::w, 0);
    QCOMPARE(Module1::s, 0);
    // The answer labels stay hidden.
    QVERIFY(!w.label("StaticText19").Visible());
}

// A pair without a unique solution gives no answers: nothing is stored or
// written from a division by zero, and what an earlier press stored stays.
void EntryPairsTest::noUniqueSolutionStoresNothing() {
    Window1& w = startEntry();
    // x = 0.005 is refused as too small, yet its answers are stored: Ans1 as 0.005 and Ans1s as
    // "0.01".
    keyInAndSubmit(w, {"1", "0", "0.005", "0", "1", "1"});
    QCOMPARE(w.label("RorWStaticText").Text(), kTooSmall);
    QCOMPARE(Module1::Ans1[1], 0.005);
    QCOMPARE(Module1::Ans1s[1], QStringLiteral("0.01"));

    // 2x + 4y = 6 is twice x + 2y = 3, so there is no unique solution.
    keyInAndSubmit(w, {"2", "4", "6", "1", "2", "3"});
    QCOMPARE(w.label("RorWStaticText").Text(), kNoSolution);
    // The refused pair's coefficients are stored, while the answers of the earlier press stay as
    // they were.
    QCOMPARE((QList<double>{Module1::A1[1], Module1::B1[1], Module1::A2[1], Module1::B2[1]}),
             (QList<double>{2, 4, 1, 2}));
    QCOMPARE(Module1::Ans1[1], 0.005);
    QCOMPARE(Module1::Ans2[1], 1.0);
    QCOMPARE(Module1::Ans1s[1], QStringLiteral("0.01"));
    QCOMPARE(Module1::Ans2s[1], QStringLiteral("1"));
    QCOMPARE(Module1::Con1, 0.005);  // the constants of the last pair that had a solution

    // Corrected, the same sum is accepted with everything computed afresh.
    keyInAndSubmit(w, {"2", "4", "6", "1", "-2", "3"});
    // Two beeps from the two refusals; the corrected pair 2x + 4y = 6 and x - 2y = 3 is accepted
    // silently with x = 3 and y = 0.
    QCOMPARE(beeps(), 2);
    QCOMPARE(Module1::Ans1s[1], QStringLiteral("3"));
    QCOMPARE(Module1::Ans2s[1], QStringLiteral("0"));
    QCOMPARE(Module1::Eq1[1], enDashes(QStringLiteral("2x + 4y = 6")));
    QVERIFY(w.button("OKButton").Visible());
}

void EntryPairsTest::returnInAnEmptiedLetterField_data() {
    QTest::addColumn<int>("emptied");
    QTest::addColumn<QString>("other");  // the letter of the other field
    QTest::addColumn<QStringList>("equations");
    // The letter a field gets on leaving: y for the second unless the first is y, then z; x for
    // the first unless the second is x, then w.
    QTest::newRow("second letter: y") << 2 << "x" << QStringList{"2x - 12y = 4", "x + y = 9"};
    QTest::newRow("second letter: z beside y") << 2 << "y" << QStringList{"2y - 12z = 4", "y + z = 9"};
    QTest::newRow("first letter: x") << 1 << "y" << QStringList{"2x - 12y = 4", "x + y = 9"};
    QTest::newRow("first letter: w beside x") << 1 << "x" << QStringList{"2w - 12x = 4", "w + x = 9"};
}

// Return in a letter field that the pupil has just emptied submits the pair
// before the field loses the focus; the letter it would get on leaving is put
// in first, so no "1" is lost from the texts (-12 stays -12).
void EntryPairsTest::returnInAnEmptiedLetterField() {
    QFETCH(int, emptied);
    QFETCH(QString, other);
    QFETCH(QStringList, equations);
    Window1& w = startEntry();
    // The field about to be emptied gets n and the other field the row's letter.
    if (emptied == 2) keyInLetters(w, other, QStringLiteral("n"));
    else keyInLetters(w, QStringLiteral("n"), other);
    // 2x - 12y = 4 and x + y = 9 give y = 1 and x = 8.
    practice::keyInPair(w, {"2", "-12", "4", "1", "1", "9"});
    // Empties the chosen letter field, leaving the focus in it.
    practice::keyInLetter(w, emptied, QString());
    TextField& letter = w.field(emptied == 1 ? "EditField8" : "EditField9");
    QCOMPARE(focused(), static_cast<QWidget*>(&letter));
    QTest::keyClick(&letter, Qt::Key_Return);

    QCOMPARE(Module1::Eq1[1], enDashes(equations[0]));
    QCOMPARE(Module1::Eq2[1], enDashes(equations[1]));
    QCOMPARE(Module1::Ans1s[1], QStringLiteral("8"));
    QCOMPARE(Module1::Ans2s[1], QStringLiteral("1"));
    // The letters are read back from the second expected equation: its first character and the one
    // at index 4, as "x" and "y" in "x + y = 9".
    const QString v1 = equations[1].left(1), v2 = equations[1].mid(4, 1);
    QCOMPARE(Module1::V1[1], v1);
    QCOMPARE(Module1::V2[1], v2);
    QCOMPARE(w.label("StaticText19").Text(), v1 + QStringLiteral(" ="));
    QCOMPARE(w.label("StaticText20").Text(), v2 + QStringLiteral(" ="));
}

void EntryPairsTest::repeatCheck_data() {
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("message");  // empty: accepted
    // Messages naming the earlier sum the pair repeats; an empty message means the pair is
    // accepted.
    const QString three = QStringLiteral("The equations are the same as those in question 3.");
    const QString one = QStringLiteral("The equations are the same as those in question 1.");
    QTest::newRow("sum 3 again, same order") << "xy" << QStringList{"3", "-1", "-5", "1", "2", "3"} << three;
    // The same two equations in the other order still repeat sum 3.
    QTest::newRow("sum 3 again, swapped") << "xy" << QStringList{"1", "2", "3", "3", "-1", "-5"} << three;
    // Typed as "3.00", "-5.0", "+1" and "+2", the pair still matches sum 3.
    QTest::newRow("sum 3 typed differently") << "xy" << QStringList{"3.00", "-1", "-5.0", "+1", "+2", "3"} << three;
    QTest::newRow("sum 1 again") << "xy" << QStringList{"2", "+3", "12", "4", "-3", "6"} << one;
    QTest::newRow("one equation of sum 3") << "xy" << QStringList{"3", "-1", "-5", "1", "3", "4"} << "";
    // The same numbers in other letters are no repeat.
    QTest::newRow("sum 3 in other letters") << "ab" << QStringList{"3", "-1", "-5", "1", "2", "3"} << "";
    // An equation doubled gives the same solution but is no repeat.
    QTest::newRow("sum 3 with an equation doubled") << "xy" << QStringList{"6", "-2", "-10", "1", "2", "3"} << "";
}

// Sums 1 to 4 are keyed in and marked; sum 5 is compared with them.
void EntryPairsTest::repeatCheck() {
    QFETCH(QString, letters);
    QFETCH(QStringList, numbers);
    QFETCH(QString, message);
    Window1& w = startEntry();
    // The four earlier pairs, keyed in as sums 1 to 4.
    const QList<QStringList> earlier = {{"2", "+3", "12", "4", "-3", "6"},
                                        {"1", "1", "5", "1", "-1", "1"},
                                        {"3", "-1", "-5", "1", "2", "3"},
                                        {"5", "2", "9", "1", "1", "3"}};
    // Each is accepted, answered right and closed with Continue before the next.
    for (const QStringList& pair : earlier) {
        keyInAndSubmit(w, pair);
        QVERIFY(w.button("OKButton").Visible());
        practice::answerRight(w);
        w.button("ContinueButton").Push();
    }
    // Module1::N is 5 once four sums are done.
    QCOMPARE(Module1::N, 5);
    // Earlier sums are stored with en dashes, while the repeat is typed with ASCII minus signs.
    QCOMPARE(Module1::Eq1[3], enDashes(QStringLiteral("3x - y = -5")));
    // Letters for sum 5, left as x and y unless the row gives others.
    keyInLetters(w, letters.left(1), letters.mid(1));
    keyInAndSubmit(w, numbers);

    // An accepted row ends after the silent acceptance is seen.
    if (message.isEmpty()) {
        QCOMPARE(beeps(), 0);
        QVERIFY(w.button("OKButton").Visible());
        return;
    }
    QCOMPARE(beeps(), 1);
    QCOMPARE(w.label("RorWStaticText").Text(), message);
    QCOMPARE(w.label("RorWStaticText").TextColor(), textcolours::practice::kRefusal);
    // The repeat refusal does not move the focus from the submitting field.
    QCOMPARE(focused(), static_cast<QWidget*>(&w.field("EditField9")));
    QVERIFY(entryOpen(w));
    // The refused texts stay with their ASCII minus until the next press.
    QVERIFY(!Module1::Eq1[5].contains(QChar(0x2013)) && !Module1::Eq2[5].contains(QChar(0x2013)));
    // The refused pair's texts are nonetheless stored under index 5.
    QVERIFY(!Module1::Eq1[5].isEmpty());
}

// Earlier sums, as any window stored them (en dashes), two of them with the
// pair: the lower number is named.
void EntryPairsTest::repeatNamesTheLowestEarlierSum() {
    Window1& w = practice::open();
    // Set before practice starts; startPractice moves Module1::N on to 7.
    Module1::N = 6;
    // Sums 2 and 5 both hold the pair, written with en dashes.
    for (const int i : {2, 5}) {
        Module1::Eq1[i] = enDashes(QStringLiteral("x - y = 1"));
        Module1::Eq2[i] = enDashes(QStringLiteral("2x + y = -4"));
    }
    // Sum 4 matches on one equation only, which is no repeat.
    Module1::Eq1[4] = enDashes(QStringLiteral("x - y = 1"));  // one equation only
    practice::startPractice(w, 3);
    QCOMPARE(Module1::N, 7);
    // The typed pair is 2x + y = -4 then x - y = 1, the stored pair in the other order; sum 2, the
    // lower of 2 and 5, is named.
    keyInAndSubmit(w, {"2", "1", "-4", "1", "-1", "1"});
    QCOMPARE(w.label("RorWStaticText").Text(), QStringLiteral("The equations are the same as those in question 2."));
}

void EntryPairsTest::keyedInSumIsMarkedAndScored_data() {
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("message");  // empty: one of the congratulations
    QTest::addColumn<double>("points");
    // Both answers right score 10 points; one right scores 5.
    QTest::newRow("both right") << QStringList{"2", "+3", "12", "4", "-3", "6"} << QStringList{"3", "2"} << "correct"
                                << "" << 10.0;
    QTest::newRow("zero solution typed as 0") << QStringList{"2", "3", "6", "1", "-1", "3"} << QStringList{"3", "0"}
                                              << "correct" << "" << 10.0;
    // 3 is right for p, 5 is wrong for q, whose answer is 2.
    QTest::newRow("one right, in the pupil's letters")
        << QStringList{"2", "+3", "12", "4", "-3", "6"} << QStringList{"3", "5"} << "only partly correct"
        << "Your answers are only partly correct. Ans: p = 3; q = 2" << 5.0;
    QTest::newRow("two decimals") << QStringList{"3", "0", "7", "0", "1", "1"} << QStringList{"2.33", "1"}
                                  << "correct" << "" << 10.0;
}

void EntryPairsTest::keyedInSumIsMarkedAndScored() {
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, typed);
    QFETCH(QString, verdict);
    QFETCH(QString, message);
    QFETCH(double, points);
    Window1& w = startEntry();
    // The letters p and q are keyed in only for the row whose message names them.
    if (!message.isEmpty()) keyInLetters(w, QStringLiteral("p"), QStringLiteral("q"));
    keyInAndSubmit(w, numbers);
    // The clock moves 5 seconds past the 3600 set in init, and the timer's tick shows "0:05".
    practice::setSeconds(3605);
    w.timer("Timer1").fire();
    QCOMPARE(w.label("TimerText").Text(), QStringLiteral("0:05"));
    // Types the row's two answers and submits them.
    practice::answer(w, typed[0], typed[1]);

    // What the report reads of sum 1.
    QCOMPARE(Module1::RorW, verdict);
    QCOMPARE(Module1::QN[1], 1);
    QCOMPARE(Module1::Eq1[1], w.label("EquationField1").Text());
    QCOMPARE(Module1::Eq2[1], w.label("EquationField2").Text());
    QCOMPARE(Module1::V1[1] + Module1::V2[1], QString(message.isEmpty() ? "xy" : "pq"));
    QVERIFY(!Module1::Ans1s[1].isEmpty() && !Module1::Ans2s[1].isEmpty());
    QCOMPARE(Module1::Y1a[1], typed[0]);
    QCOMPARE(Module1::Y2a[1], typed[1]);
    // The first answer is right in every row, so r1 is always Tik; r2 is Tik only for a correct
    // verdict.
    QCOMPARE(Module1::r1[1], Module1::Tik);
    QCOMPARE(Module1::r2[1], verdict == u"correct" ? Module1::Tik : Module1::Cros);
    QCOMPARE(Module1::Indicator[1], QString());
    QCOMPARE(Module1::L, QStringLiteral("Sums by User"));
    // The score takes the row's points and the total time the 5 seconds shown by the timer.
    QCOMPARE(Module1::SBoard, points);
    QCOMPARE(Module1::TotalSec, 5.0);
    if (!message.isEmpty()) QCOMPARE(w.label("RorWStaticText").Text(), message);
    // Continue replaces OK, and the guide stays disabled.
    QVERIFY(w.button("ContinueButton").Visible() && !w.button("OKButton").Visible());
    QVERIFY(!w.button("GuideButton").Enabled());
}

// Continue after a marked keyed-in sum: empty fields, "+" in the second
// coefficients, the letters x and y again, and the help page kept until the
// new pair is accepted.
void EntryPairsTest::nextKeyedInSumStartsAfresh() {
    Window1& w = startEntry();
    keyInLetters(w, QStringLiteral("p"), QStringLiteral("q"));
    // 2y = 4 and 3x + y = 5 give y = 2 and x = 1; Module1::w becomes 8 for this pair.
    keyInAndSubmit(w, {"0", "2", "4", "3", "1", "5"});
    QCOMPARE(Module1::w, 8);
    practice::answerRight(w);
    w.button("ContinueButton").Push();

    // Continue moves on to sum 2 with the entry open again.
    QCOMPARE(Module1::N, 2);
    QVERIFY(entryOpen(w));
    QStringList texts;
    for (const char* name : kNumberFields) texts << w.field(name).Text();
    // Number fields empty again apart from the "+" of each second coefficient.
    QCOMPARE(texts, (QStringList{"", "+", "", "", "+", ""}));
    QCOMPARE(w.field("EditField8").Text() + w.field("EditField9").Text(), QStringLiteral("xy"));
    QCOMPARE(Module1::V1[2] + Module1::V2[2], QStringLiteral("xy"));
    QCOMPARE(w.label("EqText2").Text() + w.label("EqText3").Text(), QStringLiteral("xy"));
    QCOMPARE(Module1::V1[1] + Module1::V2[1], QStringLiteral("pq"));  // the marked sum keeps its letters
    // Module1::w keeps 8 until the next pair is accepted, when it becomes 1.
    QCOMPARE(Module1::w, 8);
    QCOMPARE(focused(), static_cast<QWidget*>(&w.field("EditField2")));

    keyInAndSubmit(w, {"2", "+3", "12", "4", "-3", "6"});
    QCOMPARE(Module1::w, 1);
    // Stored as sum 2 in the default letters x and y.
    QCOMPARE(Module1::Eq1[2], QStringLiteral("2x + 3y = 12"));
}

void EntryPairsTest::judgedOnTheTypedDecimals_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("message");       // empty: accepted
    QTest::addColumn<QStringList>("answers");   // Ans1s, Ans2s of an accepted pair
    QTest::addColumn<QString>("rightAnswer");   // typed for the first unknown and marked right
    QTest::addColumn<int>("page");
    // Pairs whose verdict binary arithmetic gets wrong, and the edges of the
    // range of answers, each against what exact arithmetic on the typed
    // decimals gives.
    const struct Row {
        // The row's label; rows are added for both separators.
        const char* name;
        QStringList numbers;
        QString message;
        QStringList answers;
        int page;
    } rows[] = {
        {"the second is three times the first", {"0.7", "0.1", "1", "2.1", "0.3", "3"}, kNoSolution, {}, 0},
        {"dependent with a non-zero answer in binary", {"1.5", "4.5", "3", "0.1", "0.3", "0.2"}, kNoSolution, {}, 0},
        {"parallel, not out of range", {"0.7", "0.1", "1", "2.1", "0.3", "4"}, kNoSolution, {}, 0},
        {"an answer of exactly 0", {"0.1", "0.2", "0.3", "0.3", "0.1", "0.9"}, "", {"3", "0"}, 7},
        {"1.005 is a half", {"200", "0", "201", "0", "1", "2"}, "", {"1.01", "2"}, 8},
        {"8.075 is a half", {"40", "0", "323", "0", "1", "2"}, "", {"8.08", "2"}, 8},
        {"-3.075 is a half", {"40", "0", "-123", "0", "1", "2"}, "", {"-3.08", "2"}, 8},
        {"-1.005 is a half", {"200", "0", "-201", "0", "1", "2"}, "", {"-1.01", "2"}, 8},
        {"the smallest answer, 0.01 exactly", {"57", "0", "0.57", "0", "1", "2"}, "", {"0.01", "2"}, 8},
        {"just under 0.01", {"101", "0", "1", "0", "1", "2"}, kTooSmall, {}, 0},
        {"the largest whole answers", {"0.03", "0", "99999", "0", "0.03", "-99999"}, "", {"3333300", "-3333300"}, 8},
        {"a large answer with decimals", {"0.07", "0", "99999", "0", "1", "1"}, kOutOfRange, {}, 0},
        {"3.3 is three times 1.1", {"3.3", "2", "5.3", "1.1", "5", "6.1"}, "", {"1", "1"}, 5},
    };
    // Every row runs with "." and ","; rightAnswer is the first expected answer in the run's
    // separator, empty for refused rows.
    for (const char* separator : {".", ","}) {
        const QString sep = QString::fromLatin1(separator);
        for (const Row& r : rows)
            QTest::addRow("%s, %s", r.name, separator)
                << sep << local(sep, r.numbers) << r.message << local(sep, r.answers)
                << (r.answers.isEmpty() ? QString() : local(sep, r.answers)[0]) << r.page;
    }
}

void EntryPairsTest::judgedOnTheTypedDecimals() {
    QFETCH(QString, separator);
    QFETCH(QStringList, numbers);
    QFETCH(QString, message);
    QFETCH(QStringList, answers);
    QFETCH(QString, rightAnswer);
    QFETCH(int, page);
    testing::freshStart(separator);
    Window1& w = startEntry();
    // Traced on two rows: 0.7·0.3 − 0.1·2.1 is exactly 0 in decimals, so "the second is three
    // times the first" is refused with no solution; and 200x = 201 gives exactly 1.005, rounded
    // half up to "1.01", though the double nearest 1.005 lies just below it.
    keyInAndSubmit(w, numbers);

    // Refused rows stop once the beep, the message and the open entry are seen.
    if (!message.isEmpty()) {
        QCOMPARE(beeps(), 1);
        QCOMPARE(w.label("RorWStaticText").Text(), message);
        QVERIFY(entryOpen(w));
        return;
    }
    QCOMPARE(beeps(), 0);
    QCOMPARE(w.label("RorWStaticText").Text(), QStringLiteral("Type in your answers."));
    // "an answer of exactly 0": 0.1x + 0.2y = 0.3 and 0.3x + 0.1y = 0.9 give x = 3 and y = 0
    // exactly, stored as "3" and "0".
    QCOMPARE((QStringList{Module1::Ans1s[1], Module1::Ans2s[1]}), answers);
    QCOMPARE(Module1::w, page);
    // The answer the pupil works out by hand is the one marked right.
    practice::answer(w, rightAnswer, answers[1]);
    QCOMPARE(Module1::RorW, QStringLiteral("correct"));
}

// Builds the application object the widgets need and runs every slot of EntryPairsTest.
QTEST_MAIN(EntryPairsTest)
#include "tst_entry_pairs.moc"
