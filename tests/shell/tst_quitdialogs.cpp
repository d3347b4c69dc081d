// Every way out ends in a quit dialog: the File menu's Quit and the close box
// are refused by the practice window with QuitDialogBox2, its Quit button
// opens QuitDialogBox (QuitDialogBox2 once a report is printed). "Quit" ends
// the program with every window closed; "Don't Quit" and Escape do not.
#include "platform/Window.h"
#include "platform/desktopseams.h"
#include "practice/Window1.h"
#include "shell/InfoBox.h"
#include "shell/QuitDialogs.h"
#include "state/Module1.h"
#include "support/practice.h"
#include "support/shellfixture.h"
#include "support/testing.h"

#include <QTest>

using testing::Practice;

// Registers Practice so it can be used as a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(testing::Practice)

namespace {

// init clears this list and sets the quit action to record the code, so the program does not
// really end. Tests that quit compare the list with {0}.
QList<int> exitCodes;  // what reached the end of the program

// Whether the practice window's button of that name is visible.
bool shown(const char* name) { return Window1::instance().button(QString::fromLatin1(name)).Visible(); }

// Whichever quit dialog exists, with QuitDialogBox checked first; null when neither is open.
platform::Window* openDialog() {
    if (auto* d = QuitDialogBox::existing()) return d;
    return QuitDialogBox2::existing();
}

// The tests treat StaticText1 being visible as the hint to print before quitting.
bool hintShown(platform::Window& dialog) { return dialog.label("StaticText1").Visible(); }

// Clicks the dialog's button with the mouse, as a pupil would.
void click(platform::Window& dialog, const char* button) {
    QTest::mouseClick(&dialog.button(QString::fromLatin1(button)), Qt::LeftButton);
}

}  // namespace

class QuitDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // The quit action is replaced before any test can reach the end of the program.
    void init() {
        testing::startProgram();
        exitCodes.clear();
        platform::setQuitAction([](int code) { exitCodes << code; });
    }
    void cleanupTestCase() { testing::endProgram(); }

    void fileQuitBeforeAnySum();
    void closeBoxAfterAMarkedSum();
    void quitButtonChoosesTheDialog_data();
    void quitButtonChoosesTheDialog();
    void printHintOfQuitDialogBox2_data();
    void printHintOfQuitDialogBox2();
    void dontQuitPutsPracticeButtonsBack_data();
    void dontQuitPutsPracticeButtonsBack();
    void dontQuitAfterContinueLeavesTheNewSumToAnswer();
    void escapeIsDontQuit_data();
    void escapeIsDontQuit();
    void quitClosesEveryWindowWithoutAsking();
};

void QuitDialogsTest::fileQuitBeforeAnySum() {
    Window1& practice = Window1::instance();
    // The count is noted here, so that beeps from starting the program are not counted.
    const int beeps = platform::beepCount();
    QTest::keyClick(&practice, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(platform::beepCount(), beeps + 1);
    QuitDialogBox2* dialog = QuitDialogBox2::existing();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!hintShown(*dialog));  // nothing to print yet
    QCOMPARE(Window1::existing(), &practice);

    // Before any sum, "Don't Quit" brings back none of Print, Quit or Continue, and switch_ stays
    // 0.
    click(*dialog, "DonQuitButton");
    QVERIFY(!QuitDialogBox2::existing());
    QCOMPARE(Module1::switch_, 0);
    QVERIFY(!shown("PrintButton") && !shown("QuitButton") && !shown("ContinueButton"));
    QVERIFY(exitCodes.isEmpty());

    // It asks again, and "Quit" ends the program without another question.
    QTest::keyClick(&practice, Qt::Key_Q, Qt::ControlModifier);
    dialog = QuitDialogBox2::existing();
    QVERIFY(dialog);
    click(*dialog, "Quit1");
    QCOMPARE(Module1::switch_, 1);
    QCOMPARE(exitCodes, QList<int>{0});
    QVERIFY(platform::Windows::open().empty());
    // Two beeps in all, one for each time the dialog was opened; "Quit" itself adds none.
    QCOMPARE(platform::beepCount(), beeps + 2);
}

void QuitDialogsTest::closeBoxAfterAMarkedSum() {
    testing::putPracticeInto(Practice::Marked);
    Window1& practice = Window1::instance();
    const int beeps = platform::beepCount();
    // The close is refused: the practice window stays visible and stays the same instance, and N
    // still holds the one marked sum.
    practice.close();  // the window system's close box
    QCOMPARE(platform::beepCount(), beeps + 1);
    QuitDialogBox2* dialog = QuitDialogBox2::existing();
    QVERIFY(dialog);
    QVERIFY(hintShown(*dialog));  // a marked sum not yet printed
    QCOMPARE(Window1::existing(), &practice);
    QVERIFY(practice.isVisible());
    QCOMPARE(Module1::N, 1);
    QCOMPARE(Module1::switch_, 0);
    QVERIFY(exitCodes.isEmpty());
}

// A marked sum that is not yet printed gives QuitDialogBox with its hint, and a printed report
// gives QuitDialogBox2 without one.
void QuitDialogsTest::quitButtonChoosesTheDialog_data() {
    QTest::addColumn<Practice>("state");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("hint");
    QTest::newRow("no report yet") << Practice::Marked << "QuitDialogBox" << true;
    QTest::newRow("report printed") << Practice::ReportPrinted << "QuitDialogBox2" << false;
}

void QuitDialogsTest::quitButtonChoosesTheDialog() {
    QFETCH(Practice, state);
    QFETCH(QString, dialog);
    QFETCH(bool, hint);
    testing::putPracticeInto(state);
    Window1& practice = Window1::instance();
    const int beeps = platform::beepCount();
    QTest::mouseClick(&practice.button("QuitButton"), Qt::LeftButton);
    platform::Window* open = openDialog();
    QVERIFY(open);
    QCOMPARE(open->objectName(), dialog);
    QCOMPARE(hintShown(*open), hint);
    QCOMPARE(platform::beepCount(), beeps + 1);

    // A second press brings the same dialog forward.
    QTest::mouseClick(&practice.button("QuitButton"), Qt::LeftButton);
    QCOMPARE(openDialog(), open);
    // The practice window and the single dialog are the only windows open.
    QCOMPARE(platform::Windows::open().size(), std::size_t(2));
}

void QuitDialogsTest::printHintOfQuitDialogBox2_data() {
    QTest::addColumn<int>("sums");
    QTest::addColumn<int>("printed");
    QTest::addColumn<bool>("hint");
    QTest::newRow("no sum yet") << 0 << 0 << false;
    QTest::newRow("sums not printed") << 3 << 0 << true;
    QTest::newRow("report printed") << 3 << 1 << false;
}

void QuitDialogsTest::printHintOfQuitDialogBox2() {
    QFETCH(int, sums);
    QFETCH(int, printed);
    QFETCH(bool, hint);
    // Opened once with the opposite answer first: a closed dialog comes back
    // from its design, not as it was left.
    Module1::N = hint ? 0 : 3;
    Module1::flag2 = 0;
    click(QuitDialogBox2::instance(), "DonQuitButton");
    QVERIFY(!QuitDialogBox2::existing());

    Module1::N = sums;
    Module1::flag2 = printed;
    // instance() makes a new dialog here, which must read the N and flag2 just set.
    QCOMPARE(hintShown(QuitDialogBox2::instance()), hint);
}

// printAndQuit says whether Print and Quit come back, and continueShown whether Continue does.
void QuitDialogsTest::dontQuitPutsPracticeButtonsBack_data() {
    QTest::addColumn<Practice>("meanwhile");  // the practice window's state when "Don't Quit" is pressed
    QTest::addColumn<int>("sums");
    QTest::addColumn<int>("printed");
    QTest::addColumn<bool>("printAndQuit");
    QTest::addColumn<bool>("continueShown");
    QTest::newRow("a sum marked") << Practice::Marked << 1 << 0 << true << true;
    QTest::newRow("the 200th sum marked") << Practice::Marked << 200 << 0 << true << false;
    QTest::newRow("report printed meanwhile") << Practice::Marked << 1 << 1 << true << false;
    // The dialog does not hold the pupil back; a sum started meanwhile must
    // not get a Continue button that would skip it.
    QTest::newRow("next sum started meanwhile") << Practice::AwaitingAnswers << 2 << 0 << false << false;
    QTest::newRow("keying in a sum meanwhile") << Practice::KeyingIn << 2 << 0 << false << false;
}

void QuitDialogsTest::dontQuitPutsPracticeButtonsBack() {
    QFETCH(Practice, meanwhile);
    QFETCH(int, sums);
    QFETCH(int, printed);
    QFETCH(bool, printAndQuit);
    QFETCH(bool, continueShown);
    // The dialog is opened on a marked sum. The state is then changed while it waits, and the
    // three buttons are hidden, so whatever shows after "Don't Quit" was put back by it.
    testing::putPracticeInto(Practice::Marked);
    Window1& practice = Window1::instance();
    QTest::mouseClick(&practice.button("QuitButton"), Qt::LeftButton);
    QuitDialogBox* dialog = QuitDialogBox::existing();
    QVERIFY(dialog);

    testing::putPracticeInto(meanwhile);
    // N and flag2 are set after putPracticeInto, so they hold the row's values when the dialog
    // reads them.
    Module1::N = sums;
    Module1::flag2 = printed;
    for (const char* name : {"PrintButton", "QuitButton", "ContinueButton"})
        practice.button(QString::fromLatin1(name)).SetVisible(false);

    click(*dialog, "DonQuitButton");
    QVERIFY(!QuitDialogBox::existing());
    QCOMPARE(shown("PrintButton"), printAndQuit);
    QCOMPARE(shown("QuitButton"), printAndQuit);
    QCOMPARE(shown("ContinueButton"), continueShown);
    QCOMPARE(Module1::switch_, 0);
}

void QuitDialogsTest::dontQuitAfterContinueLeavesTheNewSumToAnswer() {
    // The same as a pupil: a sum marked, Quit, then Continue in the practice
    // window while the dialog waits, then "Don't Quit".
    Window1& practice = Window1::instance();
    // The sum is started and answered through the practice window's own controls, as a pupil would
    // do it.
    practice::startPractice(practice, 1);
    practice::answerRight(practice);
    QTest::mouseClick(&practice.button("QuitButton"), Qt::LeftButton);
    QuitDialogBox* dialog = QuitDialogBox::existing();
    QVERIFY(dialog);
    QTest::mouseClick(&practice.button("ContinueButton"), Qt::LeftButton);
    // Continue, pressed while the dialog waits, moves on to sum 2 and shows the OK button for its
    // answers.
    QCOMPARE(Module1::N, 2);
    QVERIFY(shown("OKButton"));

    // "Don't Quit" must leave the new sum to be answered: Print, Quit and Continue stay hidden,
    // and OK stays shown.
    click(*dialog, "DonQuitButton");
    QVERIFY(!shown("ContinueButton"));
    QVERIFY(!shown("PrintButton"));
    QVERIFY(!shown("QuitButton"));
    QVERIFY(shown("OKButton"));
}

// With flag2 0, Escape on QuitDialogBox puts the Quit button back. With flag2 1, QuitDialogBox2
// opens and puts nothing back.
void QuitDialogsTest::escapeIsDontQuit_data() {
    QTest::addColumn<int>("printed");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("buttonsBack");
    QTest::newRow("QuitDialogBox") << 0 << "QuitDialogBox" << true;
    QTest::newRow("QuitDialogBox2") << 1 << "QuitDialogBox2" << false;
}

void QuitDialogsTest::escapeIsDontQuit() {
    QFETCH(int, printed);
    QFETCH(QString, dialog);
    QFETCH(bool, buttonsBack);
    testing::putPracticeInto(Practice::Marked);
    Module1::flag2 = printed;
    Window1& practice = Window1::instance();
    QTest::mouseClick(&practice.button("QuitButton"), Qt::LeftButton);
    // Quit is hidden after the click, so its return can only come from what Escape did.
    practice.button("QuitButton").SetVisible(false);
    platform::Window* open = openDialog();
    QVERIFY(open);
    QCOMPARE(open->objectName(), dialog);
    // The dialog must be active for the Escape key to reach it.
    QVERIFY(QTest::qWaitForWindowActive(open));

    QTest::keyClick(open, Qt::Key_Escape);
    QVERIFY(!openDialog());
    QCOMPARE(shown("QuitButton"), buttonsBack);
    QCOMPARE(Module1::switch_, 0);
    QVERIFY(exitCodes.isEmpty());
}

// An information window is opened first, so that "Quit" must close it too without asking anything
// more.
void QuitDialogsTest::quitClosesEveryWindowWithoutAsking() {
    testing::putPracticeInto(Practice::Marked);
    Window1& practice = Window1::instance();
    practice.button("InfoButton").Push();
    QVERIFY(InfoBox::existing());
    const int beeps = platform::beepCount();
    QTest::mouseClick(&practice.button("QuitButton"), Qt::LeftButton);
    QuitDialogBox* dialog = QuitDialogBox::existing();
    QVERIFY(dialog);

    click(*dialog, "Quit1");
    QCOMPARE(Module1::switch_, 1);
    // The program ends with code 0, with switch_ set to 1 and no window left open.
    QCOMPARE(exitCodes, QList<int>{0});
    QVERIFY(platform::Windows::open().empty());
    QCOMPARE(platform::beepCount(), beeps + 1);  // the Quit button's only
}

QTEST_MAIN(QuitDialogsTest)
#include "tst_quitdialogs.moc"
