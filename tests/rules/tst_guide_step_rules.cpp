// The rules of the last steps that both guides share, without a window: the
// known term put into an equation, the right-hand side and second unknown
// as the pupil must give them, the moved term, the verdicts of the
// right-hand-side and last rows (in both guides' variants), their notes, and
// a final answer right as the guide's working gives it or as exact
// arithmetic does.
#include "base/numbers.h"
#include "rules/GuideNumbers.h"
#include "rules/StepRules.h"
#include "state/Module1.h"

#include <QTest>

using exact::Number;
using guide::RightHandSide;

namespace {

// Parses text into an exact number; every value in these tests is given as text and read through
// here.
Number n(const QString& text) { return exact::fromText(text); }

}  // namespace

class GuideStepRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, putting "." back on the platform and on
    // Module1::DecPt.
    void init() {
        platform::setSystemDecimalSeparator(QStringLiteral("."));
        Module1::DecPt = QStringLiteral(".");
    }

    void knownTerm_data();
    void knownTerm();
    void rightHandSideAndSecondAnswer_data();
    void rightHandSideAndSecondAnswer();
    void movedTerm_data();
    void movedTerm();
    void movedTermNote_data();
    void movedTermNote();
    void rightHandSideVerdict_data();
    void rightHandSideVerdict();
    void divisorAndNote_data();
    void divisorAndNote();
    void twoPlaceAnswerVerdict_data();
    void twoPlaceAnswerVerdict();
};

// P times K gives the known term, and EField3 is that product with its sign changed, "0" for a
// zero product. BbsA writes the product first in the equation as a plain signed number ("7.5",
// "-6") and second as a sign, a space and the size ("+ 1.5", "- 12"). A zero second term takes the
// sign of P, so 3 × 0 gives "+ 0" and -2 × 0 gives "- 0", while a zero first term is just "0".
void GuideStepRulesTest::knownTerm_data() {
    QTest::addColumn<QString>("P");
    QTest::addColumn<QString>("K");
    QTest::addColumn<bool>("standsSecond");
    QTest::addColumn<QString>("BbsA");
    QTest::addColumn<QString>("EField3");
    QTest::newRow("3 × 2.5 first") << "3" << "2.5" << false << "7.5" << "-7.5";
    QTest::newRow("-1 × -1.5 second") << "-1" << "-1.5" << true << "+ 1.5" << "-1.5";
    QTest::newRow("-4 × 3 second") << "-4" << "3" << true << "- 12" << "12";
    QTest::newRow("-3 × 2 first keeps its minus") << "-3" << "2" << false << "-6" << "6";
    QTest::newRow("0 with a positive coefficient") << "3" << "0" << true << "+ 0" << "0";
    QTest::newRow("0 with a negative coefficient") << "-2" << "0" << true << "- 0" << "0";
    QTest::newRow("0 first") << "-2" << "0" << false << "0" << "0";
    // From 1000 in size up, a product with decimals is rounded to four: 999 × 1.33335 = 1332.01665
    // gives 1332.0167. Whole products such as 1000 and 1250 stay as they are, and 51 × 1.505 =
    // 76.755, below 1000, keeps all three decimals.
    QTest::newRow("exactly 1000") << "400" << "2.5" << false << "1000" << "-1000";
    QTest::newRow("whole above 1000") << "500" << "2.5" << false << "1250" << "-1250";
    QTest::newRow("above 1000 with decimals: four places") << "999" << "1.33335" << false << "1332.0167"
                                                           << "-1332.0167";
    QTest::newRow("below -1000 with decimals, second") << "-999" << "1.33335" << true << "- 1332.0167"
                                                       << "1332.0167";
    QTest::newRow("below 1000 keeps every decimal") << "51" << "1.505" << false << "76.755" << "-76.755";
    // The row expects the text "2.1" for 0.7 × 3, with no stray binary digits after it.
    QTest::newRow("binary noise: 0.7 × 3") << "0.7" << "3" << false << "2.1" << "-2.1";
}

void GuideStepRulesTest::knownTerm() {
    QFETCH(QString, P);
    QFETCH(QString, K);
    QFETCH(bool, standsSecond);
    QFETCH(QString, BbsA);
    QFETCH(QString, EField3);
    const guide::KnownTerm term = guide::knownTerm(n(P), n(K), standsSecond);
    QCOMPARE(term.BbsA, BbsA);
    QCOMPARE(term.EField3, n(EField3));
}

// rightHandSideText rounds to at most four decimals (12.34567 to 12.3457). SecondAns2 is EField4 /
// R written whole or with two decimals, halves away from zero, and it comes from the full EField4,
// not from the four-place text: 12.34567 / 4 = 3.0864175 gives 3.09, and 0.65 / 2 = 0.325 gives
// 0.33.
void GuideStepRulesTest::rightHandSideAndSecondAnswer_data() {
    QTest::addColumn<QString>("EField4");
    QTest::addColumn<QString>("R");
    QTest::addColumn<bool>("isFinalAnswer");
    QTest::addColumn<QString>("LongSecondAns1");
    QTest::addColumn<QString>("SecondAns2");
    QTest::newRow("12 / 4") << "12" << "4" << false << "12" << "3";
    QTest::newRow("12.5 / 5") << "12.5" << "5" << false << "12.5" << "2.50";
    QTest::newRow("10 / 4") << "10" << "4" << false << "10" << "2.50";
    QTest::newRow("2.3334 / 1 in full") << "2.3334" << "1" << true << "2.3334" << "2.33";
    QTest::newRow("0.245 / 1 in full") << "0.245" << "1" << true << "0.245" << "0.25";
    QTest::newRow("5 / 1") << "5" << "1" << true << "5" << "5";
    QTest::newRow("12.34567 to four places") << "12.34567" << "4" << false << "12.3457" << "3.09";
    QTest::newRow("-0.25 / -1") << "-0.25" << "-1" << false << "-0.25" << "0.25";
    QTest::newRow("0.65 / 2: a half exactly, not 0.32") << "0.65" << "2" << false << "0.65" << "0.33";
    QTest::newRow("22 / -4.4") << "22" << "-4.4" << false << "22" << "-5";
}

void GuideStepRulesTest::rightHandSideAndSecondAnswer() {
    QFETCH(QString, EField4);
    QFETCH(QString, R);
    QFETCH(bool, isFinalAnswer);
    QFETCH(QString, LongSecondAns1);
    QFETCH(QString, SecondAns2);
    QCOMPARE(guide::rightHandSideText(n(EField4), isFinalAnswer), LongSecondAns1);
    // R may be negative or a decimal: 22 / -4.4 = -5 gives "-5" with no decimals, and -0.25 / -1
    // gives "0.25".
    QCOMPARE(exact::expectedAnswer(n(EField4) / n(R)), SecondAns2);
}

// The expected moved term is the known term with its sign changed, and its plus depends on what
// was typed: for a positive term a typed "+6" leads to "6", which it matches, while a typed "6"
// leads to "+6", which it does not, so a positive moved term needs its plus. shownMovedTerm puts a
// space after the sign ("- 6", "+ 6"). Trailing zeros are accepted ("-1.50" for -1.5); a value
// that only rounds to the term is not.
void GuideStepRulesTest::movedTerm_data() {
    QTest::addColumn<QString>("BbsA");
    QTest::addColumn<QString>("EField3");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("right");
    QTest::newRow("6 moves as -6") << "6" << "-6" << "-6" << "-6" << "- 6" << true;
    QTest::newRow("-6 moves as +6") << "-6" << "6" << "+6" << "6" << "+ 6" << true;
    QTest::newRow("+6 expected, 6 typed") << "-6" << "6" << "6" << "+6" << "+ 6" << false;
    QTest::newRow("- 12 second moves as +12") << "- 12" << "12" << "+12" << "12" << "+ 12" << true;
    QTest::newRow("+ 1.5 second moves as -1.5") << "+ 1.5" << "-1.5" << "-1.5" << "-1.5" << "- 1.5" << true;
    QTest::newRow("-1.50 for -1.5") << "+ 1.5" << "-1.5" << "-1.50" << "-1.5" << "- 1.5" << true;
    QTest::newRow("-6.000000001 is not -6") << "6" << "-6" << "-6.000000001" << "-6" << "- 6" << false;
    QTest::newRow("+5.999999999 is not +6") << "-6" << "6" << "+5.999999999" << "6" << "+ 6" << false;
    QTest::newRow("nine decimals, all typed") << "0.123456789" << "-0.123456789" << "-0.123456789"
                                              << "-0.123456789" << "- 0.123456789" << true;
}

void GuideStepRulesTest::movedTerm() {
    QFETCH(QString, BbsA);
    QFETCH(QString, EField3);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(QString, shown);
    QFETCH(bool, right);
    // SEField is built from the typed text and then drives both the shown text and the verdict, so
    // all three checks rest on that one string.
    const QString SEField = guide::expectedMovedTerm(BbsA, n(EField3), typed);
    QCOMPARE(SEField, expected);
    QCOMPARE(guide::shownMovedTerm(SEField), shown);
    QCOMPARE(guide::isMovedTerm(typed, SEField), right);
}

// FourPlaces comes only with four decimals and a label that is not bare; four decimals under a
// bare label, or two decimals under any label, give TwoPlaces; one decimal or a whole number
// leaves the note Unchanged.
void GuideStepRulesTest::movedTermNote_data() {
    QTest::addColumn<bool>("bare");
    QTest::addColumn<QString>("LongSecondAns1");
    QTest::addColumn<int>("note");
    QTest::newRow("4 decimals, not bare") << false << "12.3456" << int(guide::Note::FourPlaces);
    QTest::newRow("4 decimals, bare") << true << "12.3456" << int(guide::Note::TwoPlaces);
    QTest::newRow("2 decimals, not bare") << false << "12.25" << int(guide::Note::TwoPlaces);
    QTest::newRow("2 decimals, bare") << true << "12.25" << int(guide::Note::TwoPlaces);
    QTest::newRow("1 decimal") << false << "12.5" << int(guide::Note::Unchanged);
    QTest::newRow("whole") << true << "12" << int(guide::Note::Unchanged);
}

void GuideStepRulesTest::movedTermNote() {
    QFETCH(bool, bare);
    QFETCH(QString, LongSecondAns1);
    QFETCH(int, note);
    QCOMPARE(int(guide::movedTermNote(bare, LongSecondAns1)), note);
}

// The right-hand-side row: the pupil's entry against the working values, in
// the elimination guide's rules and in the substitution guide's.
void GuideStepRulesTest::rightHandSideVerdict_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("bare");
    QTest::addColumn<QString>("LongSecondAns1");
    QTest::addColumn<QString>("SecondAns2");
    QTest::addColumn<QString>("EField3");
    QTest::addColumn<QString>("FirstAns1");
    QTest::addColumn<bool>("zeroFirst");
    QTest::addColumn<bool>("plainRetry");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("SecondExact");  // the exact answer where it is not SecondAns2
    // Whether a first unknown of 0 lets the final answer count under a coefficient.
    const bool byValue = true, never = false;
    // The verdict column holds ints, so v casts each RightHandSide value, and the test casts the
    // result the same way before comparing.
    const auto v = [](RightHandSide r) { return int(r); };
    // Label 4y =: right-hand side 12, second unknown 3.
    QTest::newRow("12") << "12" << false << "12" << "3" << "-6" << "2" << byValue << false << v(RightHandSide::Right)
                        << "";
    // With a label that is not bare the right-hand side is judged by value, so the zeros of
    // "12.000" do not count; under a bare label a third decimal gives TooManyDecimals, as "bare
    // 2.330" shows.
    QTest::newRow("12.000: decimals not counted") << "12.000" << false << "12" << "3" << "-6" << "2" << byValue
                                                  << false << v(RightHandSide::Right) << "";
    // Typing the second unknown 3 while the label still shows 4y = does not count as the final
    // answer: it is WrongAddUp.
    QTest::newRow("3 is the final answer, not the right-hand side")
        << "3" << false << "12" << "3" << "-6" << "2" << byValue << false << v(RightHandSide::WrongAddUp) << "";
    QTest::newRow("empty") << "" << false << "12" << "3" << "-6" << "2" << byValue << false
                           << v(RightHandSide::NoAnswer) << "";
    QTest::newRow("lone minus is no answer") << "-" << false << "12" << "3" << "-6" << "2" << byValue << false
                                             << v(RightHandSide::NoAnswer) << "";
    // Four decimals expected.
    QTest::newRow("6.00010") << "6.00010" << false << "6.0001" << "1.5" << "-6" << "2" << byValue << false
                             << v(RightHandSide::Right) << "";
    // An entry off the four-place right-hand side only in its fifth decimal gives WrongFourPlaces,
    // while one further off, 6.00 for 6.0001, gives WrongAddUp.
    QTest::newRow("6.00012: four places") << "6.00012" << false << "6.0001" << "1.5" << "-6" << "2" << byValue
                                          << false << v(RightHandSide::WrongFourPlaces) << "";
    QTest::newRow("6.00: add up") << "6.00" << false << "6.0001" << "1.5" << "-6" << "2" << byValue << false
                                  << v(RightHandSide::WrongAddUp) << "";
    // Bare label y =: the final answer.
    QTest::newRow("bare 2.33") << "2.33" << true << "2.3334" << "2.33" << "-2.6666" << "1.33" << byValue << false
                               << v(RightHandSide::FinalAnswer) << "";
    QTest::newRow("bare 2.330") << "2.330" << true << "2.3334" << "2.33" << "-2.6666" << "1.33" << byValue << false
                                << v(RightHandSide::TooManyDecimals) << "";
    // Under a bare label the four-place value itself is wrong, since the two-place answer is
    // wanted: WrongTwoPlaces. A whole answer may take two zeros ("5.00") but not three.
    QTest::newRow("bare 2.3334: two places") << "2.3334" << true << "2.3334" << "2.33" << "-2.6666" << "1.33"
                                             << byValue << false << v(RightHandSide::WrongTwoPlaces) << "";
    QTest::newRow("bare whole 5.00") << "5.00" << true << "5" << "5" << "-3" << "1" << byValue << false
                                     << v(RightHandSide::FinalAnswer) << "";
    QTest::newRow("bare whole 5.000") << "5.000" << true << "5" << "5" << "-3" << "1" << byValue << false
                                      << v(RightHandSide::TooManyDecimals) << "";
    QTest::newRow("bare whole 6: add up") << "6" << true << "5" << "5" << "-3" << "1" << byValue << false
                                          << v(RightHandSide::WrongAddUp) << "";
    // Nothing moved: the first unknown was 0 and the label still shows 4y =.
    QTest::newRow("first 0: 2.500 finishes") << "2.500" << false << "10" << "2.50" << "0" << "0" << byValue << false
                                             << v(RightHandSide::FinalAnswer) << "";
    QTest::newRow("first 0: 10 is the right-hand side") << "10" << false << "10" << "2.50" << "0" << "0" << byValue
                                                        << false << v(RightHandSide::Right) << "";
    QTest::newRow("first 0.00 read as a number") << "2.5" << false << "10" << "2.50" << "0" << "0.00" << byValue
                                                 << false << v(RightHandSide::FinalAnswer) << "";
    QTest::newRow("no zero test") << "2.5" << false << "10" << "2.50" << "0" << "0" << never << false
                                  << v(RightHandSide::WrongAddUp) << "";
    QTest::newRow("plain retry") << "7" << true << "5" << "5" << "0" << "0" << never << true
                                 << v(RightHandSide::WrongTryAgain) << "";
    // The final answer counts as the working gives it and as exact
    // arithmetic does: 3y = 1, x + 999y = 0 puts y = 0.3333 in and gives
    // x = -332.9667, so -332.97, where x is exactly -333.
    QTest::newRow("bare: the exact -333") << "-333" << true << "-332.9667" << "-332.97" << "332.9667" << "0.33"
                                          << byValue << false << v(RightHandSide::FinalAnswer) << "-333";
    QTest::newRow("bare: the working's -332.97") << "-332.97" << true << "-332.9667" << "-332.97" << "332.9667"
                                                 << "0.33" << byValue << false << v(RightHandSide::FinalAnswer)
                                                 << "-333";
    QTest::newRow("bare: -333.000") << "-333.000" << true << "-332.9667" << "-332.97" << "332.9667" << "0.33"
                                    << byValue << false << v(RightHandSide::TooManyDecimals) << "-333";
    QTest::newRow("bare: -332.96") << "-332.96" << true << "-332.9667" << "-332.97" << "332.9667" << "0.33"
                                   << byValue << false << v(RightHandSide::WrongTwoPlaces) << "-333";
    // Here SecondExact differs from SecondAns2, and a typed 2.5 matches the exact 2.50 rather than
    // the working's 2.49, yet it is FinalAnswer: either value counts once the final answer may be
    // given.
    QTest::newRow("first 0: the exact 2.50") << "2.5" << false << "10" << "2.49" << "0" << "0" << byValue << false
                                             << v(RightHandSide::FinalAnswer) << "2.50";
    // Every value is judged exactly: one that rounds to the answer or to the
    // right-hand side is neither.
    QTest::newRow("12.000000001 is not 12") << "12.000000001" << false << "12" << "3" << "-6" << "2" << byValue
                                            << false << v(RightHandSide::WrongAddUp) << "";
    QTest::newRow("bare 2.33000000001 is not 2.33") << "2.33000000001" << true << "2.3334" << "2.33" << "-2.6666"
                                                    << "1.33" << byValue << false
                                                    << v(RightHandSide::WrongTwoPlaces) << "";
    QTest::newRow("first 0: 2.499999999 is not 2.50") << "2.499999999" << false << "10" << "2.50" << "0" << "0"
                                                      << byValue << false << v(RightHandSide::WrongAddUp) << "";
    QTest::newRow("first 0: 2.500000001 is not 2.50") << "2.500000001" << false << "10" << "2.50" << "0" << "0"
                                                      << byValue << false << v(RightHandSide::WrongAddUp) << "";
    // The same exact answer typed while EField3 is -6, so a term is still to be moved, is
    // WrongAddUp.
    QTest::newRow("not bare: the exact answer too soon") << "2.5" << false << "10" << "2.49" << "-6" << "1"
                                                         << byValue << false << v(RightHandSide::WrongAddUp)
                                                         << "2.50";
}

void GuideStepRulesTest::rightHandSideVerdict() {
    QFETCH(QString, typed);
    QFETCH(bool, bare);
    QFETCH(QString, LongSecondAns1);
    QFETCH(QString, SecondAns2);
    QFETCH(QString, EField3);
    QFETCH(QString, FirstAns1);
    QFETCH(bool, zeroFirst);
    QFETCH(bool, plainRetry);
    QFETCH(int, verdict);
    QFETCH(QString, SecondExact);
    guide::WorkingValues work;
    work.LongSecondAns1 = LongSecondAns1;
    work.SecondAns2 = SecondAns2;
    // An empty SecondExact means the exact answer equals SecondAns2, so most rows have only one
    // answer to match.
    work.SecondExact = SecondExact.isEmpty() ? SecondAns2 : SecondExact;
    work.EField3 = n(EField3);
    work.FirstAns1 = FirstAns1;
    // Only the two flags are set; every other field of the rules keeps the value it is constructed
    // with.
    guide::RightHandSideRules rules;
    rules.finalAnswerWhenFirstIsZero = zeroFirst;
    rules.plainRetry = plainRetry;
    QCOMPARE(int(guide::judgeRightHandSide(typed, bare, work, rules)), verdict);
}

// divisorOf reads the coefficient in front of the letter, ignoring a space after the sign ("- 4y
// =" gives -4) and taking a lone sign as 1 ("- y =" and "-x =" give -1). In these rows the note is
// Empty where the right-hand side over the divisor is whole (12 / 4 = 3, 3 / 1.5 = 2) and
// TwoPlaces where it is not (10 / 4 = 2.5, 7 / 3).
void GuideStepRulesTest::divisorAndNote_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("LongSecondAns1");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<int>("note");
    const int two = int(guide::Note::TwoPlaces), none = int(guide::Note::Empty);
    QTest::newRow("4y = 12") << "4y =" << "12" << "4" << none;
    QTest::newRow("4y = 10") << "4y =" << "10" << "4" << two;
    QTest::newRow("- 4y = 10") << "- 4y =" << "10" << "-4" << two;
    QTest::newRow("-4x = 8") << "-4x =" << "8" << "-4" << none;
    QTest::newRow("1.5y = 3") << "1.5y =" << "3" << "1.5" << none;
    QTest::newRow("- y = 5") << "- y =" << "5" << "-1" << none;
    QTest::newRow("-x = -0.25") << "-x =" << "-0.25" << "-1" << two;
    QTest::newRow("3y = 7") << "3y =" << "7" << "3" << two;
}

void GuideStepRulesTest::divisorAndNote() {
    QFETCH(QString, label);
    QFETCH(QString, LongSecondAns1);
    QFETCH(QString, divisor);
    QFETCH(int, note);
    // The letter names are passed in, so one rule reads labels in x and in y alike.
    const Number d = guide::divisorOf(label, QStringLiteral("x"), QStringLiteral("y"));
    QCOMPARE(d, n(divisor));
    QCOMPARE(int(guide::rightHandSideNote(LongSecondAns1, d)), note);
}

// The second unknown, or the first given again to two decimals: `working`
// is the value the guide's own working gives, `exact` the exact answer.
void GuideStepRulesTest::twoPlaceAnswerVerdict_data() {
    // An answer is Right when its value equals the working's or the exact value and it has at most
    // two decimals. A third decimal gives TooManyDecimals only when the value matches ("3.000",
    // "1.500"); a value matching neither is Wrong however many decimals it has ("1.6667", "3.5").
    // An entry with no digit is NoAnswer.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("working");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<int>("verdict");
    using S = guide::TwoPlaceAnswer;
    QTest::newRow("3") << "3" << "3" << "3" << int(S::Right);
    QTest::newRow("3.00") << "3.00" << "3" << "3" << int(S::Right);
    QTest::newRow("3.000") << "3.000" << "3" << "3" << int(S::TooManyDecimals);
    QTest::newRow("3.5") << "3.5" << "3" << "3" << int(S::Wrong);
    QTest::newRow("2.5 for 2.50") << "2.5" << "2.50" << "2.50" << int(S::Right);
    QTest::newRow("2.500") << "2.500" << "2.50" << "2.50" << int(S::TooManyDecimals);
    QTest::newRow("1.6667 for 1.67") << "1.6667" << "1.67" << "1.67" << int(S::Wrong);
    QTest::newRow("empty") << "" << "3" << "3" << int(S::NoAnswer);
    // A lone separator is no answer even where the expected value is 0.
    QTest::newRow("lone separator") << "." << "0" << "0" << int(S::NoAnswer);
    // 152/101: the working's 1.505 gives 1.51, the quotient itself 1.50.
    QTest::newRow("1.51 by the working") << "1.51" << "1.51" << "1.50" << int(S::Right);
    QTest::newRow("1.50 exactly") << "1.50" << "1.51" << "1.50" << int(S::Right);
    QTest::newRow("1.5 exactly") << "1.5" << "1.51" << "1.50" << int(S::Right);
    QTest::newRow("1.500 too many") << "1.500" << "1.51" << "1.50" << int(S::TooManyDecimals);
    QTest::newRow("1.52 neither") << "1.52" << "1.51" << "1.50" << int(S::Wrong);
    // 1.505 is the working's four-place value, not a two-place answer, and equals neither 1.51 nor
    // 1.50, so it is Wrong rather than TooManyDecimals.
    QTest::newRow("1.505, the working's value") << "1.505" << "1.51" << "1.50" << int(S::Wrong);
    // x = -333, where the working gives -332.97.
    QTest::newRow("-333 exactly") << "-333" << "-332.97" << "-333" << int(S::Right);
    QTest::newRow("-333.00") << "-333.00" << "-332.97" << "-333" << int(S::Right);
    QTest::newRow("-332.97 by the working") << "-332.97" << "-332.97" << "-333" << int(S::Right);
    QTest::newRow("333 without its sign") << "333" << "-332.97" << "-333" << int(S::Wrong);
    // Beyond the 15 digits a double holds, the value still decides.
    QTest::newRow("3.0000000000000001 is not 3") << "3.0000000000000001" << "3" << "3" << int(S::Wrong);
}

void GuideStepRulesTest::twoPlaceAnswerVerdict() {
    QFETCH(QString, typed);
    QFETCH(QString, working);
    QFETCH(QString, exact);
    QFETCH(int, verdict);
    QCOMPARE(int(guide::judgeTwoPlaceAnswer(typed, working, exact)), verdict);
}

QTEST_MAIN(GuideStepRulesTest)
#include "tst_guide_step_rules.moc"
