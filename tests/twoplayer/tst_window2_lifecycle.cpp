// The two-player window's life: made hidden on first reference with Player
// 1's name and class copied once, shown by the practice window's "2 Players",
// left by "Back To 1 Player" for a fresh window, and never closed while no
// quit dialog has confirmed quitting.
#include "platform/Window.h"
#include "platform/desktopseams.h"
#include "practice/Window1.h"
#include "shell/QuitDialogs.h"
#include "state/Module1.h"
#include "support/practice.h"
#include "support/shellfixture.h"
#include "support/testing.h"
#include "support/twoplayer.h"

#include <QMenuBar>
#include <QTest>

namespace {

// The controls the design keeps hidden until play begins.
const QStringList kHiddenAtFirst = {
    "StaticText10", "StaticText11", "StaticText12", "StaticText14", "ContinueButton1", "OKButton1",
    "ContinueButton2", "OKButton2", "StartButton", "StaticText6", "StaticText8", "PrintButton",
    "Answer1", "Answer1a", "Answer2", "Answer2a", "StaticText9", "StaticText19", "StaticText17", "StaticText18"};

const QString kPrompt = QStringLiteral("Player 2: Please key in your name and click 'OK'.");

}  // namespace

class Window2LifeCycleTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function, and before each data row of one, so every row
    // begins from `testing::freshStart()` rather than from windows or `Module1` values left by the
    // row before.
    void init() { testing::freshStart(); }
    // Runs once, after the last test function, so the program is ended a single time for the whole
    // run.
    void cleanupTestCase() { testing::endProgram(); }

    void madeHiddenWithPlayer1Copied_data();
    void madeHiddenWithPlayer1Copied();
    void twoPlayersHandsThePupilOver_data();
    void twoPlayersHandsThePupilOver();
    void aHiddenWindowKeepsItsFirstCopy();
    void backToOnePlayerGivesAFreshWindowNextTime();
    void closeRequests_data();
    void closeRequests();
    void quitButtonOnlyAsks();
    void quittingFromThisWindow();
};

// Player 1's name comes from `Module1::Name` and the class from the practice window's
// `ClassField`; each row puts a value in both places.
void Window2LifeCycleTest::madeHiddenWithPlayer1Copied_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::newRow("name and class") << "Ada" << "3B";
    // The designed "Name:" and "Class:" are never seen.
    QTest::newRow("both empty") << "" << "";
}

// The sources are set before the first `Window2::instance()`, because the name and class are
// copied only when the window is made; `aHiddenWindowKeepsItsFirstCopy` shows that a later change
// is not picked up.
void Window2LifeCycleTest::madeHiddenWithPlayer1Copied() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    practice::open().field("ClassField").SetText(className);
    Module1::Name = name;
    Module1::L = QStringLiteral("Challenging");

    // The first reference makes the window, and it must stay hidden until "2 Players" shows it.
    Window2& w = Window2::instance();
    QVERIFY(!w.isVisible());
    // A second reference returns the same object, not a new window.
    QCOMPARE(&Window2::instance(), &w);
    QCOMPARE(w.label("NameText1").Text(), name);
    QCOMPARE(w.label("ClassText1").Text(), className);
    QCOMPARE(w.label("RorWStaticText2").Text(), kPrompt);
    QVERIFY(w.label("RorWStaticText1").Text().isEmpty());
    QCOMPARE(w.label("StaticText3").Text(), QStringLiteral("Type of Sums: Challenging"));
    // Each control is visible exactly when its name is not in `kHiddenAtFirst`, and disabled
    // exactly when its name starts with "Answer". For example, "Answer1a" is hidden and disabled,
    // while "StaticText3" is visible and enabled.
    for (platform::Control* control : w.controls_in_order()) {
        const QString n = control->name();
        QVERIFY2(control->Visible() == !kHiddenAtFirst.contains(n), qPrintable(n));
        QVERIFY2(control->Enabled() == !n.startsWith(QStringLiteral("Answer")), qPrintable(n));
    }
    // Fixing the count at 61 means an added or removed control fails here, not only through the
    // loop's name rules.
    QCOMPARE(int(w.controls_in_order().size()), 61);
    QCOMPARE(w.sumsServed(1) + w.sumsServed(2), 0);
    QVERIFY(w.playerName(1).isEmpty());  // copied only when Player 2's name is accepted
}

void Window2LifeCycleTest::twoPlayersHandsThePupilOver_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("levelName");
    QTest::newRow("average") << 1 << "Average";
    QTest::newRow("challenging") << 2 << "Challenging";
}

// Level 1 must give the type name "Average" and level 2 "Challenging", both in `Module1::L` and in
// the "Type of Sums: " label.
void Window2LifeCycleTest::twoPlayersHandsThePupilOver() {
    QFETCH(int, level);
    QFETCH(QString, levelName);
    Window2& w = twoplayer::openFromPractice(level, QStringLiteral("Ada Byron"), QStringLiteral("4C"));
    Window1& practiceWindow = Window1::instance();
    QCOMPARE(Module1::Name, QStringLiteral("Ada Byron"));
    // `DateS` must equal the text of the practice window's date field, so the two windows share
    // one date.
    QCOMPARE(Module1::DateS, practiceWindow.field("DateField").Text());
    QCOMPARE(Module1::L, levelName);
    QVERIFY(w.isVisible());
    QVERIFY(!practiceWindow.isVisible());
    QCOMPARE(w.label("NameText1").Text(), QStringLiteral("Ada Byron"));
    QCOMPARE(w.label("ClassText1").Text(), QStringLiteral("4C"));
    QCOMPARE(w.label("StaticText3").Text(), QStringLiteral("Type of Sums: ") + levelName);
    // `N` and `MaxNo` both at 0 mean no sum has been dealt before Start is pressed.
    QCOMPARE(Module1::N, 0);
    QCOMPARE(Module1::MaxNo, 0);
}

void Window2LifeCycleTest::aHiddenWindowKeepsItsFirstCopy() {
    Window1& practiceWindow = practice::open();
    Module1::Name = QStringLiteral("Earlier");
    Module1::L = QStringLiteral("Average");
    // The window is made here, hidden, while `Module1` still holds "Earlier" and "Average".
    Window2& hidden = Window2::instance();  // as the menu-enabling rules make it
    practice::chooseType(practiceWindow, 2);
    practice::type(practiceWindow.field("NameField"), QStringLiteral("Later"));
    // The practice window's `PushButton1` is "2 Players". The name and type are changed on the
    // practice window just before it is clicked.
    QTest::mouseClick(&practiceWindow.button("PushButton1"), Qt::LeftButton);
    // The click shows the window already made instead of making another, so its labels keep
    // "Earlier" and "Average", not "Later" and type 2.
    QCOMPARE(&Window2::instance(), &hidden);
    QVERIFY(hidden.isVisible());
    QCOMPARE(hidden.label("NameText1").Text(), QStringLiteral("Earlier"));
    QCOMPARE(hidden.label("StaticText3").Text(), QStringLiteral("Type of Sums: Average"));
}

void Window2LifeCycleTest::backToOnePlayerGivesAFreshWindowNextTime() {
    Window2& w = twoplayer::openFromPractice();
    // A typed name that survives here would show that the next window was reused rather than made
    // fresh.
    practice::type(w.field("NameField2"), QStringLiteral("Bo"));
    // Leaving by "Back To 1 Player" must neither beep nor open `QuitDialogBox2`, unlike the
    // refused closes in `closeRequests`.
    const int beeps = platform::beepCount();
    QTest::mouseClick(&w.button("PushButton2"), Qt::LeftButton);
    Window1& practiceWindow = Window1::instance();
    QVERIFY(practiceWindow.isVisible());
    QVERIFY(!Window2::existing());
    QCOMPARE(Module1::switch_, 0);  // quitting is asked about again
    QCOMPARE(platform::beepCount(), beeps);
    QVERIFY(!QuitDialogBox2::existing());

    // "2 Players" clicked again must build a new `Window2`: empty name field, first prompt, both
    // buttons shown and no sums served.
    QTest::mouseClick(&practiceWindow.button("PushButton1"), Qt::LeftButton);
    Window2& again = Window2::instance();
    QVERIFY(again.isVisible());
    QVERIFY(again.field("NameField2").Text().isEmpty());
    QCOMPARE(again.label("RorWStaticText2").Text(), kPrompt);
    QVERIFY(again.button("PushButton2").Visible() && again.button("PushButton5").Visible());
    QCOMPARE(again.sumsServed(1) + again.sumsServed(2), 0);
    QCOMPARE(Module1::N, 0);
}

// `switchValue` is put into `Module1::switch_`, and `quitting` is passed to `requestClose`. With
// `switch_` at 0 every row is refused, whether the window is shown or the program is quitting.
// With 1 every row closes.
void Window2LifeCycleTest::closeRequests_data() {
    QTest::addColumn<int>("switchValue");
    QTest::addColumn<bool>("quitting");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("refused");
    QTest::newRow("code, shown") << 0 << false << true << true;
    QTest::newRow("quitting, shown") << 0 << true << true << true;
    QTest::newRow("quitting, hidden") << 0 << true << false << true;
    QTest::newRow("confirmed, code") << 1 << false << true << false;
    QTest::newRow("confirmed, quitting") << 1 << true << false << false;
}

void Window2LifeCycleTest::closeRequests() {
    QFETCH(int, switchValue);
    QFETCH(bool, quitting);
    QFETCH(bool, shown);
    QFETCH(bool, refused);
    // Hidden rows only reference the window, so a refusal is also checked on a window that was
    // never shown.
    Window2& w = shown ? twoplayer::openFromPractice() : Window2::instance();
    Module1::switch_ = switchValue;
    const int beeps = platform::beepCount();
    // `requestClose` returns true only when the window closes. A refusal keeps the window, beeps
    // once and opens the quit dialog.
    QCOMPARE(w.requestClose(quitting), !refused);
    QCOMPARE(Window2::existing() == &w, refused);
    QCOMPARE(platform::beepCount(), beeps + (refused ? 1 : 0));
    QCOMPARE(QuitDialogBox2::existing() != nullptr, refused);
    if (refused) {
        // A refusal leaves visibility alone: a hidden window is not shown by it.
        QCOMPARE(w.isVisible(), shown);
        // A second refusal shows the same dialog, never a second one.
        QuitDialogBox2* dialog = QuitDialogBox2::existing();
        // A second refusal beeps again, making two beeps in all, but reuses the open dialog.
        QVERIFY(!w.Close());
        QCOMPARE(QuitDialogBox2::existing(), dialog);
        QCOMPARE(platform::beepCount(), beeps + 2);
    }
}

// Both players are marked first so that the Quit button is shown.
void Window2LifeCycleTest::quitButtonOnlyAsks() {
    Window2& w = twoplayer::startGame();
    twoplayer::mark(w, 1, true, true);
    twoplayer::mark(w, 2, false, true);
    QVERIFY(w.button("QuitButton").Visible());
    const int beeps = platform::beepCount();
    const QString message1 = w.label("RorWStaticText1").Text();
    QTest::mouseClick(&w.button("QuitButton"), Qt::LeftButton);
    // The Quit button only asks: one beep and a visible dialog, while `switch_` stays 0 and the
    // window keeps its buttons.
    QCOMPARE(platform::beepCount(), beeps + 1);
    QuitDialogBox2* dialog = QuitDialogBox2::existing();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(Module1::switch_, 0);
    QVERIFY(w.button("QuitButton").Visible() && w.button("ContinueButton1").Visible());
    // "DonQuitButton" closes the dialog and leaves the window, its message and both Continue
    // buttons as they were.
    QTest::mouseClick(&dialog->button("DonQuitButton"), Qt::LeftButton);
    QVERIFY(!QuitDialogBox2::existing());
    QCOMPARE(Window2::existing(), &w);
    QCOMPARE(w.label("RorWStaticText1").Text(), message1);
    QVERIFY(w.button("ContinueButton1").Visible() && w.button("ContinueButton2").Visible());
}

void Window2LifeCycleTest::quittingFromThisWindow() {
    // The quit action is replaced so the exit code is recorded instead of ending the test process.
    testing::startProgram();
    QList<int> exitCodes;
    platform::setQuitAction([&exitCodes](int code) { exitCodes << code; });
    Window2& w = twoplayer::startGame();
    QVERIFY(w.menuBar() && w.menuBar()->isVisible());  // the same menus as the practice window

    // The File menu's Quit: refused, with the quit dialog.
    const int beeps = platform::beepCount();
    // Ctrl+Q reaches the File menu's Quit. It must be refused like a close: no exit, one beep, the
    // dialog open and the window kept.
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(exitCodes.isEmpty());
    QCOMPARE(platform::beepCount(), beeps + 1);
    QuitDialogBox2* dialog = QuitDialogBox2::existing();
    QVERIFY(dialog);
    QCOMPARE(Window2::existing(), &w);

    // "Quit" there ends the program; the windows close without asking again.
    QTest::mouseClick(&dialog->button("Quit1"), Qt::LeftButton);
    // "Quit1" ends the program once, with code 0.
    QCOMPARE(exitCodes, QList<int>{0});
    // The windows then close without a further beep or refusal, and none is left open.
    QCOMPARE(platform::beepCount(), beeps + 1);
    QVERIFY(!Window2::existing());
    QVERIFY(platform::Windows::open().empty());
}

QTEST_MAIN(Window2LifeCycleTest)
#include "tst_window2_lifecycle.moc"
