// A player's OK: the empty-answer test, the normalising and the compared
// texts (malformed answers are never right), the marks, points, percentage
// and scoreboard colour, the feedback messages, and the hand-over of the
// keyboard to the other player.
#include "platform/Window.h"
#include "platform/desktopseams.h"
#include "base/seams.h"
#include "presentation/TextColours.h"
#include "state/Module1.h"
#include "support/testing.h"
#include "support/twoplayer.h"

#include <QApplication>
#include <QTest>

using twoplayer::mark;
using twoplayer::next;

namespace {

// Scoreboard colours: the rows of `pointsPercentageAndColour_data` expect blue from exactly 50
// percent up and red below it.
const QColor kBlue(0, 0, 255), kRed(255, 0, 0);

// The widget holding the keyboard focus; it is used to check where the keys go after an OK.
QWidget* focused() { return QApplication::focusWidget(); }

// Gives the player's current sum the expected texts a case needs.
void expect(Window2& w, int player, const QString& first, const QString& second) {
    // The index is the player's current sum, not `Module1::N`. So this must be called after that
    // sum is dealt and before it is marked, or the marking compares against other texts.
    const int i = twoplayer::currentSum(w, player);
    Module1::Ans1s[i] = first;
    Module1::Ans2s[i] = second;
}

// Marks the player's current sum by a pattern such as "RW": R a right answer,
// W a wrong one.
void markAs(Window2& w, int player, const QString& pattern) {
    // Only the first two characters are read; "RW" passes a right first answer and a wrong second
    // one to `mark`.
    mark(w, player, pattern.at(0) == u'R', pattern.at(1) == u'R');
}

// Both parts must hold: the player's label in red and the panel's light fill. A change to either
// one counts as not highlighted.
bool highlighted(Window2& w, int player) {
    return w.label(QStringLiteral("P%1Text").arg(player)).TextColor() == QColor(255, 0, 0) &&
           w.rectangle(QStringLiteral("P%1Rectangle").arg(player)).FillColor() == QColor(255, 248, 241);
}

}  // namespace

class Window2MarkingTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and data row, so each row starts from the default
    // `freshStart()`; `comparedTexts` starts again with its own separator.
    void init() { testing::freshStart(); }
    // The practice window, hidden by "2 Players", is not left to the end of the process.
    void cleanupTestCase() { platform::Windows::discardAll(); }

    void comparedTexts_data();
    void comparedTexts();
    void bothAnswersAreAskedFor_data();
    void bothAnswersAreAskedFor();
    void pointsPercentageAndColour_data();
    void pointsPercentageAndColour();
    void messages_data();
    void messages();
    void marksGoToThePlayersOwnSum();
    void handOver_data();
    void handOver();
    void noContinueAfterAPrintedReport();
};

// Every row is added twice, once with "." and once with "," as the separator. In the comma row
// each "." in typed, expected and recorded becomes ",", so "1.5" becomes "1,5", and the separator
// is appended to the row name.
void Window2MarkingTest::comparedTexts_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<bool>("right");
    struct Row { const char* name; const char* typed; const char* expected; const char* recorded; bool right; };
    // `typed` is Player 1's first answer, `expected` the sum's stored text, `recorded` what `Y1a`
    // must hold after normalising, and `right` whether `r1` gets `Tik`. For example, "+-.5" is
    // recorded as "-0.5" and matches "-0.50", while "2.000" has the value 2 but is wrong. A lone
    // "+" is recorded as an empty text and is wrong.
    const Row rows[] = {
        {"plus dropped", "+2", "2", "2", true},
        {"zero decimal of a whole answer", "2.0", "2", "2.0", true},
        {"two zero decimals", "2.00", "2", "2.00", true},
        {"three decimals never right", "2.000", "2", "2.000", false},
        {"whole answer to a two-decimal text", "2", "2.00", "2", true},
        {"three decimals near it", "1.999", "2.00", "1.999", false},
        {"one decimal", "1.5", "1.50", "1.5", true},
        {"plus and one decimal", "+1.5", "1.50", "1.5", true},
        {"three decimals of a right value", "1.500", "1.50", "1.500", false},
        {"negative with a zero decimal", "-2.0", "-2", "-2.0", true},
        {"leading separator", ".5", "0.50", "0.5", true},
        {"minus and leading separator", "-.5", "-0.50", "-0.5", true},
        {"plus and leading separator", "+.5", "0.50", "0.5", true},
        {"plus, minus and leading separator", "+-.5", "-0.50", "-0.5", true},
        {"trailing separator", "5.", "5", "5.", true},
        {"wrong value", "3", "2", "3", false},
        // Malformed answers: recorded as typed (normalised), always wrong.
        {"blank inside", "1 2", "1", "1 2", false},
        {"two separators", "1.5.7", "1.50", "1.5.7", false},
        {"trailing minus", "12-", "12", "12-", false},
        {"lone plus", "+", "0", "", false},
        {"lone minus", "-", "0", "-", false},
        {"only one plus dropped", "++2", "2", "+2", false},
        {"trailing blank", "4 ", "4", "4 ", false},
    };
    for (const char* sep : {".", ","})
        for (const Row& row : rows)
            QTest::addRow("%s %s", row.name, sep)
                << QString::fromLatin1(sep) << QString::fromLatin1(row.typed).replace(u'.', sep)
                << QString::fromLatin1(row.expected).replace(u'.', sep)
                << QString::fromLatin1(row.recorded).replace(u'.', sep) << row.right;
}

void Window2MarkingTest::comparedTexts() {
    QFETCH(QString, separator);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(QString, recorded);
    QFETCH(bool, right);
    // The start is made again with the row's separator, because `init()` has already used the
    // default one.
    testing::freshStart(separator);
    Window2& w = twoplayer::startGame();
    // Player 1's sum is 1, while the latest sum number is Player 2's 2.
    expect(w, 1, expected, QStringLiteral("7"));
    // The second answer always matches "7". So a right first answer gives "correct" and 2 points,
    // and a wrong one gives "only partly correct" and 1 point.
    twoplayer::answer(w, 1, typed, QStringLiteral("7"));
    QCOMPARE(Module1::Y1a[1], recorded);
    QCOMPARE(Module1::Y2a[1], QStringLiteral("7"));
    QCOMPARE(Module1::r1[1], right ? Module1::Tik : Module1::Cros);
    QCOMPARE(Module1::r2[1], Module1::Tik);
    QCOMPARE(Module1::RorW, right ? QStringLiteral("correct") : QStringLiteral("only partly correct"));
    QCOMPARE(w.points(1), right ? 2 : 1);
    // The marks land on Player 1's own sum 1, and nothing is written at sum 2, the latest number
    // dealt.
    QVERIFY(Module1::Y1a[2].isEmpty() && Module1::r1[2].isEmpty());
}

// `focus` is the first empty field, `Answer1` before `Answer1a`. A lone "+" counts as filled, so
// the focus goes to the empty second field.
void Window2MarkingTest::bothAnswersAreAskedFor_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("focus");
    QTest::newRow("both empty") << "" << "" << "Answer1";
    QTest::newRow("second empty") << "3" << "" << "Answer1a";
    QTest::newRow("first empty") << "" << "3" << "Answer1";
    QTest::newRow("a lone plus is not empty") << "+" << "" << "Answer1a";
}

void Window2MarkingTest::bothAnswersAreAskedFor() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, focus);
    Window2& w = twoplayer::startGame();
    const int beeps = platform::beepCount();
    // An incomplete pair is not marked. The window shows a warning without a beep, keeps OK, both
    // fields and the typed text, records nothing and shows no score or Continue.
    twoplayer::answer(w, 1, first, second);
    QCOMPARE(w.label("RorWStaticText1").Text(), QStringLiteral("Please key in both answers."));
    QCOMPARE(w.label("RorWStaticText1").TextColor(), textcolours::message::kWarning);
    QCOMPARE(focused(), static_cast<QWidget*>(&w.field(focus)));
    QCOMPARE(platform::beepCount(), beeps);
    QVERIFY(w.button("OKButton1").Visible());
    QVERIFY(w.field("Answer1").Enabled() && w.field("Answer1a").Enabled());
    QCOMPARE(w.field("Answer1").Text(), first);
    QVERIFY(Module1::Y1a[1].isEmpty() && Module1::r1[1].isEmpty());
    QVERIFY(w.label("ScoreText1").Text().isEmpty());
    QVERIFY(!w.button("ContinueButton1").Visible());

    // Completed, a second click marks the sum.
    w.field("Answer1").SetText(twoplayer::expected1(w, 1));
    w.field("Answer1a").SetText(twoplayer::expected2(w, 1));
    QTest::mouseClick(&w.button("OKButton1"), Qt::LeftButton);
    QVERIFY(!w.button("OKButton1").Visible());
    QCOMPARE(w.points(1), 2);
}

// One point for each right answer. `sumsRight` is points / 2, the scoreboard is points × 5, and
// the percentage is points over 2 × sums, to one decimal with a half rounded up. For example, 1
// point over 8 sums is 6.25, shown as 6.3; 7 over 16 is 43.75, shown as 43.8; 1 over 6 is 16.67,
// shown as 16.7.
void Window2MarkingTest::pointsPercentageAndColour_data() {
    QTest::addColumn<QStringList>("sums");  // Player 1's marks, sum by sum
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("sumsRight");
    QTest::addColumn<QString>("scoreboard");
    QTest::addColumn<double>("percentage");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("first sum right") << QStringList{"RR"} << 2 << 1.0 << "10" << 100.0 << kBlue;
    QTest::newRow("first answer only: exactly 50 is blue") << QStringList{"RW"} << 1 << 0.5 << "5" << 50.0 << kBlue;
    QTest::newRow("second answer only") << QStringList{"WR"} << 1 << 0.5 << "5" << 50.0 << kBlue;
    QTest::newRow("first sum wrong") << QStringList{"WW"} << 0 << 0.0 << "0" << 0.0 << kRed;
    QTest::newRow("1 point over 3 sums") << QStringList{"RW", "WW", "WW"} << 1 << 0.5 << "5" << 16.7 << kRed;
    QTest::newRow("3 points over 2 sums") << QStringList{"RR", "WR"} << 3 << 1.5 << "15" << 75.0 << kBlue;
    QTest::newRow("a half rounds up: 1 point over 8 sums")
        << QStringList{"WW", "WW", "WW", "RW", "WW", "WW", "WW", "WW"} << 1 << 0.5 << "5" << 6.3 << kRed;
    QTest::newRow("7 points over 8 sums")
        << QStringList{"RR", "RR", "RR", "WR", "WW", "WW", "WW", "WW"} << 7 << 3.5 << "35" << 43.8 << kRed;
}

void Window2MarkingTest::pointsPercentageAndColour() {
    QFETCH(QStringList, sums);
    QFETCH(int, points);
    QFETCH(double, sumsRight);
    QFETCH(QString, scoreboard);
    QFETCH(double, percentage);
    QFETCH(QColor, colour);
    Window2& w = twoplayer::startGame();
    for (int k = 0; k < sums.size(); ++k) {
        // Every sum after the first has to be dealt to Player 1 before it can be marked.
        if (k > 0) next(w, 1);
        markAs(w, 1, sums.at(k));
        const int i = twoplayer::currentSum(w, 1);
        // Each character of the pattern decides that answer's mark: R gives `Tik` and W gives
        // `Cros`.
        QCOMPARE(Module1::r1[i], sums.at(k).at(0) == u'R' ? Module1::Tik : Module1::Cros);
        QCOMPARE(Module1::r2[i], sums.at(k).at(1) == u'R' ? Module1::Tik : Module1::Cros);
    }
    QCOMPARE(w.points(1), points);
    QCOMPARE(w.sumsRight(1), sumsRight);
    QCOMPARE(w.scoreboard(1), points * 5);
    QCOMPARE(w.percentage(1), percentage);
    QCOMPARE(w.label("ScoreText1").Text(), scoreboard);
    QCOMPARE(w.label("ScoreText1").TextColor(), colour);
    // The other player's board is untouched.
    QVERIFY(w.label("ScoreText2").Text().isEmpty());
    QCOMPARE(w.label("ScoreText2").TextColor(), QColor(0, 0, 0));
    QCOMPARE(w.points(2), 0);
}

// The six random values each lie in a different sixth of the range from 0 to 1. So the `random`
// value picks a message number `R` from 1 to 6, and each row pins one message text.
void Window2MarkingTest::messages_data() {
    QTest::addColumn<double>("random");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<int>("r");
    QTest::addColumn<QString>("message");
    const char* right[] = {"Congratulations! They're both correct!", "Good! You've got them right!",
                           "Yes! Those are the correct answers.",    "You're right! Excellent!",
                           "You're absolutely right!",               "Great! Your answers are correct!"};
    const char* wrong[] = {"Uh-oh. You're wrong. Answers: ",   "Sorry, wrong answers. Answers: ",
                           "Wrong. The correct answers are: ", "Oh no! The answers are: ",
                           "You're wrong.  Answers: ",         "Check carefully!  Correct answers: "};
    const double randoms[] = {0.0, 0.2, 0.34, 0.5, 0.8, 0.99999};
    const QString answers = QStringLiteral("x = 3; y = -2");
    for (int r = 1; r <= 6; ++r) {
        QTest::addRow("both right, R %d", r) << randoms[r - 1] << "RR" << r << QString::fromLatin1(right[r - 1]);
        // A wrong-answer message ends with the sum's expected answers.
        QTest::addRow("both wrong, R %d", r) << randoms[r - 1] << "WW" << r << QString::fromLatin1(wrong[r - 1]) + answers;
    }
    // The partly correct message is the same for any `R`, so only the two end values are tried.
    for (int r : {1, 6})
        QTest::addRow("one right, R %d", r) << randoms[r - 1] << "WR" << r
                                            << QStringLiteral("Your answers are only partly correct. Ans: ") + answers;
}

void Window2MarkingTest::messages() {
    QFETCH(double, random);
    QFETCH(QString, marks);
    QFETCH(int, r);
    QFETCH(QString, message);
    Window2& w = twoplayer::startGame();
    expect(w, 1, QStringLiteral("3"), QStringLiteral("-2"));
    // Player 2's sum has other answers; Player 1's message must name Player 1's.
    expect(w, 2, QStringLiteral("8"), QStringLiteral("9"));
    // This queues the single random value that the marking of this sum draws.
    platform::scriptRandom({random});
    markAs(w, 1, marks);
    // The checks read the message number `R` and the message `RW` from `Module1`, and the label
    // must show the same text.
    QCOMPARE(Module1::R, r);
    QCOMPARE(Module1::RW, message);
    QCOMPARE(w.label("RorWStaticText1").Text(), message);
    QCOMPARE(w.label("RorWStaticText1").TextColor(), textcolours::message::kVerdict);
    // Player 2's message line is asked only to type answers, so it does not show Player 1's
    // verdict.
    QCOMPARE(w.label("RorWStaticText2").Text(), QStringLiteral("Type in your answers."));
}

void Window2MarkingTest::marksGoToThePlayersOwnSum() {
    Window2& w = twoplayer::startGame();
    mark(w, 1, true, true);
    // The players now hold different sums, so a mark written at `N` or at the wrong player's index
    // would show below.
    next(w, 1);  // Player 1 now holds sum 3, Player 2 still sum 2
    QCOMPARE(Module1::N, 3);
    expect(w, 2, QStringLiteral("5"), QStringLiteral("6"));
    platform::scriptRandom({0.0});
    // The second answer, 1, against the expected 6 gives `Cros`. The answers are stored at Player
    // 2's sum 2, sum 3 stays empty, and 1 point of 2 is 50 percent.
    twoplayer::answer(w, 2, QStringLiteral("5"), QStringLiteral("1"));
    QCOMPARE(Module1::Y1a[2], QStringLiteral("5"));
    QCOMPARE(Module1::r2[2], Module1::Cros);
    QVERIFY(Module1::Y1a[3].isEmpty() && Module1::r1[3].isEmpty());
    QCOMPARE(w.label("RorWStaticText2").Text(),
             QStringLiteral("Your answers are only partly correct. Ans: x = 5; y = 6"));
    QCOMPARE(w.percentage(2), 50.0);
}

void Window2MarkingTest::handOver_data() {
    QTest::addColumn<int>("player");      // the player who clicks OK
    QTest::addColumn<bool>("otherDone");  // whether the other player has marked first
    QTest::addColumn<bool>("otherTyping");  // the other player's field has the focus
    QTest::newRow("Player 1, Player 2 still answering") << 1 << false << false;
    QTest::newRow("Player 1 while Player 2 types") << 1 << false << true;
    QTest::newRow("Player 1 after Player 2") << 1 << true << false;
    QTest::newRow("Player 2, Player 1 still answering") << 2 << false << false;
    QTest::newRow("Player 2 after Player 1") << 2 << true << false;
}

void Window2MarkingTest::handOver() {
    QFETCH(int, player);
    QFETCH(bool, otherDone);
    QFETCH(bool, otherTyping);
    const int other = player == 1 ? 2 : 1;
    Window2& w = twoplayer::startGame();
    if (otherDone) mark(w, other, true, true);
    platform::TextField& mine = w.field(twoplayer::answerY(player));
    platform::TextField& theirs = w.field(twoplayer::answerX(other));
    // Clicking a field gives it the focus. `otherTyping` checks the hand-over while the other
    // player's field, not this player's, holds it.
    QTest::mouseClick(otherTyping ? &theirs : &mine, Qt::LeftButton);
    w.field(twoplayer::answerX(player)).SetText(QStringLiteral("1"));
    mine.SetText(QStringLiteral("2"));
    QTest::mouseClick(&w.button(twoplayer::okButton(player)), Qt::LeftButton);

    // After OK the player's panel loses its highlight, both answer fields are disabled and
    // Continue appears.
    QVERIFY(!highlighted(w, player));
    QVERIFY(!w.field(twoplayer::answerX(player)).Enabled() && !mine.Enabled());
    QVERIFY(w.button(twoplayer::continueButton(player)).Visible());
    // Once both players have marked, Quit and Print are offered and the focus is not handed to the
    // finished player.
    if (otherDone) {
        QVERIFY(focused() != &theirs);
        QVERIFY(w.button("QuitButton").Visible() && w.button("PrintButton").Visible());
    } else {
        // Otherwise the focus moves to the other player's first answer field, that panel is
        // highlighted, and Quit and Print stay hidden.
        QCOMPARE(focused(), static_cast<QWidget*>(&theirs));
        QVERIFY(highlighted(w, other));
        QVERIFY(!w.button("QuitButton").Visible() && !w.button("PrintButton").Visible());
        // The keys now go to the other player, never to the Continue just shown.
        twoplayer::press(theirs, QStringLiteral(" \r"));
        QCOMPARE(theirs.Text(), QStringLiteral(" "));
        QCOMPARE(Module1::N, 2);
        QVERIFY(w.button(twoplayer::okButton(other)).Visible());
    }
}

void Window2MarkingTest::noContinueAfterAPrintedReport() {
    Window2& w = twoplayer::startGame();
    mark(w, 2, true, true);
    QVERIFY(w.button("ContinueButton2").Visible());
    // With `flag2` set, the next marking hides both Continue buttons, even Player 2's already
    // shown one, and leaves only Quit.
    Module1::flag2 = 1;  // a report has been printed
    mark(w, 1, false, true);
    QVERIFY(!w.button("ContinueButton1").Visible());
    QVERIFY(!w.button("ContinueButton2").Visible());
    QVERIFY(w.button("QuitButton").Visible());
}

QTEST_MAIN(Window2MarkingTest)
#include "tst_window2_marking.moc"
