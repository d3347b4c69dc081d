// The window runtime: a small window built from a layout table proves the
// rules every real window relies on (keys, text changes, focus, buttons,
// hover, closing and opening).
#include "platform/Window.h"
#include "platform/contrast.h"
#include "platform/fonts.h"
#include "base/keys.h"
#include "base/seams.h"
#include "support/painted.h"
#include "support/testing.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QProcess>
#include <QTest>

using namespace platform;
namespace L = platform::layout;

namespace {
// Each handler appends a short text here so a test can compare the whole sequence of events the
// runtime delivered; init clears it before every test.
QStringList events;  // what the handlers saw, in order
// Filled by Shared_Open, which is bound to two controls, so the order of names shows which control
// each call was made for.
QStringList named;   // the controls a shared handler was told of
// Holds the raw key text Field1_KeyDown received, not the numeric code in events, so tests can
// check which character or key text the runtime passed, including Backspace for an input method's
// deletion.
QStringList keys;    // the keys Field1's KeyDown was given, as texts
// Count how often the window's and Field1's Open handlers ran; openEventsRunOnceInOrder expects
// exactly one of each after instance().
int windowOpens = 0;
int controlOpens = 0;
}  // namespace

// The window under test: design, controls and handlers are static tables that the runtime reads to
// build the window and to bind each row to a member function. The handlers record what they see in
// the file's globals.
class TestWindow : public WindowOf<TestWindow> {
    Q_OBJECT

public:
    // A 300 by 200 window with a close box, so closing can go through the window system as well as
    // through Close().
    static WindowDesign design() { return WindowDesign().Title("Test").Size(300, 200).Frame(0).CloseBox(); }
    // Each control is placed at x, y, width, height. Tab numbers give the focus order Field3,
    // Field1, Field2, Sign, and Field1 takes at most 5 typed characters. OK and Cancel are the
    // Return and Escape buttons, and Plain and Tabled differ only in whether a handler is bound to
    // them.
    static std::vector<ControlDesign> controls() {
        return {
            L::TextField("Field1", 10, 10, 80, 22).LimitText(5).Tab(2),
            L::TextField("Field2", 100, 10, 80, 22).Tab(3),
            L::TextField("Field3", 190, 10, 80, 22).Tab(1),
            L::TextField("Sign", 10, 40, 80, 22).Text("+").Tab(4),
            L::PushButton("OK", 10, 170, 60, 20).Text("OK").Default(),
            L::PushButton("Cancel", 80, 170, 60, 20).Text("Cancel").Cancel(),
            L::PushButton("HiddenButton", 150, 170, 60, 20).Text("Hidden").Hidden(),
            L::PushButton("Off", 220, 170, 60, 20).Text("Off").Disabled(),
            L::StaticText("Label", 10, 100, 100, 20).Text("press me"),
            L::StaticText("Plain", 150, 100, 100, 20).Text("no events"),
            L::StaticText("Tabled", 150, 130, 100, 20).Text("from a table"),
        };
    }
    // The table is a function-local static, so it is built once on first use and returned by
    // reference. Handlers take different arguments by event: KeyDown gets the key text, the mouse
    // handlers get coordinates, and a handler with a QString parameter is given the name of the
    // control it fired for.
    static const Handlers<TestWindow>& handlers() {
        static const Handlers<TestWindow> table = {
            {"Field1", Event::KeyDown, &TestWindow::Field1_KeyDown},
            {"Field1", Event::TextChange, &TestWindow::Field1_TextChange},
            {"Field1", Event::GotFocus, &TestWindow::Field1_GotFocus},
            {"Field1", Event::LostFocus, &TestWindow::Field1_LostFocus},
            {"Field1", Event::Open, &TestWindow::Field1_Open},
            {"Sign", Event::GotFocus, &TestWindow::Sign_GotFocus},
            {"OK", Event::Action, &TestWindow::OK_Action},
            {"Cancel", Event::Action, &TestWindow::Cancel_Action},
            {"HiddenButton", Event::Action, &TestWindow::Hidden_Action},
            {"Off", Event::Action, &TestWindow::Off_Action},
            {"Off", Event::MouseEnter, &TestWindow::Off_MouseEnter},
            {"Off", Event::MouseExit, &TestWindow::Off_MouseExit},
            {"Label", Event::MouseDown, &TestWindow::Label_MouseDown},
            {"Label", Event::MouseUp, &TestWindow::Label_MouseUp},
            // A row built from a name held as text, as a window builds rows from a table.
            {QStringLiteral("Tabled"), Event::MouseEnter, &TestWindow::Tabled_MouseEnter},
            {"Label", Event::Open, &TestWindow::Shared_Open},
            {"Plain", Event::Open, &TestWindow::Shared_Open},
        };
        return table;
    }

    // Shared by every TestWindow and read by Event_CancelClose; init resets it so a refused close
    // cannot leak into the next test.
    static inline bool refuseClose = false;

    // Returning true refuses the key: the tests show a refused key changes neither text nor caret,
    // and a refused Tab leaves focus where it is. Returning false lets the runtime apply the key.
    bool Field1_KeyDown(const QString& key) {
        events << QStringLiteral("key %1").arg(keyCode(key));
        keys << key;
        if (key == QStringLiteral("x")) return true;
        // Tab is refused only while the text is "notab", so the other tests can still tab out of
        // Field1.
        if (keyCode(key) == Key::Tab && field("Field1").Text() == QStringLiteral("notab")) return true;
        return false;
    }
    // Runs after the text has changed, whether by typing, by an input method or by SetText from
    // code.
    void Field1_TextChange() {
        TextField& f = field("Field1");
        events << QStringLiteral("change %1").arg(f.Text());
        // A rule that takes back a typed "9" by setting its own text again.
        if (f.Text().contains(u'9')) {
            // Assumes the 9 was just typed, so it sits one before the caret. For example, "12"
            // with the caret at 1, typing 9 gives "192" with SelStart 2, so caret is 1. Removing
            // that character gives "12" and the caret goes back to 1.
            const int caret = f.SelStart() - 1;
            // SetText re-enters this handler while it is still running. The inner call sees "12",
            // which has no 9, so the recursion stops after one level.
            f.SetText(f.Text().remove(caret, 1));
            f.SetSelStart(caret);
        }
    }
    void Field1_GotFocus() { events << QStringLiteral("got 1"); }
    void Field1_LostFocus() { events << QStringLiteral("lost 1"); }
    void Field1_Open() { ++controlOpens; }
    void Sign_GotFocus() {
        TextField& f = field("Sign");
        // Puts the caret after the sign whenever Sign gains focus. caretPlacedByGotFocusSurvives
        // checks that this placement is kept after both Tab and a mouse click.
        if (f.Text() == QStringLiteral("+")) f.SetSelStart(1);
    }
    void OK_Action() { events << QStringLiteral("OK"); }
    void Cancel_Action() { events << QStringLiteral("Cancel"); }
    void Hidden_Action() { events << QStringLiteral("Hidden"); }
    void Off_Action() { events << QStringLiteral("Off"); }
    void Off_MouseEnter() { events << QStringLiteral("enter Off"); }
    void Off_MouseExit() { events << QStringLiteral("exit Off"); }
    // Returning true accepts the press. mouseUpFollowsAcceptedMouseDown shows that the matching
    // release is then delivered to the label even when it happens outside it.
    bool Label_MouseDown(int, int) {
        events << QStringLiteral("down Label");
        return true;
    }
    void Label_MouseUp(int, int) { events << QStringLiteral("up Label"); }
    // Bound to both Label and Plain for Open, and told which one fired.
    void Shared_Open(const QString& control) { named << control; }
    // Reads the label's own text, so the recorded event is "enter from a table". This proves the
    // row was bound to the right control.
    void Tabled_MouseEnter(const QString& control) { events << QStringLiteral("enter ") + label(control).Text(); }

protected:
    // Counts window Open calls. Together with Field1_Open, it shows each runs once per build.
    void Event_Open() override { ++windowOpens; }
    // Returning true refuses the close. Both Close() and the window system's close() consult this.
    bool Event_CancelClose(bool) override { return refuseClose; }
};

// A window with a misspelt handler row: "Labl" for its control "Label".
class MisspeltWindow : public WindowOf<MisspeltWindow> {
    Q_OBJECT

public:
    // Only used by misspeltRowEndsTheBuild, inside a child process, because building it is
    // expected to end the program.
    static WindowDesign design() { return WindowDesign().Title("Misspelt").Size(200, 100).Frame(0); }
    static std::vector<ControlDesign> controls() { return {L::StaticText("Label", 10, 10, 100, 20).Text("press me")}; }
    static const Handlers<MisspeltWindow>& handlers() {
        // The row names "Labl", but the only control is "Label", so no control matches.
        static const Handlers<MisspeltWindow> table = {{"Labl", Event::MouseEnter, &MisspeltWindow::Label_MouseEnter}};
        return table;
    }
    void Label_MouseEnter() {}
};

// Qt Test runs every private slot as a test, with init called before each one. Data slots ending
// in _data supply rows to the test of the same name.
class WindowTest : public QObject {
    Q_OBJECT

    TestWindow& open() {
        // instance() returns the one live TestWindow and builds it from the tables if none exists.
        TestWindow& w = TestWindow::instance();
        // Key clicks need the window to be active. A failed wait only warns, so the test goes on
        // and fails on its own checks instead.
        if (!QTest::qWaitForWindowActive(&w)) qWarning("the test window did not become active");
        return w;
    }

private slots:
    void init() {
        // Both calls come before the counters are reset, so the window each test opens is built
        // inside that test. openEventsRunOnceInOrder depends on this because it expects both Open
        // counters at 1.
        testing::freshStart();
        Windows::discardAll();
        events.clear();
        named.clear();
        keys.clear();
        windowOpens = controlOpens = 0;
        // refuseClose is static and outlives any window, so it must be reset here too.
        TestWindow::refuseClose = false;
    }

    void keyCodes_data();
    void keyCodes();
    void printableKeyIsTheCharacterProduced_data();
    void printableKeyIsTheCharacterProduced();
    void inputMethodTextIsTyped_data();
    void inputMethodTextIsTyped();
    void refusedKeyIsDroppedCompletely();
    void textChangeOnlyOnChangeAndReentrant();
    void limitAppliesToTypingOnly();
    void noPasteOrCut();
    void pushRunsOnHiddenButNotDisabled();
    void returnAndEscapePushDefaultAndCancel();
    void defaultSetFromCodeTakesReturn();
    void sharedHandlerIsToldItsControl();
    void focusOrderFollowsTabIndex();
    void caretPlacedByGotFocusSurvives_data();
    void caretPlacedByGotFocusSurvives();
    void hoverIsReportedOnDisabledButton();
    void mouseUpFollowsAcceptedMouseDown();
    void closeCanBeRefusedAndClosedWindowIsForgotten();
    void openEventsRunOnceInOrder();
    void staticTextShowsWholeLinesThatFit();
    void contrastRatioIsTheWcagOne_data();
    void contrastRatioIsTheWcagOne();
    void lockedFieldTextIsReadable_data();
    void lockedFieldTextIsReadable();
    void staticTextAlignmentCanChange();
    void handlerFromATableRowIsBound();
    void misspeltRowEndsTheBuild();
};

// Maps a Qt key and its modifiers to the code the runtime passes to KeyDown. Shift+Backtab and
// plain Tab both give 9, keypad Enter gives the same 13 as Return, and printable keys give their
// character, so Key_A with no modifier gives 'a', which is 97.
void WindowTest::keyCodes_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    struct Row { const char* name; int key; int mods; int code; };
    const Row rows[] = {
        {"backspace", Qt::Key_Backspace, 0, 8}, {"tab", Qt::Key_Tab, 0, 9}, {"shift tab", Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {"return", Qt::Key_Return, 0, 13}, {"keypad enter is return", Qt::Key_Enter, Qt::KeypadModifier, 13},
        {"escape", Qt::Key_Escape, 0, 27}, {"home", Qt::Key_Home, 0, 1}, {"end", Qt::Key_End, 0, 4},
        {"page up", Qt::Key_PageUp, 0, 11}, {"page down", Qt::Key_PageDown, 0, 12},
        {"left", Qt::Key_Left, 0, 28}, {"right", Qt::Key_Right, 0, 29}, {"up", Qt::Key_Up, 0, 30},
        {"down", Qt::Key_Down, 0, 31}, {"delete", Qt::Key_Delete, 0, 127},
        {"digit", Qt::Key_5, 0, '5'}, {"minus", Qt::Key_Minus, 0, '-'}, {"letter", Qt::Key_A, 0, 'a'},
        {"space", Qt::Key_Space, 0, ' '},
    };
    for (const Row& r : rows) QTest::newRow(r.name) << r.key << r.mods << r.code;
}

void WindowTest::keyCodes() {
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    TestWindow& w = open();
    w.field("Field1").SetFocus();
    // SetFocus fires Field1_GotFocus and records "got 1", so events is cleared to make the key the
    // first entry.
    events.clear();
    QTest::keyClick(&w.field("Field1"), Qt::Key(qtKey), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!events.isEmpty());
    // Only the first entry is checked, because a key such as Tab or a letter may add later
    // entries, like "lost 1" or "change a".
    QCOMPARE(events.first(), QStringLiteral("key %1").arg(code));
}

// A printable key is the character the keyboard produced, whatever Latin
// letter its key code names; the letter of the key code serves only a press
// that brings no character.
void WindowTest::printableKeyIsTheCharacterProduced_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("given");
    struct Row { const char* name; int key; int mods; const char16_t* text; const char16_t* given; };
    const Row rows[] = {
        {"capital under Shift", Qt::Key_A, Qt::ShiftModifier, u"A", u"A"},
        {"capital under Caps Lock", Qt::Key_A, 0, u"A", u"A"},
        {"small letter under Caps Lock and Shift", Qt::Key_A, Qt::ShiftModifier, u"a", u"a"},
        {"Turkish dotless i on the key of I", Qt::Key_I, 0, u"ı", u"ı"},
        {"Turkish dotted capital I", 0x130, Qt::ShiftModifier, u"İ", u"İ"},
        {"Persian digit in a field for text", Qt::Key_1, 0, u"۱", u"۱"},
        {"letter of two UTF-16 units", 0x1E900, Qt::ShiftModifier, u"\U0001E900", u"\U0001E900"},
        {"no character: the key code's capital under Shift", Qt::Key_A, Qt::ShiftModifier, u"", u"A"},
        {"no character: the key code's letter", Qt::Key_A, 0, u"", u"a"},
        {"dead key: no key at all", Qt::Key_Dead_Acute, 0, u"", nullptr},
    };
    for (const Row& r : rows) {
        // A null given marks a press that must not reach KeyDown at all. It becomes an empty list,
        // so both keys and the field's text stay empty.
        const QStringList given = r.given ? QStringList{QString::fromUtf16(r.given)} : QStringList();
        QTest::newRow(r.name) << r.key << r.mods << QString::fromUtf16(r.text) << given;
    }
}

void WindowTest::printableKeyIsTheCharacterProduced() {
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QStringList, given);
    TestWindow& w = open();
    TextField& f = w.field("Field1");
    f.SetFocus();
    // sendKeyEvent carries an explicit text, which stands for the character the keyboard produced.
    // In the Caps Lock rows that text differs from what the key and its modifiers alone would
    // suggest.
    QTest::sendKeyEvent(QTest::Click, &f, Qt::Key(qtKey), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(keys, given);
    // Every row types at most one character into an empty field, well under the limit of 5. So the
    // text equals whatever KeyDown was given, and it stays empty for the dead key.
    QCOMPARE(f.Text(), given.join(QString()));
}

// What an input method sends Field1 (limit 5; KeyDown refuses "x"; its text
// change takes a "9" back): a pre-edit text on its own, then a commit that
// may replace `replaced` characters from `from` (relative to the caret).
// Each committed character goes through KeyDown as a key would.
void WindowTest::inputMethodTextIsTyped_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("replaced");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caretAfter");
    QTest::addColumn<QStringList>("given");
    // Backspace is compared as the runtime's own key text, since that is what KeyDown receives
    // when an input method deletes without inserting.
    const QString backspace = keyText(Key::Backspace);
    QTest::newRow("composed letter") << "Mar" << 3 << "" << "í" << 0 << 0 << "Marí" << 4 << QStringList{"í"};
    QTest::newRow("composed letter within the text") << "Mra" << 1 << "" << "á" << 0 << 0 << "Mára" << 2
                                                     << QStringList{"á"};
    QTest::newRow("pre-edit alone types nothing") << "ab" << 2 << "´" << "" << 0 << 0 << "ab" << 2 << QStringList();
    QTest::newRow("pre-edit, then its commit, typed once") << "ab" << 2 << "´" << "é" << 0 << 0 << "abé" << 3
                                                           << QStringList{"é"};
    QTest::newRow("characters one at a time, a refused one dropped")
        << "" << 0 << "" << "axb" << 0 << 0 << "ab" << 2 << QStringList{"a", "x", "b"};
    // KeyDown still receives f, but typing stops at the 5-character limit: "abc" plus d and e
    // fills it. So the limit is applied after KeyDown accepts a character.
    QTest::newRow("the limit holds") << "abc" << 3 << "" << "def" << 0 << 0 << "abcde" << 5
                                     << QStringList{"d", "e", "f"};
    // 3 gives "123", 9 gives "1239", which TextChange takes back to "123", and 4 gives "1234" with
    // the caret at 4. KeyDown saw all three characters.
    QTest::newRow("a character the text change takes back")
        << "12" << 2 << "" << "394" << 0 << 0 << "1234" << 4 << QStringList{"3", "9", "4"};
    // Tab and carriage return inside a commit are skipped before KeyDown, so only b is given.
    QTest::newRow("control characters type nothing") << "a" << 1 << "" << "\tb\r" << 0 << 0 << "ab" << 2
                                                     << QStringList{"b"};
    // Two characters of two UTF-16 units each: KeyDown is given each whole pair, and the caret
    // ends after all 4 code units.
    QTest::newRow("letters of two UTF-16 units") << "" << 0 << "" << QString::fromUtf16(u"\U0001E900\U0001E922")
                                                 << 0 << 0 << QString::fromUtf16(u"\U0001E900\U0001E922") << 4
                                                 << QStringList{QString::fromUtf16(u"\U0001E900"),
                                                                QString::fromUtf16(u"\U0001E922")};
    // from -1 with replaced 1 selects the one character before the caret. "Ta" with the caret at 2
    // has its "a" replaced by "â", and the caret stays at 2.
    QTest::newRow("replaced letter in front of the caret") << "Ta" << 2 << "" << "â" << -1 << 1 << "Tâ" << 2
                                                            << QStringList{"â"};
    QTest::newRow("replaced with nothing: Backspace") << "Tab" << 3 << "" << "" << -1 << 1 << "Ta" << 2
                                                      << QStringList{backspace};
    // x is refused, so the replaced "b" stays too: a refused commit removes nothing.
    QTest::newRow("refused replacement leaves text and caret") << "ab" << 2 << "" << "x" << -1 << 1 << "ab" << 2
                                                               << QStringList{"x"};
}

void WindowTest::inputMethodTextIsTyped() {
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    QFETCH(int, from);
    QFETCH(int, replaced);
    QFETCH(QString, shown);
    QFETCH(int, caretAfter);
    QFETCH(QStringList, given);
    TestWindow& w = open();
    TextField& f = w.field("Field1");
    f.SetText(text);
    f.SetFocus();
    f.SetSelStart(caret);
    keys.clear();
    if (!preedit.isEmpty()) {
        // A commit-less event carrying only pre-edit text. The field's Text() must not include it.
        QInputMethodEvent composing(preedit, {});
        QApplication::sendEvent(&f, &composing);
        QCOMPARE(f.Text(), text);
    }
    QInputMethodEvent committed;
    // The commit replaces `replaced` characters starting `from` characters from the caret, as the
    // data rows describe.
    committed.setCommitString(commit, from, replaced);
    QApplication::sendEvent(&f, &committed);
    QCOMPARE(f.Text(), shown);
    QCOMPARE(f.SelStart(), caretAfter);
    // Checks that no selection is left behind by the replacement.
    QCOMPARE(f.SelLength(), 0);
    QCOMPARE(keys, given);
}

void WindowTest::refusedKeyIsDroppedCompletely() {
    TestWindow& w = open();
    TextField& f = w.field("Field1");
    f.SetText(QStringLiteral("ab"));
    f.SetFocus();
    f.SetSelStart(1);
    events.clear();
    // 'x' is refused by Field1_KeyDown and is recorded as its code 120.
    QTest::keyClick(&f, 'x');
    QCOMPARE(f.Text(), QStringLiteral("ab"));
    QCOMPARE(f.SelStart(), 1);
    // No "change" entry follows the key, so a refused key does not even produce a temporary edit.
    QCOMPARE(events, QStringList{QStringLiteral("key 120")});  // no text change
    // A refused Tab does not move the focus.
    f.SetText(QStringLiteral("notab"));
    QTest::keyClick(&f, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&f));
    // Keys with Ctrl never reach the field.
    events.clear();
    // Ctrl+A is not passed to KeyDown, so nothing is recorded.
    QTest::keyClick(&f, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(events.isEmpty());
}

void WindowTest::textChangeOnlyOnChangeAndReentrant() {
    TestWindow& w = open();
    TextField& f = w.field("Field1");
    f.SetText(QStringLiteral("12"));
    // SetText from code fires TextChange even though the field has no focus.
    QCOMPARE(events, QStringList{QStringLiteral("change 12")});
    events.clear();
    f.SetText(QStringLiteral("12"));  // the same text: no event
    QVERIFY(events.isEmpty());

    // Typing "9" in the middle: the handler takes it back by setting its own
    // text, runs again inside that assignment, and the caret it sets stays.
    f.SetFocus();
    f.SetSelStart(1);
    events.clear();
    QTest::keyClick(&f, '9');
    QCOMPARE(f.Text(), QStringLiteral("12"));
    QCOMPARE(f.SelStart(), 1);
    // '9' is code 57. The first change shows "192" and the nested one shows "12", in that order.
    // The final caret is the one the handler set, not the one typing left.
    QCOMPARE(events, (QStringList{QStringLiteral("key 57"), QStringLiteral("change 192"), QStringLiteral("change 12")}));
}

void WindowTest::limitAppliesToTypingOnly() {
    TestWindow& w = open();
    TextField& f = w.field("Field1");  // limit 5
    f.SetFocus();
    // Only the first five characters fit, so the 6 is dropped.
    QTest::keyClicks(&f, QStringLiteral("123456"));
    QCOMPARE(f.Text(), QStringLiteral("12345"));
    // Typing over a selection keeps within the limit.
    f.SetSelStart(1);
    // Selects "23" in "12345". Typing 7 replaces it, giving 5 - 2 + 1 = 4 characters, which is
    // within the limit, so "1745" results.
    f.SetSelLength(2);
    QTest::keyClick(&f, '7');
    QCOMPARE(f.Text(), QStringLiteral("1745"));
    f.SetText(QStringLiteral("abcdefgh"));  // code is never cut
    QCOMPARE(f.Text(), QStringLiteral("abcdefgh"));
}

void WindowTest::noPasteOrCut() {
    TestWindow& w = open();
    // Field2 has no KeyDown handler, so every key here meets only the runtime's own editing rules.
    TextField& f = w.field("Field2");
    f.SetText(QStringLiteral("42"));
    f.SetFocus();
    // The clipboard is set beforehand. It still holding "999" at the end shows that neither Ctrl+X
    // nor Shift+Delete put anything on it.
    QApplication::clipboard()->setText(QStringLiteral("999"));
    QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&f, Qt::Key_Insert, Qt::ShiftModifier);
    f.SetSelStart(0);
    f.SetSelLength(2);
    QTest::keyClick(&f, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&f, Qt::Key_Delete, Qt::ShiftModifier);  // deletes like Delete, but puts nothing on the clipboard
    // A middle click is another paste route, next to Ctrl+V and Shift+Insert.
    QTest::mouseClick(&f, Qt::MiddleButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("999"));
    QVERIFY(!f.Text().contains(QStringLiteral("999")));
    // With no context menu and no drops accepted, those paste routes are closed as well.
    QCOMPARE(f.contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(!f.acceptDrops());
}

void WindowTest::pushRunsOnHiddenButNotDisabled() {
    TestWindow& w = open();
    // Push() from code runs Action on a hidden button. On a disabled one it does nothing, so only
    // "Hidden" is recorded.
    w.button("HiddenButton").Push();
    w.button("Off").Push();
    QCOMPARE(events, QStringList{QStringLiteral("Hidden")});
    // Buttons take no focus, which keeps the keyboard focus in the fields.
    QCOMPARE(w.button("OK").focusPolicy(), Qt::NoFocus);
}

void WindowTest::returnAndEscapePushDefaultAndCancel() {
    TestWindow& w = open();
    // Field2 has no key handler, so Return and Escape reach the default and cancel buttons.
    w.field("Field2").SetFocus();  // no key handler
    QTest::keyClick(&w.field("Field2"), Qt::Key_Return);
    QTest::keyClick(&w.field("Field2"), Qt::Key_Escape);
    QCOMPARE(events, (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
    // A hidden or disabled default button is not pushed.
    events.clear();
    w.button("OK").SetVisible(false);
    QTest::keyClick(&w.field("Field2"), Qt::Key_Return);
    QVERIFY(events.isEmpty());
    // With no field focused the window itself routes Return.
    w.button("OK").SetVisible(true);
    // With no control focused, the Return key is sent to the window itself, and it still pushes
    // OK.
    w.takeFocusFromControls();
    QTest::keyClick(&w, Qt::Key_Return);
    QCOMPARE(events, QStringList{QStringLiteral("OK")});
}

void WindowTest::defaultSetFromCodeTakesReturn() {
    TestWindow& w = open();
    // Default is moved from code: after this, Return pushes Cancel and isDefault reports the
    // change.
    w.button("OK").SetDefault(false);
    w.button("Cancel").SetDefault(true);
    w.takeFocusFromControls();
    QTest::keyClick(&w, Qt::Key_Return);
    QCOMPARE(events, QStringList{QStringLiteral("Cancel")});
    QVERIFY(w.button("Cancel").isDefault() && !w.button("OK").isDefault());
}

void WindowTest::sharedHandlerIsToldItsControl() {
    open();
    // Open runs for controls in layout order, Label before Plain, each call naming its own
    // control.
    QCOMPARE(named, (QStringList{QStringLiteral("Label"), QStringLiteral("Plain")}));
}

void WindowTest::focusOrderFollowsTabIndex() {
    TestWindow& w = open();
    // The comments give each field's Tab number. Tab moves 1 to 2 to 3, and Shift+Tab moves back.
    w.field("Field3").SetFocus();  // tab 1
    QTest::keyClick(&w.field("Field3"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&w.field("Field1")));  // tab 2
    events.clear();
    QTest::keyClick(&w.field("Field1"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&w.field("Field2")));  // tab 3
    // Tab first goes through Field1's KeyDown, recorded as code 9, and only then does Field1 lose
    // focus.
    QCOMPARE(events, (QStringList{QStringLiteral("key 9"), QStringLiteral("lost 1")}));
    QTest::keyClick(&w.field("Field2"), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&w.field("Field1")));
    QCOMPARE(events.last(), QStringLiteral("got 1"));
}

void WindowTest::caretPlacedByGotFocusSurvives_data() {
    QTest::addColumn<bool>("byClick");
    QTest::newRow("tab") << false;
    QTest::newRow("click") << true;
}

void WindowTest::caretPlacedByGotFocusSurvives() {
    QFETCH(bool, byClick);
    TestWindow& w = open();
    w.field("Field2").SetFocus();
    TextField& sign = w.field("Sign");
    // Clicking at x 5, left of the "+", would put the caret at 0. Sign_GotFocus's SelStart(1) must
    // win over that click placement.
    if (byClick) QTest::mouseClick(&sign, Qt::LeftButton, {}, QPoint(5, 10));  // left of the "+"
    else QTest::keyClick(&w.field("Field2"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&sign));
    QCOMPARE(sign.SelLength(), 0);
    QCOMPARE(sign.SelStart(), 1);
    QTest::keyClick(&sign, '2');
    // The typed 2 lands after the sign, which confirms the caret stayed at 1.
    QCOMPARE(sign.Text(), QStringLiteral("+2"));
}

void WindowTest::hoverIsReportedOnDisabledButton() {
    TestWindow& w = open();
    QWidget* off = &w.button("Off");
    // Starting over OK makes the next move an entry into Off. QTRY_COMPARE waits, because hover
    // events may arrive after the move.
    QTest::mouseMove(&w.button("OK"));
    QTest::mouseMove(off);
    QTRY_COMPARE(events, QStringList{QStringLiteral("enter Off")});
    QTest::mouseMove(&w.button("Cancel"));
    QTRY_COMPARE(events, (QStringList{QStringLiteral("enter Off"), QStringLiteral("exit Off")}));
}

void WindowTest::mouseUpFollowsAcceptedMouseDown() {
    TestWindow& w = open();
    StaticText& label = w.label("Label");
    QTest::mousePress(&label, Qt::LeftButton);
    // Released far away: the release still belongs to the label.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(250, 80));
    QCOMPARE(events, (QStringList{QStringLiteral("down Label"), QStringLiteral("up Label")}));
    // A text with no mouse handler lets the press through.
    QVERIFY(w.label("Plain").testAttribute(Qt::WA_TransparentForMouseEvents));
}

void WindowTest::closeCanBeRefusedAndClosedWindowIsForgotten() {
    TestWindow* first = &open();
    TestWindow::refuseClose = true;
    // Close() returns false when CancelClose refuses, and the same window stays registered.
    QVERIFY(!first->Close());
    QCOMPARE(TestWindow::existing(), first);
    first->close();  // the window system's close box goes the same way
    QCOMPARE(TestWindow::existing(), first);

    TestWindow::refuseClose = false;
    // Text is set before the real close, so the test can check that a rebuilt window does not
    // carry it over.
    first->field("Field1").SetText(QStringLiteral("kept?"));
    QVERIFY(first->Close());
    // After an accepted close, existing() returns null and the next instance() builds a new
    // window.
    QVERIFY(TestWindow::existing() == nullptr);
    TestWindow& second = TestWindow::instance();  // built afresh from its design
    QVERIFY(&second != first || second.field("Field1").Text().isEmpty());
    // The new window's Field1 starts empty, as in its design.
    QVERIFY(second.field("Field1").Text().isEmpty());
}

void WindowTest::openEventsRunOnceInOrder() {
    TestWindow& w = TestWindow::instance();
    TestWindow& again = TestWindow::instance();
    // A second instance() returns the same window without running Open again, so both counters
    // stay at 1.
    QCOMPARE(&w, &again);
    QCOMPARE(controlOpens, 1);
    QCOMPARE(windowOpens, 1);
    // The window is named after its class, and each control is a child named after its layout
    // name.
    QCOMPARE(w.objectName(), QStringLiteral("TestWindow"));
    QVERIFY(w.findChild<QWidget*>(QStringLiteral("Field1")));
}

void WindowTest::staticTextShowsWholeLinesThatFit() {
    TestWindow& w = open();
    StaticText& label = w.label("Plain");  // 100 x 20: one line of 12 px text
    // Both "\r" and "\n" end a line. Only whole lines that fit the height are shown: one at a
    // height of 20 and all three at a height of 60.
    label.SetText(QStringLiteral("one\rtwo\nthree"));
    QCOMPARE(label.shownLines(), QStringList{QStringLiteral("one")});
    label.resize(100, 60);
    QCOMPARE(label.shownLines(), (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
    // The tab becomes one blank, while the double space is kept as two.
    label.SetText(QStringLiteral("a\tb  c"));  // a tab is one blank; runs of blanks stay
    QCOMPARE(label.shownLines().first(), QStringLiteral("a b  c"));
    // Wrapping at 60 pixels gives several lines. Joining them with spaces rebuilds the sentence,
    // so no word is split or lost.
    const QStringList wrapped = wrapLines(QStringLiteral("alpha beta gamma delta"), label.font(), 60, true);
    QVERIFY(wrapped.size() > 1);
    QCOMPARE(wrapped.join(u' '), QStringLiteral("alpha beta gamma delta"));
}

void WindowTest::contrastRatioIsTheWcagOne_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // The ratio is (L1 + 0.05) / (L2 + 0.05) with the lighter colour's luminance on top. For white
    // and black that is 1.05 / 0.05 = 21, in either order, and equal colours give 1.
    QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
    QTest::newRow("either order") << QColor(255, 255, 255) << QColor(0, 0, 0) << 21.0;
    QTest::newRow("the same") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
    QTest::newRow("the style's locked grey") << QColor(0xbe, 0xbe, 0xbe) << QColor(0xef, 0xef, 0xef) << 1.62;
    QTest::newRow("mid grey on white") << QColor(0x76, 0x76, 0x76) << QColor(255, 255, 255) << 4.54;
}

void WindowTest::contrastRatioIsTheWcagOne() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // A tolerance of 0.01 matches the two-decimal expected ratios. On failure the message prints
    // the actual value.
    QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(a, b))));
}

void WindowTest::lockedFieldTextIsReadable_data() {
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    // An invalid QColor leaves the field in the style's own text colour, so SetTextColor is
    // skipped.
    QTest::addColumn<QColor>("textColor");  // invalid: the style's own
    QTest::addColumn<QString>("text");
    QTest::newRow("a name") << "System" << 12 << false << QColor() << "Ada Lovelace";
    // Strokes so thin that no pixel is painted in the full colour.
    QTest::newRow("a short name") << "System" << 12 << false << QColor() << "Ada";
    QTest::newRow("a name of slanted strokes") << "System" << 12 << false << QColor() << "Ivy";
    QTest::newRow("a marked answer") << "Helvetica" << 15 << true << QColor() << "-2.75";
    QTest::newRow("an answer in black") << "Helvetica" << 15 << true << QColor(0, 0, 0) << "99";
    QTest::newRow("a name in red") << "Helvetica" << 12 << false << QColor(200, 0, 0) << "Charles";
}

// Locked fields keep their grey look (a grey ground, text paler than when
// open) but their text reads at 4.5 : 1 or better, as painted.
void WindowTest::lockedFieldTextIsReadable() {
    QFETCH(QString, font);
    QFETCH(int, size);
    QFETCH(bool, bold);
    QFETCH(QColor, textColor);
    QFETCH(QString, text);
    TestWindow& w = open();
    TextField& field = w.field("Field2");
    field.setFont(screenFont(font, size, {bold}));
    if (textColor.isValid()) field.SetTextColor(textColor);
    field.SetText(text);
    // The painted text and its background are captured before and after locking, so the two looks
    // can be compared.
    const painted::Text open = painted::inControl(field);
    field.SetEnabled(false);
    const painted::Text locked = painted::inControl(field);
    // The 4.5 : 1 threshold is checked on the colours actually painted. The failure message
    // describes what was measured.
    QVERIFY2(locked.ratio() >= 4.5, qPrintable(locked.describe()));
    QVERIFY2(locked.behind != open.behind, "a locked field looks like an open one");
    // The locked background must be darker than the open one, and the locked ink must differ from
    // the open ink, so the field still looks locked while staying readable.
    QVERIFY(relativeLuminance(locked.behind) < relativeLuminance(open.behind));
    QVERIFY(locked.ink != open.ink);
}

void WindowTest::staticTextAlignmentCanChange() {
    TestWindow& w = open();
    StaticText& label = w.label("Plain");
    label.SetText(QStringLiteral("ab"));
    // Scans pixel columns from the left and returns the first x holding a visible dark pixel
    // (alpha above 0, lightness below 128), or -1 if there is none.
    auto leftmostInk = [&label] {
        const QImage image = label.grab().toImage();
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y).alpha() > 0 && image.pixelColor(x, y).lightness() < 128) return x;
        return -1;
    };
    QCOMPARE(label.TextAlign(), Align::Left);
    QVERIFY(leftmostInk() < 5);
    label.SetTextAlign(Align::Right);
    QCOMPARE(label.TextAlign(), Align::Right);
    // After right alignment the first ink must lie past half the label's width, and switching back
    // to left alignment must bring it back under 5 pixels.
    QVERIFY(leftmostInk() > label.width() / 2);
    label.SetTextAlign(Align::Left);
    QVERIFY(leftmostInk() < 5);
}

void WindowTest::handlerFromATableRowIsBound() {
    TestWindow& w = open();
    StaticText& tabled = w.label("Tabled");
    // Binding a MouseEnter handler from a row whose name was built at run time makes the label
    // receive mouse events.
    QVERIFY(!tabled.testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::mouseMove(&tabled);
    QTRY_COMPARE(events, QStringList{QStringLiteral("enter from a table")});
}

// Building a window whose handler row names none of its controls ends the
// program with a message that names the window, the row's control and its
// event. The build runs in a child process: this test run itself, told by
// the environment to build the window.
void WindowTest::misspeltRowEndsTheBuild() {
    const char* const buildIt = "TANDREL_TEST_BUILD_MISSPELT_WINDOW";
    // In the child process the variable is set, and building the window is expected to end the
    // program before the return is reached.
    if (qEnvironmentVariableIsSet(buildIt)) {
        MisspeltWindow::instance();
        // If the build accepts the bad row, the child exits normally, and the parent's CrashExit
        // check fails.
        return;  // reached only when the build lets the row pass
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(buildIt), QStringLiteral("1"));
    // The child inherits the parent's environment plus the variable. Merged channels collect its
    // message from either output stream.
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The child reruns this test program with only this test function named. -nocrashhandler turns
    // off Qt Test's crash handler for the child run.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("-nocrashhandler"), QStringLiteral("misspeltRowEndsTheBuild")});
    // Waits up to 60 seconds. A child that hangs fails here rather than blocking the run.
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    // Ending the program counts as a crash exit. The output is printed whenever a check fails.
    QVERIFY2(child.exitStatus() == QProcess::CrashExit, qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("MisspeltWindow has no control named Labl for its MouseEnter handler row")),
             qPrintable(output));
}

// Creates the application object that the widget tests need, then runs every test slot of
// WindowTest.
QTEST_MAIN(WindowTest)
#include "tst_window.moc"
