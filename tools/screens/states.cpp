/*
 * Supplies the shared routes into the practice and two-player windows, the reset to a fresh
 * launch, the registry of states and the practice and shell states. Every states file builds one
 * static Registrar, whose constructor appends its states to a single function-local vector.
 * states() hands that vector to the tool. The tool calls reset() before each state. The state's
 * lambda then drives windows with clicks, key presses and pushes, and returns the widget to grab.
 */
#include "screens.h"

#include "platform/Window.h"
#include "base/numbers.h"
#include "base/seams.h"
#include "practice/Window1.h"
#include "shell/AboutBox.h"
#include "shell/InfoBox.h"
#include "shell/QuitDialogs.h"
#include "state/Module1.h"
#include "twoplayer/Window2.h"

#include <QTest>

namespace screens {

// Windows are discarded first, then Module1 is reset. The decimal separator, today's date and the
// tick count are fixed so that every run renders the same. The quit action is replaced by one that
// does nothing, so a quit dialog cannot end the process.
void reset() {
    platform::Windows::discardAll();
    Module1::reset();
    platform::setSystemDecimalSeparator(QStringLiteral("."));
    platform::setToday([] { return QDate(2026, 12, 13); });
    platform::setTicks([] { return qint64(600000); });
    platform::setQuitAction([](int) {});
}

Window1& practiceWithSum() {
    Window1& w = Window1::instance();
    // The name is typed key by key as a pupil would. The class is set directly.
    QTest::mouseClick(&w.radio("RadioButton1"), Qt::LeftButton);
    QTest::keyClicks(&w.field("NameField"), QStringLiteral("Ada Lovelace"));
    w.field("ClassField").SetText(QStringLiteral("3B"));
    w.button("StartButton").Push();
    return w;
}

Window2& twoPlayersAtEntry() {
    Window1& practice = Window1::instance();
    QTest::mouseClick(&practice.radio("RadioButton2"), Qt::LeftButton);
    QTest::keyClicks(&practice.field("NameField"), QStringLiteral("Ada Lovelace"));
    practice.field("ClassField").SetText(QStringLiteral("3B"));
    // PushButton1 opens the two-player window, which is then reached through Window2::instance().
    practice.button("PushButton1").Push();
    Window2& w = Window2::instance();
    // The focus highlight follows focus events, which come once the window is active.
    if (!QTest::qWaitForWindowActive(&w)) qWarning("the two-player window did not become active");
    QTest::keyClicks(&w.field("NameField2"), QStringLiteral("Charles"));
    return w;
}

Window1& keyedInEntry() {
    Window1& w = Window1::instance();
    QTest::mouseClick(&w.radio("RadioButton3"), Qt::LeftButton);
    QTest::keyClicks(&w.field("NameField"), QStringLiteral("Ada"));
    w.button("StartButton").Push();
    return w;
}

// Each field gets focus and has its text selected, so the typed keys replace the old text instead
// of adding to it.
void typeOver(platform::Window& w, const std::vector<std::pair<const char*, const char*>>& entries) {
    for (const auto& [name, text] : entries) {
        platform::TextField& field = w.field(name);
        field.SetFocus();
        field.selectAll();
        QTest::keyClicks(&field, QString::fromLatin1(text));
    }
}

namespace {

// A function-local static is built on first use. Registrars in other files can therefore push into
// it whatever order static initialisation runs in.
std::vector<State>& registry() {
    static std::vector<State> all;
    return all;
}

}  // namespace

// The states are moved in, appended after those of files registered earlier.
Registrar::Registrar(std::vector<State> more) {
    for (State& state : more) registry().push_back(std::move(state));
}

const std::vector<State>& states() { return registry(); }

namespace {

const Registrar practiceAndShellStates({
        {QStringLiteral("window1-opening"), [] { return static_cast<QWidget*>(&Window1::instance()); }},
        {QStringLiteral("window1-sum"),
         [] {
             Window1& w = practiceWithSum();
             QTest::keyClicks(&w.field("Answer1"), QStringLiteral("2"));
             return static_cast<QWidget*>(&w);
         }},
        {QStringLiteral("window1-marked"),
         [] {
             Window1& w = practiceWithSum();
             // Ten right sums give a star; then ten wrong ones bring a bomb over it.
             for (int i = 0; i < 21; ++i) {
                 const bool right = i < 10 || i == 20;
                 // Right answers are read from the stored text of the current sum, Module1::N.
                 // Wrong ones are "99".
                 w.field("Answer1").SetText(right ? Module1::Ans1s[Module1::N] : QStringLiteral("99"));
                 w.field("Answer2").SetText(right ? Module1::Ans2s[Module1::N] : QStringLiteral("99"));
                 w.button("OKButton").Push();
                 // The 21st pass has no Continue, so the window stays on the last marked sum.
                 if (i < 20) w.button("ContinueButton").Push();
             }
             return static_cast<QWidget*>(&w);
         }},
        {QStringLiteral("window1-entry"), [] { return static_cast<QWidget*>(&keyedInEntry()); }},
        {QStringLiteral("window1-keyed-sum"),
         [] {
             Window1& w = keyedInEntry();
             typeOver(w, {{"EditField9", "b"}, {"EditField8", "a"}, {"EditField2", "2"}, {"EditField3", "-3"},
                          {"EditField4", "-4"}, {"EditField5", "1"}, {"EditField6", "1"}, {"EditField7", "3"}});
             QTest::keyClick(&w.field("EditField7"), Qt::Key_Return);
             QTest::keyClicks(&w.field("Answer1"), QStringLiteral("1"));
             return static_cast<QWidget*>(&w);
         }},
        {QStringLiteral("window1-entry-refused"),
         [] {
             Window1& w = keyedInEntry();
             // The rows 2, 4, 6 and 1, 2, 3 keep the same ratio: the first is twice the second.
             typeOver(w, {{"EditField2", "2"}, {"EditField3", "4"}, {"EditField4", "6"}, {"EditField5", "1"},
                          {"EditField6", "2"}, {"EditField7", "3"}});
             QTest::keyClick(&w.field("EditField7"), Qt::Key_Return);
             return static_cast<QWidget*>(&w);
         }},
        {QStringLiteral("window2-entry"), [] { return static_cast<QWidget*>(&twoPlayersAtEntry()); }},
        {QStringLiteral("window2-play"),
         [] {
             // Player 1 has marked a sum, one answer right; Player 2 is typing.
             Window2& w = twoPlayersAtEntry();
             w.button("PushButton5").Push();
             w.button("StartButton").Push();
             // Player 1's first sum is sum 1, so Ans1s[1] is right and "99" in Answer1a is wrong.
             w.field("Answer1").SetText(Module1::Ans1s[1]);
             w.field("Answer1a").SetText(QStringLiteral("99"));
             w.button("OKButton1").Push();
             QTest::keyClicks(&w.field("Answer2"), QStringLiteral("3"));
             return static_cast<QWidget*>(&w);
         }},
        {QStringLiteral("quit-dialog"),
         [] {
             // The Quit button after a marked sum, with the hint to print first.
             Window1& w = practiceWithSum();
             // OK is pushed with nothing typed, so a marked sum comes before Quit.
             w.button("OKButton").Push();
             w.button("QuitButton").Push();
             return static_cast<QWidget*>(&QuitDialogBox::instance());
         }},
        {QStringLiteral("quit-dialog2"),
         [] {
             // The close box of the practice window before any sum.
             Window1::instance().close();
             return static_cast<QWidget*>(&QuitDialogBox2::instance());
         }},
        {QStringLiteral("infobox"),
         [] {
             Window1::instance().button("InfoButton").Push();
             return static_cast<QWidget*>(&InfoBox::instance());
         }},
        {QStringLiteral("aboutbox"), [] { return static_cast<QWidget*>(&AboutBox::instance()); }},
});

}  // namespace

}  // namespace screens
