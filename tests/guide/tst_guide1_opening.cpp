// The elimination guide as Guide Me opens it: the sum and the first
// instructions in the sum's letters and decimal separator, the designed
// state of its rows, one window per sum, and the practice window still
// usable beside it.
#include "guide/Guide1.h"
#include "platform/menus.h"
#include "base/seams.h"
#include "state/Module1.h"
#include "support/practice.h"
#include "support/shellfixture.h"
#include "support/testing.h"
#include "guide/guidepupil.h"

#include <QApplication>
#include <QTest>

using namespace guidepupil;

// The test class for the elimination guide's opening. Qt Test runs each private slot as a test,
// with init run before every one of them.
class Guide1OpeningTest : public QObject {
    Q_OBJECT

private slots:
    // Every test starts from testing::freshStart() with the practice seconds set to 3600. This
    // shared state carries the current sum number and the guide counters that the tests read
    // through Module1.
    void init() {
        testing::freshStart();
        practice::setSeconds(3600);
    }

    void openingTexts_data();
    void openingTexts();
    void opensAtStepOne();
    void computerSetSumOpensTheGuide();
    void guideMeAgainBringsTheSameGuide();
    void exitGuideThenGuideMeStartsAfresh();
    void zeroCoefficientNeverOpensIt();
    void practiceWindowStaysUsable();
    void menuGuideMeOpensIt();
};

// Each pair lists a1, b1, c1, a2, b2, c2, keyed with the row's decimal separator. For example,
// {"-2","3","-7","5","-1","4"} reads -2a + 3b = -7 and 5a - b = 4.
void Guide1OpeningTest::openingTexts_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("pair");
    QTest::addColumn<QString>("v1");
    QTest::addColumn<QString>("v2");
    QTest::addColumn<QString>("equ1");
    QTest::addColumn<QString>("equ2");
    // A coefficient of 1 drops its digit ("x + 4y"), and a negative coefficient after the first
    // term becomes " – 2y" with the en dash from kDash.
    QTest::newRow("x and y") << "." << QStringList{"3", "-2", "5", "1", "4", "11"} << "x" << "y"
                             << "3x " + kDash + " 2y = 5 .......... (1)" << "x + 4y = 11 .......... (2)";
    // Both leading minus signs become dashes, and the coefficient -1 shows as a bare "– b".
    QTest::newRow("a and b, minus signs as dashes")
        << "." << QStringList{"-2", "3", "-7", "5", "-1", "4"} << "a" << "b"
        << kDash + "2a + 3b = " + kDash + "7 .......... (1)" << "5a " + kDash + " b = 4 .......... (2)";
    // With a decimal comma, -0,5 shows as " – 0,5q", so the separator the sum was keyed with is
    // kept on screen.
    QTest::newRow("decimal comma") << "," << QStringList{"1,5", "2", "3,5", "4", "-0,5", "1"} << "p" << "q"
                                   << "1,5p + 2q = 3,5 .......... (1)" << "4p " + kDash + " 0,5q = 1 .......... (2)";
}

void Guide1OpeningTest::openingTexts() {
    QFETCH(QString, separator);
    QFETCH(QStringList, pair);
    QFETCH(QString, v1);
    QFETCH(QString, v2);
    QFETCH(QString, equ1);
    QFETCH(QString, equ2);
    // This calls freshStart again, on top of init's call, so the row's separator is in force
    // before the pair is keyed in.
    testing::freshStart(separator);
    Guide1& g = openOn(pair, v1, v2);
    QCOMPARE(g.label("Equ1").Text(), equ1);
    QCOMPARE(g.label("Equ2").Text(), equ2);
    // %1 and %2 take v1 and v2 in turn, so the instruction names both of the sum's letters.
    QCOMPARE(g.label("DecimalText").Text(),
             QStringLiteral("If either both the coefficients of %1 or both the coefficients of %2 are numerically "
                            "equal, click OK. If not, enter the factor(s) to make either the coefficients of %1 or "
                            "the coefficients of %2 numerically equal.")
                 .arg(v1, v2));
    // The worked example keeps its ordinary minus.
    QCOMPARE(g.label("DecimalText2").Text(),
             QStringLiteral("Consider the terms -8%1 and 8%1. The coefficients of %1, -8 and 8 are numerically equal.")
                 .arg(v1));
    QCOMPARE(advice(g),
             QStringLiteral("To multiply an equation by a number, key in the number. Otherwise leave it blank."));
    QCOMPARE(g.label("StaticTextx").Text(), v1);
    QCOMPARE(g.label("StaticTexty").Text(), v2);
}

// The guide should show the step-one layout. shownControls lists only the visible controls, in the
// order they were made, so both a hidden control and a change in creation order fail this
// comparison.
void Guide1OpeningTest::opensAtStepOne() {
    Guide1& g = openOn({"2", "3", "12", "4", "-5", "2"});
    QVERIFY(g.isVisible());
    QCOMPARE(g.windowTitle(), QStringLiteral("Tandrel"));
    QCOMPARE(shownControls(g),
             (QStringList{"StaticText1", "Equ1", "StaticText3", "Equ2", "PushButton1", "StaticText2", "EditField1",
                          "StaticText4", "EditField2", "PushButton2", "EqaText1", "AdviceText", "EqbText1",
                          "EqcText1", "EqaText2", "EqbText2", "EqcText2", "Ans1StaticText", "StaticText8",
                          "DecimalText", "StaticText5", "StaticText6", "StaticText9", "DecimalText2"}));
    QCOMPARE(g.button("PushButton1").Caption(), QStringLiteral("Exit Guide"));
    QVERIFY(g.field("EditField1").Text().isEmpty() && g.field("EditField2").Text().isEmpty());
    QCOMPARE(g.field("EditField1").toolTip(), QStringLiteral("Enter a number or leave blank."));
    // openedOn holds the number of the sum that was current when the guide opened.
    QCOMPARE(g.openedOn(), Module1::N);
    QCOMPARE(Module1::GuideUse, 0);  // opening alone is not using the guide
}

// Level 1 sets the sums itself. Any sum with a zero coefficient is answered wrong and skipped,
// because such a sum does not open Guide1. If all 50 tries are used up, guideMe stops the run with
// qFatal.
void Guide1OpeningTest::computerSetSumOpensTheGuide() {
    Window1& w = practice::open();
    // Average sums until one has no zero coefficient.
    practice::startPractice(w, 1);
    for (int i = 0; i < 50; ++i) {
        const int n = Module1::N;
        if (Module1::A1[n] != 0 && Module1::B1[n] != 0 && Module1::A2[n] != 0 && Module1::B2[n] != 0) break;
        practice::answerWrong(w);
        w.button("ContinueButton").Push();
    }
    Guide1& g = guideMe(w);
    QCOMPARE(g.label("Equ1").Text(), Module1::Eq1[Module1::N] + QStringLiteral(" .......... (1)"));
    QCOMPARE(g.label("Equ2").Text(), Module1::Eq2[Module1::N] + QStringLiteral(" .......... (2)"));
    // The minus signs on screen are en dashes, so the label should hold no ASCII hyphen.
    QVERIFY(!g.label("Equ1").Text().contains(u'-'));
}

void Guide1OpeningTest::guideMeAgainBringsTheSameGuide() {
    Window1& w = sumOf({"2", "3", "12", "4", "-5", "2"});
    Guide1& g = guideMe(w);
    keyInFactors(g, "2", "");
    typeOver(g.field("EditFieldy"), "11");
    // Guide Me pressed again returns the same object, and its typed "11" and step-three state are
    // kept.
    QCOMPARE(&guideMe(w), &g);
    QCOMPARE(g.field("EditFieldy").Text(), QStringLiteral("11"));
    QCOMPARE(g.button("PushButton3").Caption(), QStringLiteral("Subtract"));
    QCOMPARE(advice(g), QStringLiteral("Yes! That's it! Now subtract one equation from the other."));
}

void Guide1OpeningTest::exitGuideThenGuideMeStartsAfresh() {
    Window1& w = sumOf({"2", "3", "12", "4", "-5", "2"});
    Guide1& g = guideMe(w);
    keyInFactors(g, "2", "");
    click(g, "PushButton1");
    // Exit Guide deletes the window later, so the deferred deletes are run before existing() can
    // be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Guide1::existing());
    QVERIFY(w.button("OKButton").Visible());  // nothing marked
    QCOMPARE(Module1::GuideUse, 1);           // step 1 was passed: the sum counts as guided
    // After an exit, a new guide opens at step one with its fields empty.
    Guide1& again = guideMe(w);
    QVERIFY(again.field("EditField1").Visible() && again.field("EditField1").Text().isEmpty());
    QVERIFY(!again.button("PushButton3").Visible());
    QCOMPARE(again.label("StaticText2").Text(), QStringLiteral("Eq (1) x"));
    QVERIFY(again.label("EqaText1").Text().isEmpty());
}

// 2x + 0y = 4 has a zero coefficient, so Guide Me opens no elimination guide.
void Guide1OpeningTest::zeroCoefficientNeverOpensIt() {
    Window1& w = sumOf({"2", "0", "4", "1", "1", "5"});
    QTest::mouseClick(&w.button("GuideButton"), Qt::LeftButton);
    QVERIFY(!Guide1::existing());
}

void Guide1OpeningTest::practiceWindowStaysUsable() {
    Window1& w = sumOf({"2", "3", "12", "4", "-5", "2"});
    Guide1& g = guideMe(w);
    QVERIFY(!g.isModal() && !QApplication::activeModalWidget());
    // The pupil answers in the practice window while the guide is open.
    w.activateWindow();
    // For 2x + 3y = 12 and 4x - 5y = 2, the values 3 and 2 are right (6 + 6 = 12, 12 - 10 = 2), so
    // the sum is marked while the guide stays open.
    practice::answer(w, QStringLiteral("3"), QStringLiteral("2"));
    QVERIFY(!w.button("OKButton").Visible());
    QCOMPARE(Module1::r1[1], Module1::Tik);
    QVERIFY(g.isVisible());
}

// This opens the guide from the menu bar's "Guide" entry, starting from testing::startProgram
// instead of practice::open.
void Guide1OpeningTest::menuGuideMeOpensIt() {
    Window1& w = testing::startProgram();
    practice::startPractice(w, 3);
    practice::keyInPair(w, {"2", "3", "12", "4", "-5", "2"});
    w.button("EqButton").Push();
    platform::MenuBar::current()->choose(QStringLiteral("Guide"));
    QVERIFY(Guide1::existing());
}

// QTEST_MAIN supplies main. The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(Guide1OpeningTest)
#include "tst_guide1_opening.moc"
