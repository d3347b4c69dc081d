// Serving sums to the two players: the first sums at "Start", each player's
// own count against the one shared sum counter, and the limit of 200 sums
// for the two players together.
#include "platform/Window.h"
#include "platform/desktopseams.h"
#include "base/numbers.h"
#include "presentation/TextColours.h"
#include "rules/AnswerRules.h"
#include "state/Module1.h"
#include "support/testing.h"
#include "support/twoplayer.h"

#include <QApplication>
#include <QTest>

using twoplayer::mark;
using twoplayer::next;

namespace {

QWidget* focused() { return QApplication::focusWidget(); }

const QString kLimit1 = QStringLiteral("Maximum number of sums reached. Please print reports if Player 2 is ready.");
const QString kLimit2 = QStringLiteral("Maximum number of sums reached. Please print reports if Player 1 is ready.");

}  // namespace

class Window2ServingTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshStart(); }
    // The practice window, hidden by "2 Players", is not left to the end of the process.
    void cleanupTestCase() { platform::Windows::discardAll(); }

    void startServesPlayer1ThenPlayer2_data();
    void startServesPlayer1ThenPlayer2();
    void eachPlayerAtTheirOwnPace();
    void servingTakesTheKeyboard();
    void sharedLimitOf200Sums();
};

void Window2ServingTest::startServesPlayer1ThenPlayer2_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("nq");
    QTest::newRow("average") << 1 << "." << 10;
    QTest::newRow("challenging") << 2 << "." << 8;
    QTest::newRow("challenging, comma") << 2 << "," << 8;
}

// Start serves sum 1 to Player 1 and sum 2 to Player 2 from the shared counter, so N is 2 and Que
// is 2. The rows check NQ for each level and that a comma separator leaves it unchanged: 8 for
// level 2 either way.
void Window2ServingTest::startServesPlayer1ThenPlayer2() {
    QFETCH(int, level);
    QFETCH(QString, separator);
    QFETCH(int, nq);
    testing::freshStart(separator);
    // HelpUse is set to 1 first so that the later check for 0 proves Start clears it.
    Module1::HelpUse = 1;
    Window2& w = twoplayer::startGame(level);

    QCOMPARE(Module1::N, 2);
    QCOMPARE(w.sumNumber(1, 1), 1);
    QCOMPARE(w.sumNumber(2, 1), 2);
    QCOMPARE(Module1::Que, 2);  // the nested Continue began last
    QCOMPARE(Module1::NQ, nq);
    QCOMPARE(Module1::HelpUse, 0);
    QCOMPARE(focused(), static_cast<QWidget*>(&w.field("Answer1")));
    QVERIFY(!w.button("PrintButton").Visible() && !w.button("QuitButton").Visible());
    for (int player : {1, 2}) {
        // Start gives Player 1 sum 1 and Player 2 sum 2, so the player number is also the index
        // into Module1's per-sum arrays.
        const int n = player;  // sum number of the player's first sum
        const QString p = QString::number(player);
        QCOMPARE(w.label("EquationNumber" + p).Text(), QStringLiteral("1"));
        QCOMPARE(Module1::QN[n], n);
        QCOMPARE(Module1::V1[n], QStringLiteral("x"));
        QCOMPARE(Module1::V2[n], QStringLiteral("y"));
        // Every minus sign an en dash, in the panel and in the stored text.
        QVERIFY(!Module1::Eq1[n].contains(u'-') && !Module1::Eq2[n].contains(u'-'));
        QCOMPARE(w.label("EqText" + p).Text(), Module1::Eq1[n]);
        QCOMPARE(w.label("EqText" + p + "a").Text(), Module1::Eq2[n]);
        // The stored answer texts must be what answers::expectedText makes of the numeric answers.
        QCOMPARE(Module1::Ans1s[n], answers::expectedText(Module1::Ans1[n]));
        QCOMPARE(Module1::Ans2s[n], answers::expectedText(Module1::Ans2[n]));
        QCOMPARE(w.label("RorWStaticText" + p).Text(), QStringLiteral("Type in your answers."));
        QCOMPARE(w.label("RorWStaticText" + p).TextColor(), textcolours::message::kPrompt);
        QVERIFY(w.button("OKButton" + p).Visible());
        QVERIFY(!w.button("ContinueButton" + p).Visible());
        for (const QString& field : {twoplayer::answerX(player), twoplayer::answerY(player)}) {
            QVERIFY(w.field(field).Visible() && w.field(field).Enabled());
            QVERIFY(w.field(field).Text().isEmpty());
        }
    }
    for (const char* name : {"StaticText6", "StaticText10", "StaticText12", "StaticText9", "StaticText19",
                             "StaticText8", "StaticText11", "StaticText14", "StaticText17", "StaticText18"})
        QVERIFY2(w.label(name).Visible(), name);
}

// Player 1 is served three more sums while Player 2 stays on the first. This shows each player's
// own count moving apart from the shared counter.
void Window2ServingTest::eachPlayerAtTheirOwnPace() {
    Window2& w = twoplayer::startGame();
    twoplayer::answer(w, 1, QStringLiteral("1"), QStringLiteral("2"));
    for (const char* shown : {"2", "3", "4"}) {
        next(w, 1);
        QCOMPARE(w.label("EquationNumber1").Text(), QString::fromLatin1(shown));
        QVERIFY(w.field("Answer1").Text().isEmpty() && w.field("Answer1a").Text().isEmpty());
        QCOMPARE(w.label("RorWStaticText1").Text(), QStringLiteral("Type in your answers."));
        // Each shown sum except the fourth is marked before the next next().
        if (QString::fromLatin1(shown) != QStringLiteral("4")) mark(w, 1, true, false);
    }
    QCOMPARE(w.label("EquationNumber2").Text(), QStringLiteral("1"));
    QCOMPARE(w.sumsServed(1), 4);
    QCOMPARE(w.sumsServed(2), 1);
    // N counts every sum served to either player: 4 + 1 = 5.
    QCOMPARE(Module1::N, w.sumsServed(1) + w.sumsServed(2));
    // Player 1's numbers skip 2, which Start gave to Player 2. Each later serve takes the next
    // value of the shared counter.
    QCOMPARE((QList<int>{w.sumNumber(1, 1), w.sumNumber(1, 2), w.sumNumber(1, 3), w.sumNumber(1, 4)}),
             (QList<int>{1, 3, 4, 5}));
    QCOMPARE(w.label("EqText1").Text(), Module1::Eq1[5]);
    // Player 1's panel shows sum 5, the last one served to them.
    QCOMPARE(w.label("EqText2").Text(), Module1::Eq1[2]);  // Player 2's sum stays
    // Que names the player served last, here Player 1.
    QCOMPARE(Module1::Que, 1);
}

// Player 1's Continue must pull focus into Answer1 without touching the text Player 2 was typing.
void Window2ServingTest::servingTakesTheKeyboard() {
    Window2& w = twoplayer::startGame();
    // Marking Player 1's sum gives them a Continue to press.
    mark(w, 1, true, true);
    // Player 2 is typing when Player 1 asks for the next sum.
    platform::TextField& answer2 = w.field("Answer2");
    QTest::mouseClick(&answer2, Qt::LeftButton);
    twoplayer::press(answer2, QStringLiteral("4"));
    QTest::mouseClick(&w.button("ContinueButton1"), Qt::LeftButton);
    QCOMPARE(focused(), static_cast<QWidget*>(&w.field("Answer1")));
    QCOMPARE(answer2.Text(), QStringLiteral("4"));
    // The two player labels must show these colours after Player 1 is served.
    QCOMPARE(w.label("P1Text").TextColor(), QColor(255, 0, 0));
    QCOMPARE(w.label("P2Text").TextColor(), QColor(240, 213, 195));
}

void Window2ServingTest::sharedLimitOf200Sums() {
    Window2& w = twoplayer::startGame();
    // Player 1 races through sums 3 to 200 while Player 2 thinks about sum 2.
    while (Module1::N < 200) {
        mark(w, 1, true, true);
        next(w, 1);
    }
    // Player 1 holds sum 1 plus sums 3 to 200: 1 + 198 = 199 sums. Their panel shows that own
    // count, not 200.
    QCOMPARE(w.sumsServed(1), 199);
    QCOMPARE(w.sumNumber(1, 199), 200);
    QCOMPARE(w.label("EquationNumber1").Text(), QStringLiteral("199"));
    // Player 1's numbers run 1, 3, 4, 5, ... 200: a gap of 2 between the first two sums, then
    // steps of 1.
    for (int i = 2; i <= 199; ++i) QVERIFY(w.sumNumber(1, i) == w.sumNumber(1, i - 1) + (i == 2 ? 2 : 1));

    // Player 2's next Continue meets the limit.
    mark(w, 2, true, false);
    // The colour and sum text are captured to show that a refused Continue keeps them.
    const QColor colour2 = w.label("RorWStaticText2").TextColor();
    const QString sum2 = w.label("EqText2").Text();
    // Unlike Start, a refused Continue must leave HelpUse at 1.
    Module1::HelpUse = 1;
    // The refusal must beep exactly once, read through the beep counter.
    int beeps = platform::beepCount();
    QTest::mouseClick(&w.button("ContinueButton2"), Qt::LeftButton);
    QCOMPARE(platform::beepCount(), beeps + 1);
    QCOMPARE(w.label("RorWStaticText2").Text(), kLimit2);
    QCOMPARE(w.label("RorWStaticText2").TextColor(), colour2);
    QVERIFY(!w.button("ContinueButton2").Visible());
    QCOMPARE(w.sumsServed(2), 1);
    QCOMPARE(w.label("EqText2").Text(), sum2);
    QCOMPARE(w.label("EquationNumber2").Text(), QStringLiteral("1"));
    QCOMPARE(Module1::HelpUse, 1);
    // Que follows the player who pressed Continue, even when nothing is served. It is 2 here and 1
    // after Player 1's refusal below.
    QCOMPARE(Module1::Que, 2);
    QCOMPARE(Module1::N, 200);
    // Player 1 still answers sum 200, which Player 2's refusal left alone.
    QVERIFY(w.button("OKButton1").Visible());

    // Player 1 marks sum 200, both answers wrong, and their Continue meets the same limit.
    mark(w, 1, false, false);
    beeps = platform::beepCount();
    QTest::mouseClick(&w.button("ContinueButton1"), Qt::LeftButton);
    QCOMPARE(platform::beepCount(), beeps + 1);
    QCOMPARE(w.label("RorWStaticText1").Text(), kLimit1);
    QVERIFY(!w.button("ContinueButton1").Visible());
    QCOMPARE(w.sumsServed(1), 199);
    QCOMPARE(Module1::Que, 1);
    QCOMPARE(Module1::N, 200);
    // Module1::indexFaults() must still be 0 after the counter has reached 200 and both players
    // have been refused.
    QCOMPARE(Module1::indexFaults(), 0);
    // With neither player waiting, the report and the way out are offered.
    QVERIFY(w.button("PrintButton").Visible() && w.button("QuitButton").Visible());
}

QTEST_MAIN(Window2ServingTest)
#include "tst_window2_serving.moc"
