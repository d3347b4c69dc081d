// The substitution guide as Guide Me opens it on a keyed-in sum with a zero
// coefficient: the equation that gives the first unknown, whether the pupil
// keys it in, the note on decimals, the prepared rows of the substitution,
// in the sum's letters and decimal separator; one window per sum, a second
// opening like the first, and the practice window still usable beside it.
#include "guide/Guide2.h"
#include "guide/guidepupil.h"
#include "platform/menus.h"
#include "presentation/TextColours.h"
#include "state/Module1.h"
#include "support/practice.h"
#include "support/shellfixture.h"
#include "support/testing.h"

#include <QApplication>
#include <QTest>

using namespace guidepupil;

namespace {

// Controls visible on every opening. opensWithTheRowsHidden adds to this list the controls that
// depend on whether the first unknown is keyed in. It then reorders them by controls_in_order()
// before comparing.
const QStringList kDesignedShown = {"StaticText1", "AdviceText", "PushButton1", "Equ1",  "Equ2",
                                    "StaticText3", "StaticText2", "StaticText4", "EqcText", "PushButton2"};

}  // namespace

// Each sum is six strings: a1, b1, c1 of Eq (1), then a2, b2, c2 of Eq (2). So
// {"0","3","6","1","-1","1"} is 3y = 6 and x - y = 1. An empty coefficient reads as 1, as the rows
// giving "y =" for {"0","",...} show.
class Guide2OpeningTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function so each starts from the same program state. Rows that need
    // the comma separator call freshStart again with it.
    void init() {
        testing::freshStart();
        practice::setSeconds(3600);
    }

    void firstUnknownRow_data();
    void firstUnknownRow();
    void substitutionRows_data();
    void substitutionRows();
    void equationsNumberedWithDashes();
    void opensWithTheRowsHidden_data();
    void opensWithTheRowsHidden();
    void guideMeAgainBringsTheSameGuide();
    void secondOpeningOnTheSameSumIsLikeTheFirst_data();
    void secondOpeningOnTheSameSumIsLikeTheFirst();
    void allCoefficientsNonZeroNeverOpensIt();
    void practiceWindowStaysUsable();
    void menuGuideMeOpensIt();
};

// The row of the unknown found first, and whether the pupil keys it in:
// only when its coefficient is not 1 or the constant has more than two decimals.
void Guide2OpeningTest::firstUnknownRow_data() {
    // separator is the decimal separator the program is started with; pair is the sum; v1 and v2
    // are the letters of the two unknowns; from, term and constant are the three labels of the row
    // that gives the first unknown; letter is that unknown; entry is whether the pupil keys it in;
    // note is the expected DecimalText.
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("pair");
    QTest::addColumn<QString>("v1");
    QTest::addColumn<QString>("v2");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("constant");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<bool>("entry");
    QTest::addColumn<QString>("note");
    const QString none;
    // a1 is 0, so Eq (1) holds y alone and gives it. The coefficient 3 is not 1, so the pupil keys
    // in 6 / 3.
    QTest::newRow("3y = 6: y from Eq (1)")
        << "." << QStringList{"0", "3", "6", "1", "-1", "1"} << "x" << "y" << "From Eq (1)," << "3y =" << "6"
        << "y" << true << none;
    // The empty coefficient counts as 1 and 4 has no decimals, so Ans0Text stands in place of the
    // entry field.
    QTest::newRow("y = 4: no entry") << "." << QStringList{"0", "", "4", "3", "-2", "1"} << "x" << "y"
                                     << "From Eq (1)," << "y =" << "4" << "y" << false << none;
    // The constant 2.345 has three decimals, so an entry is asked for even with coefficient 1. The
    // two-places note comes with it.
    QTest::newRow("y = 2.345: an entry for the decimals")
        << "." << QStringList{"0", "", "2.345", "1", "1", "5"} << "x" << "y" << "From Eq (1)," << "y =" << "2.345"
        << "y" << true << kTwoPlaces;
    // Two decimals are still within the limit, so there is no entry and no note.
    QTest::newRow("y = 2.34: no entry") << "." << QStringList{"0", "", "2.34", "1", "1", "5"} << "x" << "y"
                                        << "From Eq (1)," << "y =" << "2.34" << "y" << false << none;
    // The note follows the decimals of the quotient. Here 5 / 2 = 2.5 has one, so no note. 5 / 4 =
    // 1.25 has two, giving kTwoPlaces. 19 / 8 = 2.375 has three, giving kFourPlaces.
    QTest::newRow("2x = 5: 2.5, no note") << "." << QStringList{"2", "0", "5", "1", "1", "4"} << "x" << "y"
                                          << "From Eq (1)," << "2x =" << "5" << "x" << true << none;
    QTest::newRow("4x = 5: 1.25") << "." << QStringList{"4", "0", "5", "1", "1", "3"} << "x" << "y"
                                  << "From Eq (1)," << "4x =" << "5" << "x" << true << kTwoPlaces;
    QTest::newRow("8x = 19: 2.375") << "." << QStringList{"8", "0", "19", "1", "1", "3"} << "x" << "y"
                                    << "From Eq (1)," << "8x =" << "19" << "x" << true << kFourPlaces;
    // 1.1 has one decimal: no note, whatever 1.1 × 100 comes to in binary.
    QTest::newRow("10x = 11: 1.1, no note") << "." << QStringList{"10", "0", "11", "1", "1", "2"} << "x" << "y"
                                            << "From Eq (1)," << "10x =" << "11" << "x" << true << none;
    // Coefficient -1 shows as a bare minus, "-x", and still needs an entry because it is not 1.
    QTest::newRow("-x = 4: a bare minus") << "." << QStringList{"-1", "0", "4", "1", "1", "1"} << "x" << "y"
                                          << "From Eq (1)," << "-x =" << "4" << "x" << true << none;
    QTest::newRow("-y = 4: a bare minus") << "." << QStringList{"0", "-1", "4", "1", "1", "1"} << "x" << "y"
                                          << "From Eq (1)," << "-y =" << "4" << "y" << true << none;
    // Both coefficients of Eq (1) are non-zero, so the zero a2 picks Eq (2). Then 4 / 3 = 1.333…
    // gets the four-places note.
    QTest::newRow("3y = 4 in Eq (2)") << "." << QStringList{"1", "2", "5", "0", "3", "4"} << "x" << "y"
                                      << "From Eq (2)," << "3y =" << "4" << "y" << true << kFourPlaces;
    QTest::newRow("3x = 6 in Eq (2)") << "." << QStringList{"4", "-2", "6", "3", "0", "6"} << "x" << "y"
                                      << "From Eq (2)," << "3x =" << "6" << "x" << true << none;
    // Coefficient 1 with the whole constant 2 means no entry, also when the value comes from Eq
    // (2).
    QTest::newRow("x = 2 in Eq (2): no entry") << "." << QStringList{"4", "-2", "6", "", "0", "2"} << "x" << "y"
                                               << "From Eq (2)," << "x =" << "2" << "x" << false << none;
    // v1 and v2 replace x and y in every label, here "7q =".
    QTest::newRow("letters p and q") << "." << QStringList{"0", "7", "3", "2", "1", "5"} << "p" << "q"
                                     << "From Eq (1)," << "7q =" << "3" << "q" << true << kFourPlaces;
    // 5 / 4 = 1.25 has two decimals under the comma separator too, so the note is the same as with
    // a point.
    QTest::newRow("decimal comma") << "," << QStringList{"0", "4", "5", "2", "1", "3"} << "x" << "y"
                                   << "From Eq (1)," << "4y =" << "5" << "y" << true << kTwoPlaces;
    // The constant keeps its comma as keyed in, "1,5". With coefficient 1 and one decimal there is
    // no entry.
    QTest::newRow("decimal comma, 1,5 as it stands") << "," << QStringList{"0", "", "1,5", "2", "1", "3"} << "x"
                                                     << "y" << "From Eq (1)," << "y =" << "1,5" << "y" << false
                                                     << none;
}

// Opens the guide on one sum and checks the row for the first unknown as it stands before any
// button is pushed.
void Guide2OpeningTest::firstUnknownRow() {
    QFETCH(QString, separator);
    QFETCH(QStringList, pair);
    QFETCH(QString, v1);
    QFETCH(QString, v2);
    QFETCH(QString, from);
    QFETCH(QString, term);
    QFETCH(QString, constant);
    QFETCH(QString, letter);
    QFETCH(bool, entry);
    QFETCH(QString, note);
    testing::freshStart(separator);
    Guide2& g = substitutionOn(pair, v1, v2);
    QCOMPARE(g.label("StaticText2").Text(), from);
    QCOMPARE(g.label("StaticText4").Text(), term);
    QCOMPARE(g.label("EqcText").Text(), constant);
    QCOMPARE(g.label("Ans1StaticText").Text(), letter + QStringLiteral(" ="));
    QCOMPARE(g.label("Ans1StaticText2").Text(), letter + QStringLiteral(" \u2248"));
    // from.at(9) is the equation number. In "From Eq (1)," the characters run F=0 … '('=8, '1'=9.
    QCOMPARE(advice(g), QStringLiteral("From Equation (%1), we get the value of %2.").arg(from.at(9)).arg(letter));
    QCOMPARE(g.label("AdviceText").TextColor(), textcolours::guide::kAdvice);
    // Ans0Text and the entry row are shown in turn: exactly one is visible for a given sum.
    QCOMPARE(g.label("Ans0Text").Visible(), !entry);
    QCOMPARE(g.label("Ans1StaticText").Visible(), entry);
    QCOMPARE(g.field("Ans1EditField").Visible(), entry);
    // Whether shown or not, the field opens empty and editable.
    QVERIFY(g.field("Ans1EditField").Text().isEmpty() && !g.field("Ans1EditField").ReadOnly());
    QCOMPARE(g.label("DecimalText").Text(), note);
    QVERIFY(g.button("PushButton2").Visible());
}

// The rows of the other equation with the value put in, prepared while hidden.
void Guide2OpeningTest::substitutionRows_data() {
    // Expected texts of the substitution rows: the "Put … in Eq" line, the equation with the value
    // in brackets, its constant, the product worked out, the term left on its own, and the line
    // for the other unknown.
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("pair");
    QTest::addColumn<QString>("put");
    QTest::addColumn<QString>("withValue");
    QTest::addColumn<QString>("constant");
    QTest::addColumn<QString>("withProduct");
    QTest::addColumn<QString>("unknownTerm");
    QTest::addColumn<QString>("other");
    // y = 6 / 3 = 2 goes into 2x + 3y = 10. This gives "2x + 3(2)", then 3 × 2 = 6 in "2x + 6",
    // then "2x =" and "x =".
    QTest::newRow("y put into 2x + 3y = 10") << "." << QStringList{"0", "3", "6", "2", "3", "10"}
                                             << "Put y = 2 in Eq (2)," << "2x + 3(2) =" << "10" << "2x + 6 ="
                                             << "2x =" << "x =";
    // Coefficient -1 is written as a bare "- (2)", and its product as "- 2".
    QTest::newRow("y put into x - y = 1") << "." << QStringList{"0", "3", "6", "1", "-1", "1"}
                                          << "Put y = 2 in Eq (2)," << "x - (2) =" << "1" << "x - 2 ="
                                          << "x =" << "x =";
    QTest::newRow("y put into -x + y = 1") << "." << QStringList{"0", "3", "6", "-1", "1", "1"}
                                           << "Put y = 2 in Eq (2)," << "-x + (2) =" << "1" << "-x + 2 ="
                                           << "-x =" << "x =";
    // The value -2 keeps its sign inside the brackets. The product 5 × -2 = -10 is written as "-
    // 10".
    QTest::newRow("a negative value: 2x - 10") << "." << QStringList{"0", "3", "-6", "2", "5", "20"}
                                               << "Put y = -2 in Eq (2)," << "2x + 5(-2) =" << "20"
                                               << "2x - 10 =" << "2x =" << "x =";
    QTest::newRow("x put into 4x + y = 9") << "." << QStringList{"2", "0", "3", "4", "1", "9"}
                                           << "Put x = 1.5 in Eq (2)," << "4(1.5) + y =" << "9" << "6 + y ="
                                           << "y =" << "y =";
    // With the x-term worked out to 6, the y-term keeps its sign as "- 3y =".
    QTest::newRow("x put into 4x - 3y = 9") << "." << QStringList{"2", "0", "3", "4", "-3", "9"}
                                            << "Put x = 1.5 in Eq (2)," << "4(1.5) - 3y =" << "9"
                                            << "6 - 3y =" << "- 3y =" << "y =";
    QTest::newRow("x put into -x - y = 1") << "." << QStringList{"3", "0", "6", "-1", "-1", "1"}
                                           << "Put x = 2 in Eq (2)," << "-(2) - y =" << "1" << "-2 - y ="
                                           << "- y =" << "y =";
    // Eq (2) gives y = 4 / 3, shown as 1.3333. The product uses that shown value: 2 × 1.3333 =
    // 2.6666, not 2.6667.
    QTest::newRow("y from Eq (2) into x + 2y = 5") << "." << QStringList{"1", "2", "5", "0", "3", "4"}
                                                   << "Put y = 1.3333 in Eq (1)," << "x + 2(1.3333) =" << "5"
                                                   << "x + 2.6666 =" << "x =" << "x =";
    QTest::newRow("x from Eq (2) into 4x - 2y = 6") << "." << QStringList{"4", "-2", "6", "3", "0", "6"}
                                                    << "Put x = 2 in Eq (1)," << "4(2) - 2y =" << "6"
                                                    << "8 - 2y =" << "- 2y =" << "y =";
    // A zero value still shows its term. The product takes the coefficient's sign: -3 × 0 gives "-
    // 0".
    QTest::newRow("0 put in: the term takes its coefficient's sign")
        << "." << QStringList{"0", "3", "0", "2", "-3", "10"} << "Put y = 0 in Eq (2)," << "2x - 3(0) =" << "10"
        << "2x - 0 =" << "2x =" << "x =";
    QTest::newRow("0 put into Eq (1)") << "." << QStringList{"1", "-3", "5", "0", "2", "0"}
                                       << "Put y = 0 in Eq (1)," << "x - 3(0) =" << "5" << "x - 0 ="
                                       << "x =" << "x =";
    QTest::newRow("the other equation lacks the value's unknown")
        << "." << QStringList{"0", "3", "6", "2", "0", "10"} << "Put y = 2 in Eq (2)," << "2x + 0(2) =" << "10"
        << "2x - 0 =" << "2x =" << "x =";
    // Beyond 1000 a product that is not whole is shown to four decimals.
    QTest::newRow("the 1000 rule") << "." << QStringList{"7", "2", "1200", "3", "0", "500"}
                                   << "Put x = 166.6667 in Eq (1)," << "7(166.6667) + 2y =" << "1200"
                                   << "1166.6669 + 2y =" << "2y =" << "y =";
    // 1300 … Eq (2) gives x = 500 / 2 = 250. 5 × 250 = 1250 is whole, so it is shown without
    // decimals.
    QTest::newRow("a whole product beyond 1000") << "." << QStringList{"5", "2", "1300", "2", "0", "500"}
                                                 << "Put x = 250 in Eq (1)," << "5(250) + 2y =" << "1300"
                                                 << "1250 + 2y =" << "2y =" << "y =";
    // 0.60125 exactly: its fifth decimal 5 rounds up; in binary it falls just short.
    QTest::newRow("a fifth decimal 5") << "." << QStringList{"0", "4", "2.405", "1", "1", "3"}
                                       << "Put y = 0.6013 in Eq (2)," << "x + (0.6013) =" << "3"
                                       << "x + 0.6013 =" << "x =" << "x =";
    // 10 / 4 = 2.5 is written "2,5" under the comma separator. 2 × 2.5 = 5 is whole.
    QTest::newRow("decimal comma") << "," << QStringList{"0", "4", "10", "3", "2", "11"}
                                   << "Put y = 2,5 in Eq (2)," << "3x + 2(2,5) =" << "11" << "3x + 5 ="
                                   << "3x =" << "x =";
}

// Several rows repeat a text: StaticText5 and StaticText9 hold the constant, StaticText10 and
// StaticText11 the lone term, and StaticText15 the constant followed by " ...". All nine rows must
// still be hidden at opening.
void Guide2OpeningTest::substitutionRows() {
    QFETCH(QString, separator);
    QFETCH(QStringList, pair);
    QFETCH(QString, put);
    QFETCH(QString, withValue);
    QFETCH(QString, constant);
    QFETCH(QString, withProduct);
    QFETCH(QString, unknownTerm);
    QFETCH(QString, other);
    testing::freshStart(separator);
    Guide2& g = substitutionOn(pair);
    QCOMPARE(g.label("StaticText7").Text(), put);
    QCOMPARE(g.label("StaticText8").Text(), withValue);
    QCOMPARE(g.label("StaticText5").Text(), constant);
    QCOMPARE(g.label("StaticText6").Text(), withProduct);
    QCOMPARE(g.label("StaticText9").Text(), constant);
    QCOMPARE(g.label("StaticText10").Text(), unknownTerm);
    QCOMPARE(g.label("StaticText11").Text(), unknownTerm);
    QCOMPARE(g.label("StaticText14").Text(), other);
    QCOMPARE(g.label("StaticText15").Text(), constant + QStringLiteral(" ..."));
    for (const char* row : {"StaticText7", "StaticText8", "StaticText5", "StaticText6", "StaticText9",
                            "StaticText10", "StaticText11", "StaticText14", "StaticText15"})
        QVERIFY2(!g.label(row).Visible(), row);
}

// Here b = -6 / -3 = 2. The equation lines use kDash for each minus, while the row labels keep
// "-". A coefficient 1 before a is dropped, and -1 before b becomes a bare dash between spaces.
void Guide2OpeningTest::equationsNumberedWithDashes() {
    Guide2& g = substitutionOn({"0", "-3", "-6", "1", "-1", "1"}, "a", "b");
    QCOMPARE(g.label("Equ1").Text(), kDash + "3b = " + kDash + "6 .......... (1)");
    QCOMPARE(g.label("Equ2").Text(), "a " + kDash + " b = 1 .......... (2)");
    QCOMPARE(g.label("StaticText4").Text(), QStringLiteral("-3b ="));
    QCOMPARE(g.label("StaticText8").Text(), QStringLiteral("a - (2) ="));
}

// Which controls show at opening, for a sum with an entry and one without.
void Guide2OpeningTest::opensWithTheRowsHidden_data() {
    QTest::addColumn<QStringList>("pair");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("an entry") << QStringList{"0", "3", "6", "1", "-1", "1"}
                              << kDesignedShown + QStringList{"Ans1StaticText", "Ans1EditField", "DecimalText",
                                                              "DecimalText2"};
    QTest::newRow("no entry") << QStringList{"0", "", "4", "3", "-2", "1"}
                              << kDesignedShown + QStringList{"Ans0Text", "DecimalText", "DecimalText2"};
}

// The expected list is taken in controls_in_order() sequence, so the comparison checks order as
// well as membership among the 37 controls.
void Guide2OpeningTest::opensWithTheRowsHidden() {
    QFETCH(QStringList, pair);
    QFETCH(QStringList, shown);
    Guide2& g = substitutionOn(pair);
    QVERIFY(g.isVisible());
    QCOMPARE(g.windowTitle(), QStringLiteral("Tandrel"));
    QStringList expected;
    for (platform::Control* c : g.controls_in_order())
        if (shown.contains(c->name())) expected << c->name();
    QCOMPARE(shownControls(g), expected);
    QCOMPARE(g.controls_in_order().size(), std::size_t(37));
    QCOMPARE(g.button("PushButton1").Caption(), QStringLiteral("Exit Guide"));
    QVERIFY(g.label("DecimalText2").Text().isEmpty());
    // The guide records Module1::N at opening.
    QCOMPARE(g.openedOn(), Module1::N);
    QCOMPARE(Module1::GuideUse, 1);  // opening it counts the sum as guided
}

// Guide Me pressed again while the guide is open gives back the same window with the pupil's
// progress in it. The confirmed first row stays locked, the half-typed "2.3" stays, and the advice
// is not reset.
void Guide2OpeningTest::guideMeAgainBringsTheSameGuide() {
    Window1& w = sumOf({"0", "3", "7", "2", "5", "20"});
    Guide2& g = guideMe<Guide2>(w);
    entry(g, "Ans1EditField", "PushButton2", "2.3333");
    typeOver(g.field("Ans1EditField2"), "2.3");
    QCOMPARE(&guideMe<Guide2>(w), &g);
    QCOMPARE(g.field("Ans1EditField2").Text(), QStringLiteral("2.3"));
    QVERIFY(g.field("Ans1EditField").ReadOnly() && g.button("PushButton3").Visible());
    QCOMPARE(advice(g), QStringLiteral("Good! Please give the answer correct to two decimal places."));
}

// Opened, left with "Exit Guide" and opened again on the same sum, the guide
// shows the same rows: the first opening leaves the sum's coefficient texts
// as they were, so a coefficient 1 still needs no entry and "(Answer)" stands
// beside the constant.
void Guide2OpeningTest::secondOpeningOnTheSameSumIsLikeTheFirst_data() {
    QTest::addColumn<QStringList>("pair");
    QTest::newRow("y = 4, x - y = 1: no entry") << QStringList{"0", "", "4", "1", "-1", "1"};
    QTest::newRow("3y = 6, -x + y = 1") << QStringList{"0", "3", "6", "-1", "1", "1"};
    QTest::newRow("x = 2 in Eq (2)") << QStringList{"4", "-1", "6", "", "0", "2"};
}

// look gathers the shown control names and then every static text, shown or hidden. So two
// openings match only if layout and all prepared texts match.
void Guide2OpeningTest::secondOpeningOnTheSameSumIsLikeTheFirst() {
    QFETCH(QStringList, pair);
    Window1& w = sumOf(pair);
    // Coefficient texts are copied before the first opening, to show that opening and leaving the
    // guide does not rewrite them.
    const QStringList texts{Module1::As1, Module1::Bs1, Module1::As2, Module1::Bs2};
    const auto look = [](Guide2& g) {
        QStringList seen = shownControls(g);
        for (platform::Control* c : g.controls_in_order())
            if (auto* text = dynamic_cast<platform::StaticText*>(c)) seen << text->Text();
        return seen;
    };
    Guide2& first = guideMe<Guide2>(w);
    const QStringList firstLook = look(first);
    click(first, "PushButton1");
    settle();
    QVERIFY(!Guide2::existing());
    QCOMPARE((QStringList{Module1::As1, Module1::Bs1, Module1::As2, Module1::Bs2}), texts);

    Guide2& second = guideMe<Guide2>(w);
    QCOMPARE(look(second), firstLook);
    // Confirming the first unknown works as it did the first time.
    if (!second.field("Ans1EditField").Visible()) {
        click(second, "PushButton2");
        QCOMPARE(advice(second),
                 QStringLiteral("Next, we substitute the value into the other equation. Please fill in the missing part."));
        QVERIFY(second.label("StaticText7").Visible());
    }
}

// With no zero coefficient the Guide button opens Guide1 instead, and no Guide2 window is created.
void Guide2OpeningTest::allCoefficientsNonZeroNeverOpensIt() {
    Window1& w = sumOf({"2", "3", "12", "4", "-5", "2"});
    QTest::mouseClick(&w.button("GuideButton"), Qt::LeftButton);
    QVERIFY(!Guide2::existing());
    QVERIFY(Guide1::existing());
}

// The guide is not modal, so the sum can still be answered in the practice window. In 3y = 6, 2x +
// 3y = 12, y = 2 and x = 3, which is a right answer.
void Guide2OpeningTest::practiceWindowStaysUsable() {
    Window1& w = sumOf({"0", "3", "6", "2", "3", "12"});
    Guide2& g = guideMe<Guide2>(w);
    QVERIFY(!g.isModal() && !QApplication::activeModalWidget());
    w.activateWindow();
    practice::answer(w, QStringLiteral("3"), QStringLiteral("2"));
    QVERIFY(!w.button("OKButton").Visible());
    // The sum is marked right (Tik), and its indicator " G" records that the guide was used.
    QCOMPARE(Module1::r1[1], Module1::Tik);
    QCOMPARE(Module1::Indicator[1], QStringLiteral(" G"));  // opened: guided
    QVERIFY(g.isVisible());
}

// Reaches the guide through the menu's "Guide" item instead of the Guide button, once a sum with a
// zero coefficient has been keyed in and EqButton pushed.
void Guide2OpeningTest::menuGuideMeOpensIt() {
    Window1& w = testing::startProgram();
    practice::startPractice(w, 3);
    practice::keyInPair(w, {"0", "3", "6", "2", "3", "12"});
    w.button("EqButton").Push();
    platform::MenuBar::current()->choose(QStringLiteral("Guide"));
    QVERIFY(Guide2::existing());
    QVERIFY(!Guide1::existing());
}

QTEST_MAIN(Guide2OpeningTest)
#include "tst_guide2_opening.moc"
