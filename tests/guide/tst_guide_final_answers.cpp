// The final answers of both guides, on sums where the guides' working (the
// first unknown cut to four decimals, put in and cut again) lands on another
// two-decimal value than the exact solution, and on their mirrors with the
// unknowns swapped: each final answer is right as exact arithmetic gives it
// and as the working gives it, and "Done" hands the exact answers back, so
// the practice window marks the guided sum right and expects what it did.
// No value that merely rounds to a final answer is one, on any road to it.
#include "guide/Guide1.h"
#include "guide/Guide2.h"
#include "rules/StepRules.h"
#include "state/Module1.h"
#include "support/testing.h"
#include "guide/guidepupil.h"

#include <QTest>

using namespace guidepupil;

namespace {

const QString kWrongFirst = QStringLiteral("Sorry, that's wrong. Please check carefully and try again.");
const QString kWrongAgain = QStringLiteral("Sorry, that's wrong. Please try again.");
const QString kUhOh = QStringLiteral("Uh-oh, that's the wrong answer. Please try again.");
const QString kGood = QStringLiteral("Good! That's the correct answer. Click 'Done' to proceed.");
const QString kDivide = QStringLiteral("Oh no! You've got it wrong. Please check. Hint: Divide each side by a number.");
const QString kTwoPlacesWrong =
    QStringLiteral("Sorry, you're wrong. Please check and give your answer correct to 2 decimal places.");
const QString kAddUp = QStringLiteral("No, that's not the answer. Please add up the numbers on the right carefully.");

// The first unknown as `first` gives it: the value keyed in, then (where
// there is a second entry) again to two decimals. False when it was refused.
bool giveFirstUnknown(platform::Window& g, const QStringList& first) {
    const bool elimination = dynamic_cast<Guide1*>(&g);
    if (g.field("Ans1EditField").Visible())
        entry(g, "Ans1EditField", elimination ? "PushButton4" : "PushButton2", first.value(0));
    else click(g, "PushButton2");
    if (first.size() > 1 && g.field("Ans1EditField2").Visible())
        entry(g, "Ans1EditField2", elimination ? "PushButton9" : "PushButton3", first[1]);
    if (elimination) return g.popup("PopupMenu1").Visible();
    return !g.button("PushButton2").Visible() && !g.button("PushButton3").Visible();
}

// Works the guide from its first unknown to the final answer `last`: the
// equations chosen in the elimination guide (the first before step 4's OK,
// any other after it), then the moved term and the right-hand side as the
// guide expects them.
void giveFinalAnswer(platform::Window& g, const guide::WorkingValues& work, const guide::Sum& sum,
                     const QList<int>& choices, const QString& last) {
    if (auto* elimination = dynamic_cast<Guide1*>(&g)) {
        chooseEquation(*elimination, choices.value(0, 1));
        click(g, "PushButton5");
        for (qsizetype i = 1; i < choices.size(); ++i) chooseEquation(*elimination, choices[i]);
    }
    if (g.field("EditField3").Visible())
        entry(g, "EditField3", "PushButton6", guide::expectedMovedTerm(work.BbsA, work.EField3, QString()));
    if (guide::isBare(g.label("StaticText11").Text(), sum.v1, sum.v2) || work.EField3 == 0) {
        entry(g, "EditField4", "PushButton7", last);
        return;
    }
    entry(g, "EditField4", "PushButton7", work.LongSecondAns1);
    QCOMPARE(advice(g), kRightSide);
    entry(g, "EditField5", "PushButton8", last);
}

}  // namespace

class GuideFinalAnswersTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        testing::freshStart();
        practice::setSeconds(3600);
    }

    void finalAnswers_data();
    void finalAnswers();
};

// Each row: a keyed-in pair; the elimination guide's factors and equations
// chosen ("1, 2": Eq (1), then Eq (2) after step 4's OK); what the pupil
// gives for the first unknown and as the final answer; the message then; and
// the answers handed back when the guide is finished ("": it is not).
void GuideFinalAnswersTest::finalAnswers_data() {
    QTest::addColumn<QStringList>("pair");
    QTest::addColumn<QStringList>("factors");
    QTest::addColumn<QString>("choices");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("answer1");
    QTest::addColumn<QString>("answer2");
    const QStringList none{"", ""};
    const QStringList third{"0.3333", "0.33"};

    // 3y = 1, 8x - 3y = 0: y = 0.3333 put in gives 8x = 0.9999, x = 0.12;
    // exactly x = 0.125, 0.13.
    const QStringList a{"0", "3", "1", "8", "-3", "0"};
    QTest::newRow("3y = 1, 8x - 3y = 0: the exact 0.13") << a << none << "" << third << "0.13" << kLastRight << "0.13"
                                                         << "0.33";
    QTest::newRow("3y = 1, 8x - 3y = 0: the working's 0.12") << a << none << "" << third << "0.12" << kLastRight
                                                             << "0.13" << "0.33";
    QTest::newRow("3y = 1, 8x - 3y = 0: 0.130") << a << none << "" << third << "0.130" << kTooMany << "" << "";
    QTest::newRow("3y = 1, 8x - 3y = 0: 0.14") << a << none << "" << third << "0.14" << kDivide << "" << "";
    const QStringList aMirror{"3", "0", "1", "-3", "8", "0"};
    QTest::newRow("3x = 1, -3x + 8y = 0: the exact 0.13") << aMirror << none << "" << third << "0.13" << kLastRight
                                                          << "0.33" << "0.13";
    QTest::newRow("3x = 1, -3x + 8y = 0: the working's 0.12") << aMirror << none << "" << third << "0.12" << kLastRight
                                                              << "0.33" << "0.13";

    // 3y = 1, x + 999y = 0: x = -332.9667 by the working, -333 exactly.
    const QStringList b{"0", "3", "1", "1", "999", "0"};
    QTest::newRow("3y = 1, x + 999y = 0: the exact -333") << b << none << "" << third << "-333" << kFinal << "-333"
                                                          << "0.33";
    QTest::newRow("3y = 1, x + 999y = 0: -333.00") << b << none << "" << third << "-333.00" << kFinal << "-333"
                                                   << "0.33";
    QTest::newRow("3y = 1, x + 999y = 0: the working's -332.97") << b << none << "" << third << "-332.97" << kFinal
                                                                 << "-333" << "0.33";
    QTest::newRow("3y = 1, x + 999y = 0: -332.9667") << b << none << "" << third << "-332.9667" << kTwoPlacesWrong
                                                     << "" << "";
    const QStringList bMirror{"3", "0", "1", "999", "1", "0"};
    QTest::newRow("3x = 1, 999x + y = 0: the exact -333") << bMirror << none << "" << third << "-333" << kFinal
                                                          << "0.33" << "-333";
    QTest::newRow("3x = 1, 999x + y = 0: the working's -332.97") << bMirror << none << "" << third << "-332.97"
                                                                 << kFinal << "0.33" << "-333";

    // 102x + y = 154, x + y = 2: x = 152/101 = 1.50495..., 1.505 to four
    // decimals and 1.51 from that; exactly 1.50. Through Eq (1) y = 0.49 by
    // the working, exactly 50/101, 0.50; through Eq (2) 0.495, 0.50 either way.
    const QStringList c{"102", "1", "154", "1", "1", "2"};
    QTest::newRow("102x + y = 154: the exact 1.50") << c << none << "1" << QStringList{"1.50"} << "0.50" << kFinal
                                                    << "1.50" << "0.50";
    QTest::newRow("102x + y = 154: the exact 1.5") << c << none << "1" << QStringList{"1.5"} << "0.50" << kFinal
                                                   << "1.50" << "0.50";
    QTest::newRow("102x + y = 154: the working's 1.51") << c << none << "1" << QStringList{"1.51"} << "0.49"
                                                        << kFinal << "1.50" << "0.50";
    QTest::newRow("102x + y = 154: 1.505, then 1.50") << c << none << "1" << QStringList{"1.505", "1.50"} << "0.49"
                                                      << kFinal << "1.50" << "0.50";
    QTest::newRow("102x + y = 154: 1.505, then 1.51") << c << none << "1" << QStringList{"1.505", "1.51"} << "0.50"
                                                      << kFinal << "1.50" << "0.50";
    QTest::newRow("102x + y = 154: 1.52") << c << none << "1" << QStringList{"1.52"} << "" << kWrongFirst << ""
                                          << "";
    QTest::newRow("102x + y = 154: 1.505, then 1.505") << c << none << "1" << QStringList{"1.505", "1.505"} << ""
                                                       << kWrongAgain << "" << "";
    QTest::newRow("102x + y = 154: 1.500") << c << none << "1" << QStringList{"1.500"} << "" << kTooMany << ""
                                           << "";
    QTest::newRow("102x + y = 154, Eq (2): 0.50") << c << none << "2" << QStringList{"1.50"} << "0.50" << kFinal
                                                  << "1.50" << "0.50";
    QTest::newRow("102x + y = 154, Eq (2): 0.49") << c << none << "2" << QStringList{"1.50"} << "0.49"
                                                  << kTwoPlacesWrong << "" << "";
    const QStringList cMirror{"1", "102", "154", "1", "1", "2"};
    QTest::newRow("x + 102y = 154: the exact 1.50") << cMirror << none << "1" << QStringList{"1.50"} << "0.50"
                                                    << kFinal << "0.50" << "1.50";
    QTest::newRow("x + 102y = 154: the working's 1.51") << cMirror << none << "1" << QStringList{"1.51"} << "0.49"
                                                        << kFinal << "0.50" << "1.50";

    // 101x = 152, x + y = 3: the substitution guide asks for 1.505 first.
    const QStringList d{"101", "0", "152", "1", "1", "3"};
    QTest::newRow("101x = 152: 1.505, then the exact 1.50") << d << none << "" << QStringList{"1.505", "1.50"}
                                                            << "1.50" << kFinal << "1.50" << "1.50";
    QTest::newRow("101x = 152: 1.505, then the working's 1.51") << d << none << "" << QStringList{"1.505", "1.51"}
                                                                << "1.50" << kFinal << "1.50" << "1.50";
    QTest::newRow("101x = 152: 1.505, then 1.52") << d << none << "" << QStringList{"1.505", "1.52"} << "" << kUhOh
                                                  << "" << "";
    QTest::newRow("101x = 152: 1.50 before the four decimals") << d << none << "" << QStringList{"1.50"} << ""
                                                               << kWrongFirst << "" << "";
    // The step asks for four decimals: two decimals with a zero behind them
    // are as wrong as two, not too many.
    QTest::newRow("101x = 152: 1.500 before the four decimals") << d << none << "" << QStringList{"1.500"} << ""
                                                                << kWrongFirst << "" << "";
    const QStringList dMirror{"0", "101", "152", "1", "1", "3"};
    QTest::newRow("101y = 152: 1.505, then the exact 1.50") << dMirror << none << "" << QStringList{"1.505", "1.50"}
                                                            << "1.50" << kFinal << "1.50" << "1.50";
    QTest::newRow("101y = 152: 1.505, then the working's 1.51")
        << dMirror << none << "" << QStringList{"1.505", "1.51"} << "1.50" << kFinal << "1.50" << "1.50";

    // 3x + 2y = 4, 5x + 2y = 4: x = 0, so nothing is moved; choosing again
    // after step 4's OK writes 2y = where the final answer is keyed, and its
    // decimals are not counted there: 2.000 is praised, and 2 handed back.
    const QStringList e{"3", "2", "4", "5", "2", "4"};
    QTest::newRow("x = 0, chosen again: 2.000") << e << none << "1, 2" << QStringList{"0"} << "2.000" << kFinal
                                                << "0" << "2";
    QTest::newRow("x = 0, bare label: 2.000") << e << none << "1" << QStringList{"0"} << "2.000" << kTooMany << ""
                                              << "";
    QTest::newRow("x = 0, bare label: 2") << e << none << "1" << QStringList{"0"} << "2" << kFinal << "0" << "2";
    const QStringList eMirror{"2", "3", "4", "2", "5", "4"};
    QTest::newRow("y = 0, chosen again: 2.000") << eMirror << none << "1, 2" << QStringList{"0"} << "2.000"
                                                << kFinal << "2" << "0";
    // There the value is judged exactly all the same: 3x + 4y = 8,
    // 5x + 4y = 8 gives x = 0 and 4y = 8. Only 2 itself counts, with any
    // number of trailing zeros; a value that rounds to 2 is wrong.
    const QStringList f{"3", "4", "8", "5", "4", "8"};
    QTest::newRow("x = 0, chosen again: 2") << f << none << "1, 2" << QStringList{"0"} << "2" << kFinal << "0"
                                            << "2";
    QTest::newRow("x = 0, chosen again: 2.0") << f << none << "1, 2" << QStringList{"0"} << "2.0" << kFinal << "0"
                                              << "2";
    QTest::newRow("x = 0, chosen again: 1.999999999") << f << none << "1, 2" << QStringList{"0"} << "1.999999999"
                                                      << kAddUp << "" << "";
    QTest::newRow("x = 0, chosen again: 2.000000001") << f << none << "1, 2" << QStringList{"0"} << "2.000000001"
                                                      << kAddUp << "" << "";
    QTest::newRow("x = 0, chosen again: 2.01") << f << none << "1, 2" << QStringList{"0"} << "2.01" << kAddUp << ""
                                               << "";
    QTest::newRow("x = 0, bare label: 1.999999999") << f << none << "1" << QStringList{"0"} << "1.999999999"
                                                    << kAddUp << "" << "";
    // 3x + 4y = 10, 5x + 4y = 10: 4y = 10, y = 2.50.
    const QStringList g{"3", "4", "10", "5", "4", "10"};
    QTest::newRow("x = 0, chosen again: 2.500") << g << none << "1, 2" << QStringList{"0"} << "2.500" << kFinal
                                                << "0" << "2.50";
    QTest::newRow("x = 0, chosen again: 2.499999999") << g << none << "1, 2" << QStringList{"0"} << "2.499999999"
                                                      << kAddUp << "" << "";

    // 2x + 3y = 12, 4x + 5y = 22 through its last row: whole answers.
    QTest::newRow("whole answers, last row") << QStringList{"2", "3", "12", "4", "5", "22"}
                                             << QStringList{"2", ""} << "1" << QStringList{"2"} << "3.00" << kGood
                                             << "3" << "2";
}

void GuideFinalAnswersTest::finalAnswers() {
    QFETCH(QStringList, pair);
    QFETCH(QStringList, factors);
    QFETCH(QString, choices);
    QFETCH(QStringList, first);
    QFETCH(QString, last);
    QFETCH(QString, message);
    QFETCH(QString, answer1);
    QFETCH(QString, answer2);
    Window1& w = sumOf(pair);
    const QString expected1 = Module1::Ans1s[1], expected2 = Module1::Ans2s[1];
    const guide::Sum sum = guide::currentSum();

    platform::Window* g = nullptr;
    const guide::WorkingValues* work = nullptr;
    if (pair.contains(QStringLiteral("0"))) {
        Guide2& substitution = guideMe<Guide2>(w);
        g = &substitution;
        work = &substitution.working();
    } else {
        Guide1& elimination = guideMe(w);
        keyInFactors(elimination, factors[0], factors[1]);
        const elimination::CombinedTexts& t = elimination.combinedTexts();
        const bool second = elimination.field("EditFieldy").Visible();
        combined(elimination, second ? t.FinalB1S : t.FinalA1S, t.FinalC1S);
        g = &elimination;
        work = &elimination.working();
    }
    if (giveFirstUnknown(*g, first)) {
        QList<int> chosen;
        for (const QString& c : choices.split(u',', Qt::SkipEmptyParts)) chosen << c.trimmed().toInt();
        giveFinalAnswer(*g, *work, sum, chosen, last);
        if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(advice(*g), message);
    const bool finished = !answer1.isEmpty();
    QCOMPARE(g->button("PushButton1").Caption(), finished ? QStringLiteral("Done") : QStringLiteral("Exit Guide"));
    if (!finished) return;

    click(*g, "PushButton1");
    settle();
    QCOMPARE(QStringList({expected1, expected2}), QStringList({answer1, answer2}));
    checkHandedBack(w, answer1, answer2);
}

QTEST_MAIN(GuideFinalAnswersTest)
#include "tst_guide_final_answers.moc"
