// The first two steps of the elimination guide as a pupil works them: the
// factors with the multiplied rows, labels and the choice of adding or
// subtracting (and the factors refused), then the combined equation judged
// as text, with its red marks, placeholders and messages.
#include "guide/Guide1.h"
#include "guide/guidepupil.h"
#include "base/seams.h"
#include "presentation/TextColours.h"
#include "state/Module1.h"
#include "support/testing.h"

#include <QTest>

using namespace guidepupil;

namespace {

// Compared against a field's own TextColor, unlike the AdviceText checks, which use the kAdvice
// and kError advice colours; black is how a keyed or right entry is shown.
const QColor kBlack(0, 0, 0), kRed = textcolours::guide::kWrongEntry;  // an entry, and a wrong one

using testing::beeps;

// Reads the six row labels in screen order: x term, y term, then "y = constant" for equation (1),
// then the same three for equation (2). A refused press leaves all six empty, which the none list
// in factors_data expects.
QStringList rows(Guide1& g) {
    QStringList texts;
    for (const char* name : {"EqaText1", "EqbText1", "EqcText1", "EqaText2", "EqbText2", "EqcText2"})
        texts << g.label(name).Text();
    return texts;
}

// Returns an empty name when no widget has focus, so a QCOMPARE against the expected field name
// fails cleanly rather than crashing.
QString focusName(Guide1& g) { return g.focusWidget() ? g.focusWidget()->objectName() : QString(); }

// Each pair lists the x coefficient, the y coefficient and the constant of (1), then the same for
// (2). Worked through: 2 × (1) gives 4x + 6y = 24, and subtracting (2) leaves 11y = 22.
const QStringList kSum = {"2", "3", "12", "4", "-5", "2"};  // 2x + 3y = 12, 4x - 5y = 2
// Marker values for the note column, not texts on screen: kOpening means DecimalText still holds
// what it showed when the guide opened; kExplained stands for the explanation text built in
// factors().
const QString kOpening = QStringLiteral("opening");
const QString kExplained = QStringLiteral("explained");

}  // namespace

class Guide1StepsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function and every data row, so each case starts from
    // fresh state. factors() calls freshStart again with its own separator.
    void init() {
        testing::freshStart();
        practice::setSeconds(3600);
    }

    void factors_data();
    void factors();
    void aPressAfterARefusalMayStillSucceed();
    void combinedEquation_data();
    void combinedEquation();
    void rightCombinedEquationOpensTheFirstUnknown();
    void noteWhenTheFirstUnknownHasMoreThanTwoDecimals();
    void placeholdersStayUntilTyped();
};

// Worked rows: with factor 2, (1) becomes 4x + 6y = 24; its x coefficient equals the 4 in (2) with
// the same sign, so the caption is Subtract and y is left. With -2, -4x against 4x has opposite
// signs, so the caption is Add. A factor of 1 or a blank factor writes no "x …" part into the
// label.
void Guide1StepsTest::factors_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("pair");
    QTest::addColumn<QString>("factor1");
    QTest::addColumn<QString>("factor2");
    QTest::addColumn<QStringList>("rowTexts");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("caption");  // empty: step 2 not opened
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("red");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("guideUse");
    QTest::addColumn<QString>("note");  // DecimalText: kOpening, kExplained or its text

    // Labels as they stand before any factor is accepted; they stay like this after a refusal or a
    // "neither" press.
    const QStringList unlabelled{"Eq (1) x", "Eq (2) x"};
    const QStringList none{"", "", "", "", "", ""};
    const QString error = QStringLiteral("Error in entry. Please change it.");
    const QString neither = QStringLiteral("There is an error because neither x nor y can be eliminated.");
    const QString subtract = QStringLiteral("Yes! That's it! Now subtract one equation from the other.");
    const QString add = QStringLiteral("Good. Next add the two equations, column by column.");

    // Blank factors leave the rows as keyed, and no coefficients match. The press still counts in
    // GuideUse, but beeps, shows the red message, returns focus to EditField1 and replaces
    // DecimalText with the explanation.
    QTest::newRow("blank factors: neither")
        << "." << kSum << "" << "" << QStringList{"2x", "+ 3", "y = 12", "4x", "- 5", "y = 2"} << unlabelled << ""
        << neither << true << "EditField1" << 1 << kExplained;
    QTest::newRow("2: subtract") << "." << kSum << "2" << "" << QStringList{"4x", "+ 6", "y = 24", "4x", "- 5", "y = 2"}
                                 << QStringList{"Eq (1) x 2,", "Eq (2),"} << "Subtract" << subtract << false
                                 << "EditFieldy" << 1 << "";
    QTest::newRow("-2: add") << "." << kSum << "-2" << "" << QStringList{"-4x", "- 6", "y = -24", "4x", "- 5", "y = 2"}
                             << QStringList{"Eq (1) x (-2),", "Eq (2),"} << "Add" << add << false << "EditFieldy" << 1
                             << "";
    // With both factors 1, the y coefficients 1 and -1 are opposite, so the equations are added
    // and y goes. The focus goes to EditFieldx, and a coefficient of 1 is written as a bare sign:
    // "+ " and "- ".
    QTest::newRow("factors of 1 and coefficients of 1")
        << "." << QStringList{"1", "1", "5", "1", "-1", "1"} << "1" << "1"
        << QStringList{"x", "+ ", "y = 5", "x", "- ", "y = 1"} << QStringList{"Eq (1),", "Eq (2),"} << "Add" << add
        << false << "EditFieldx" << 1 << "";
    QTest::newRow("-1 writes bare minus signs")
        << "." << QStringList{"1", "1", "5", "1", "-1", "1"} << "-1" << ""
        << QStringList{"-x", "- ", "y = -5", "x", "- ", "y = 1"} << QStringList{"Eq (1) x (-1),", "Eq (2),"} << "Add"
        << add << false << "EditFieldy" << 1 << "";
    // Here x can be removed by adding (2 and -2), and y by subtracting (3 and 3). Adding is
    // chosen, x goes, and focus lands on EditFieldy.
    QTest::newRow("adding wins over subtracting")
        << "." << QStringList{"2", "3", "12", "-2", "3", "0"} << "" << ""
        << QStringList{"2x", "+ 3", "y = 12", "-2x", "+ 3", "y = 0"} << QStringList{"Eq (1),", "Eq (2),"} << "Add"
        << add << false << "EditFieldy" << 1 << "";
    // 1.5 × (2, 3, 12) gives 3x + 4.5y = 18, matching the 3x of (2) with the same sign, so the
    // caption is Subtract.
    QTest::newRow("decimal factor") << "." << QStringList{"2", "3", "12", "3", "2", "13"} << "1.5" << ""
                                    << QStringList{"3x", "+ 4.5", "y = 18", "3x", "+ 2", "y = 13"}
                                    << QStringList{"Eq (1) x 1.5,", "Eq (2),"} << "Subtract" << subtract << false
                                    << "EditFieldy" << 1 << "";
    // With ',' as the separator, 1,5 × (1) gives 3x + 4,5y = 18, and -1 × (2) gives -3x - 2y =
    // -13. The x terms are opposite, so the caption is Add; written results keep the comma.
    QTest::newRow("decimal comma") << "," << QStringList{"2", "3", "12", "3", "2", "13"} << "1,5" << "-1"
                                   << QStringList{"3x", "+ 4,5", "y = 18", "-3x", "- 2", "y = -13"}
                                   << QStringList{"Eq (1) x 1,5,", "Eq (2) x (-1),"} << "Add" << add << false
                                   << "EditFieldy" << 1 << "";
    // A factor of 0 would wipe out its equation: refused like a lone sign.
    QTest::newRow("both factors 0 refused") << "." << kSum << "0" << "0" << none << unlabelled << "" << error << true
                                            << "EditField1" << 0 << kOpening;
    // A good first factor does not save the press: focus goes to the refused field, and nothing is
    // written or counted.
    QTest::newRow("second factor 0 refused") << "." << kSum << "2" << "0" << none << unlabelled << "" << error << true
                                             << "EditField2" << 0 << kOpening;
    QTest::newRow("0.0 refused") << "." << kSum << "" << "0.0" << none << unlabelled << "" << error << true
                                 << "EditField2" << 0 << kOpening;
    QTest::newRow("a lone separator is 0") << "." << kSum << "." << "" << none << unlabelled << "" << error << true
                                           << "EditField1" << 0 << kOpening;
    // When both fields are refused, focus goes to EditField1.
    QTest::newRow("lone signs: the first field first")
        << "." << kSum << "+" << "-" << none << unlabelled << "" << error << true << "EditField1" << 0 << kOpening;
    QTest::newRow("lone minus in the second") << "." << kSum << "2" << "-" << none << unlabelled << "" << error << true
                                              << "EditField2" << 0 << kOpening;
}

// The separator must be set before openOn, so that the factors and the written rows use it.
void Guide1StepsTest::factors() {
    QFETCH(QString, separator);
    QFETCH(QStringList, pair);
    QFETCH(QString, factor1);
    QFETCH(QString, factor2);
    QFETCH(QStringList, rowTexts);
    QFETCH(QStringList, labels);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    QFETCH(bool, red);
    QFETCH(QString, focus);
    QFETCH(int, guideUse);
    QFETCH(QString, note);
    testing::freshStart(separator);
    Guide1& g = openOn(pair);
    // Read before the factors are keyed, so that kOpening rows can check that a refused press left
    // DecimalText untouched.
    const QString opening = g.label("DecimalText").Text();
    keyInFactors(g, factor1, factor2);

    QCOMPARE(rows(g), rowTexts);
    // The line under the rows is drawn only when the rows were written; the third text is empty
    // exactly on refused rows.
    QCOMPARE(g.get<platform::Line>("Line1").Visible(), !rowTexts.at(2).isEmpty());
    QCOMPARE(g.label("StaticText2").Text(), labels.at(0));
    QCOMPARE(g.label("StaticText4").Text(), labels.at(1));
    QCOMPARE(advice(g), message);
    QCOMPARE(g.label("AdviceText").TextColor(), red ? textcolours::guide::kError : textcolours::guide::kAdvice);
    // One beep for each refused or "neither" press, none for an accepted one.
    QCOMPARE(beeps(), red ? 1 : 0);
    QCOMPARE(focusName(g), focus);
    QCOMPARE(Module1::GuideUse, guideUse);
    const QString explained = QStringLiteral(
        "Please enter the factor(s) that will make either both the coefficients of x numerically equal or both the "
        "coefficients of y numerically equal. (It is better for the equal coefficients to have opposite signs.)");
    // Resolves the note marker: kOpening is the saved text, kExplained is the long explanation,
    // and anything else is the literal expected text.
    QCOMPARE(g.label("DecimalText").Text(), note == kOpening ? opening : note == kExplained ? explained : note);

    // An accepted press swaps PushButton2 for PushButton3 and makes EditField1 read-only and
    // hidden. It shows the constant field and the equals label.
    const bool opened = !caption.isEmpty();
    QCOMPARE(g.button("PushButton3").Visible(), opened);
    QCOMPARE(g.button("PushButton2").Visible(), !opened);
    QCOMPARE(g.field("EditField1").Visible(), !opened);
    QCOMPARE(g.field("EditField1").ReadOnly(), opened);
    QCOMPARE(g.field("EditFieldc").Visible(), opened);
    QCOMPARE(g.label("EqualText").Visible(), opened);
    if (opened) {
        QCOMPARE(g.button("PushButton3").Caption(), caption);
        QVERIFY(g.field(focus).Visible());
        // The focused field is the unknown that is left: its label shows, the other unknown's
        // field stays hidden, and DecimalText2 is empty.
        QCOMPARE(g.label(focus == u"EditFieldy" ? "StaticTexty" : "StaticTextx").Visible(), true);
        QCOMPARE(g.field(focus == u"EditFieldy" ? "EditFieldx" : "EditFieldy").Visible(), false);
        QVERIFY(g.label("DecimalText2").Text().isEmpty());
    }
}

// The first press with blank factors is the "neither" case and fills DecimalText. Keying 2 and
// pressing again opens step 2 and clears the note. The beep count stays at 1, from the first press
// only.
void Guide1StepsTest::aPressAfterARefusalMayStillSucceed() {
    Guide1& g = openOn(kSum);
    keyInFactors(g, "", "");
    QVERIFY(!g.label("DecimalText").Text().isEmpty());
    keyInFactors(g, "2", "");
    QCOMPARE(g.button("PushButton3").Caption(), QStringLiteral("Subtract"));
    QVERIFY(g.label("DecimalText").Text().isEmpty());
    QCOMPARE(rows(g), (QStringList{"4x", "+ 6", "y = 24", "4x", "- 5", "y = 2"}));
    QCOMPARE(beeps(), 1);
}

// Each row: the sum and its factors, then the pupil's coefficient and
// constant of the combined equation; what the step then shows.
void Guide1StepsTest::combinedEquation_data() {
    QTest::addColumn<QStringList>("pair");
    QTest::addColumn<QString>("factor1");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<QString>("constant");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("coefficientShown");
    QTest::addColumn<QString>("constantShown");
    QTest::addColumn<QString>("red");  // "coefficient", "constant", "both" or ""
    QTest::addColumn<bool>("right");

    const QString inRed = QStringLiteral("Sorry, the wrong answer is in red.");
    const QString bothWrong = QStringLiteral("Oh no! Both answers are wrong.");
    const QString missing = QStringLiteral("Please key in the missing answer.");
    const QString noAnswers = QStringLiteral("No answers? Please key in your answers.");
    const QString divide11 = QStringLiteral("Excellent! Divide each side by 11 to get the value of y.");

    // After subtracting 2 × (1) and (2): 11y = 22, or -11y = -22.
    QTest::newRow("first order") << kSum << "2" << "11" << "22" << divide11 << "11" << "22" << "" << true;
    // The divisor named in the message is the coefficient as the pupil keyed it.
    QTest::newRow("second order") << kSum << "2" << "-11" << "-22"
                                  << "Excellent! Divide each side by -11 to get the value of y." << "-11" << "-22" << ""
                                  << true;
    QTest::newRow("orders mixed: the constant is wrong") << kSum << "2" << "11" << "-22" << inRed << "11" << "-22"
                                                         << "constant" << false;
    QTest::newRow("coefficient wrong") << kSum << "2" << "12" << "22" << inRed << "12" << "22" << "coefficient"
                                       << false;
    QTest::newRow("both wrong") << kSum << "2" << "1" << "2" << bothWrong << "1" << "2" << "both" << false;
    // Answers are judged by value, not by text: "11.0" and "022" pass and are shown exactly as
    // typed.
    QTest::newRow("written otherwise: 11.0 and 022") << kSum << "2" << "11.0" << "022" << divide11 << "11.0" << "022"
                                                     << "" << true;
    // The tolerance lies between these two rows: a difference of 1e-7 passes, 1e-6 does not.
    QTest::newRow("off only in the seventh decimal") << kSum << "2" << "11.0000001" << "22" << divide11
                                                     << "11.0000001" << "22" << "" << true;
    QTest::newRow("off in the sixth decimal") << kSum << "2" << "11.000001" << "22" << inRed << "11.000001" << "22"
                                              << "coefficient" << false;
    // An empty field shows the "?" placeholder and is marked red; the message depends on how many
    // answers are missing.
    QTest::newRow("empty coefficient") << kSum << "2" << "" << "22" << missing << "?" << "22" << "coefficient" << false;
    QTest::newRow("both empty") << kSum << "2" << "" << "" << noAnswers << "?" << "?" << "both" << false;
    // An entry without a digit is no answer, never 0.
    QTest::newRow("a lone minus is no answer") << kSum << "2" << "-" << "22" << missing << "?" << "22" << "coefficient"
                                               << false;
    QTest::newRow("a lone separator is no answer") << kSum << "2" << "11" << "." << missing << "11" << "?" << "constant"
                                                   << false;
    // After adding only the first order is right.
    QTest::newRow("added: first order") << kSum << "-2" << "-11" << "-22"
                                        << "Excellent! Divide each side by -11 to get the value of y." << "-11" << "-22"
                                        << "" << true;
    // -2 × (1) + (2) gives -11y = -22. Adding has one order only, so 11 and 22 are both wrong.
    QTest::newRow("added: no second order") << kSum << "-2" << "11" << "22" << bothWrong << "11" << "22" << "both"
                                            << false;
    // The coefficient left is 1.
    QTest::newRow("subtracted: -1 keyed") << QStringList{"2", "1", "7", "3", "1", "9"} << "" << "-1" << "-2"
                                          << "Excellent! Key in the value of x." << "-1" << "-2" << "" << true;
    QTest::newRow("subtracted: 1 keyed") << QStringList{"2", "1", "7", "3", "1", "9"} << "" << "1" << "2"
                                         << "Excellent! Key in the value of x." << "1" << "2" << "" << true;
    // 2x + y = 7 plus -3x - y = -9 gives -x = -2, the only order. The message asks for a division
    // by -1.
    QTest::newRow("added: -1 is divided by") << QStringList{"2", "1", "7", "-3", "-1", "-9"} << "" << "-1" << "-2"
                                             << "Excellent! Divide each side by -1 to get the value of x." << "-1"
                                             << "-2" << "" << true;
    QTest::newRow("added: 1") << QStringList{"3", "2", "8", "-2", "-2", "-6"} << "" << "1" << "2"
                              << "Excellent! Key in the value of x." << "1" << "2" << "" << true;
    // A constant of 0 must be keyed: an empty or digitless field is no answer.
    QTest::newRow("constant 0 keyed") << QStringList{"2", "3", "6", "4", "-5", "12"} << "2" << "11" << "0" << divide11
                                      << "11" << "0" << "" << true;
    QTest::newRow("constant 0 left empty") << QStringList{"2", "3", "6", "4", "-5", "12"} << "2" << "11" << ""
                                           << missing << "11" << "?" << "constant" << false;
    QTest::newRow("constant 0 as a lone minus") << QStringList{"2", "3", "6", "4", "-5", "12"} << "2" << "11" << "-"
                                                << missing << "11" << "?" << "constant" << false;
}

// openOn has no unknown names here, so the messages speak of x and y.
void Guide1StepsTest::combinedEquation() {
    QFETCH(QStringList, pair);
    QFETCH(QString, factor1);
    QFETCH(QString, coefficient);
    QFETCH(QString, constant);
    QFETCH(QString, message);
    QFETCH(QString, coefficientShown);
    QFETCH(QString, constantShown);
    QFETCH(QString, red);
    QFETCH(bool, right);
    Guide1& g = openOn(pair);
    keyInFactors(g, factor1, "");
    // The field left visible after the factors names the unknown that is left. The other one, the
    // eliminated unknown, must stay empty and hidden.
    const char* coefficientName = g.field("EditFieldy").Visible() ? "EditFieldy" : "EditFieldx";
    const char* hiddenName = g.field("EditFieldy").Visible() ? "EditFieldx" : "EditFieldy";
    combined(g, coefficient, constant);

    QCOMPARE(advice(g), message);
    QCOMPARE(g.label("AdviceText").TextColor(), right ? textcolours::guide::kAdvice : textcolours::guide::kError);
    QCOMPARE(g.field(coefficientName).Text(), coefficientShown);
    QCOMPARE(g.field("EditFieldc").Text(), constantShown);
    const bool coefficientRed = red == u"coefficient" || red == u"both";
    const bool constantRed = red == u"constant" || red == u"both";
    QCOMPARE(g.field(coefficientName).TextColor(), coefficientRed ? kRed : kBlack);
    QCOMPARE(g.field("EditFieldc").TextColor(), constantRed ? kRed : kBlack);
    // The field of the eliminated unknown takes no part.
    QVERIFY(g.field(hiddenName).Text().isEmpty() && !g.field(hiddenName).Visible());
    // A right answer swaps PushButton3 for PushButton4, shows the answer field, locks both entries
    // and moves focus to Ans1EditField. On a wrong answer, focus goes to EditFieldc only when the
    // constant alone is red; otherwise it goes to the coefficient field.
    QCOMPARE(g.button("PushButton3").Visible(), !right);
    QCOMPARE(g.button("PushButton4").Visible(), right);
    QCOMPARE(g.field("Ans1EditField").Visible(), right);
    QCOMPARE(g.field(coefficientName).ReadOnly(), right);
    QCOMPARE(g.field("EditFieldc").ReadOnly(), right);
    const QString focus = right ? QStringLiteral("Ans1EditField")
                          : red == u"constant" ? QStringLiteral("EditFieldc")
                                               : QString::fromLatin1(coefficientName);
    QCOMPARE(focusName(g), focus);
    // Wrong answers in this step never beep, unlike refused factors.
    QCOMPARE(beeps(), 0);
}

// The unknowns are named "a" and "b". The eliminated second unknown appears in the message and in
// both answer labels; the approximate label stays hidden.
void Guide1StepsTest::rightCombinedEquationOpensTheFirstUnknown() {
    Guide1& g = openOn({"2", "3", "12", "4", "-5", "2"}, "a", "b");
    keyInFactors(g, "2", "");
    combined(g, "11", "22");
    QCOMPARE(advice(g), QStringLiteral("Excellent! Divide each side by 11 to get the value of b."));
    QCOMPARE(g.label("Ans1StaticText").Text(), QStringLiteral("b ="));
    QCOMPARE(g.label("Ans1StaticText2").Text(), QStringLiteral("b \u2248"));
    QVERIFY(!g.label("Ans1StaticText2").Visible());
    QVERIFY(g.label("DecimalText").Text().isEmpty());  // 22 / 11 has no decimals
    // The step is closed for good: neither Return nor a click judges again.
    QVERIFY(!g.button("PushButton3").Visible());
}

void Guide1StepsTest::noteWhenTheFirstUnknownHasMoreThanTwoDecimals() {
    // The y coefficients 1 and -1 are opposite, so blank factors add the equations: 101x = 152.
    // 152 / 101 has more than two decimals, so DecimalText shows kFourPlaces.
    Guide1& g = openOn({"51", "1", "77", "50", "-1", "75"});  // added: 101x = 152
    keyInFactors(g, "", "");
    QCOMPARE(g.button("PushButton3").Caption(), QStringLiteral("Add"));
    combined(g, "101", "152");
    QCOMPARE(advice(g), QStringLiteral("Excellent! Divide each side by 101 to get the value of x."));
    QCOMPARE(g.label("DecimalText").Text(), kFourPlaces);
}

// Empty answers put "?" into both fields; the second press judges the placeholders as no answers,
// and they stay in place.
void Guide1StepsTest::placeholdersStayUntilTyped() {
    Guide1& g = openOn(kSum);
    keyInFactors(g, "2", "");
    combined(g, "", "");
    click(g, "PushButton3");  // pressed again: the placeholders are judged and stay
    QCOMPARE(g.field("EditFieldy").Text(), QStringLiteral("?"));
    QCOMPARE(advice(g), QStringLiteral("No answers? Please key in your answers."));
    // Typing into a red placeholder field: grey, and the placeholder gives way.
    g.field("EditFieldy").SetFocus();
    // The caret goes after the "?". A result of "1" rather than "?1" shows that typing removes the
    // placeholder instead of adding to it.
    g.field("EditFieldy").SetSelStart(1);
    QTest::keyClick(&g.field("EditFieldy"), '1');
    QCOMPARE(g.field("EditFieldy").Text(), QStringLiteral("1"));
    QCOMPARE(g.field("EditFieldy").TextColor(), textcolours::guide::kRetyped);
    // The constant still holds "?", so one answer is missing, and the keyed 1 is judged as well.
    click(g, "PushButton3");
    QCOMPARE(advice(g), QStringLiteral("Please key in the missing answer."));
    QCOMPARE(g.field("EditFieldy").TextColor(), kRed);  // 1 is wrong too
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(Guide1StepsTest)
#include "tst_guide1_steps.moc"
