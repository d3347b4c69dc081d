/*
 * Drives the practice window with QTest clicks and key presses, and scripts the tick count the
 * program sees. open() installs a tick source before fetching the window. That source reads the
 * shared ticks value, so setSeconds can move time on after the window is open.
 */
#include "support/practice.h"

#include "base/seams.h"
#include "state/Module1.h"

#include <QHash>
#include <QTest>

namespace practice {

namespace {
// Ticks run at 60 per second, since setSeconds multiplies by 60; 3600 * 60 is therefore one hour.
qint64 ticks = 3600 * 60;  // an hour after the machine started
}

Window1& open() {
    platform::setTicks([] { return ticks; });
    Window1& w = Window1::instance();
    if (!QTest::qWaitForWindowActive(&w)) qWarning("the practice window did not become active");
    return w;
}

void chooseType(Window1& w, int level) {
    const char* names[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
    // Level 1 clicks RadioButton1 and level 3 clicks RadioButton3.
    QTest::mouseClick(&w.radio(names[level - 1]), Qt::LeftButton);
}

void type(platform::TextField& field, const QString& text) {
    // Focus is set only when missing, so typing into a field that already has focus keeps its
    // caret where it is.
    if (!field.hasFocus()) field.SetFocus();
    // Each character is sent as its Latin-1 key code.
    for (const QChar c : text) QTest::keyClick(&field, c.toLatin1());
}

void startPractice(Window1& w, int level, const QString& name) {
    chooseType(w, level);
    type(w.field("NameField"), name);
    QTest::mouseClick(&w.button("StartButton"), Qt::LeftButton);
}

void answer(Window1& w, const QString& first, const QString& second) {
    type(w.field("Answer1"), first);
    type(w.field("Answer2"), second);
    QTest::keyClick(&w.field("Answer2"), Qt::Key_Return);
}

// The expected texts are read from Module1's answer lists at the current sum number N.
void answerRight(Window1& w) { answer(w, Module1::Ans1s[Module1::N], Module1::Ans2s[Module1::N]); }

void answerWrong(Window1& w) { answer(w, QStringLiteral("99"), QStringLiteral("99")); }

// For example, 2.5 seconds becomes 150 ticks. Any fraction of a tick is dropped by the conversion.
void setSeconds(double seconds) { ticks = qint64(seconds * 60); }

void typeOver(platform::TextField& field, const QString& text) {
    field.SetFocus();
    field.selectAll();
    // With everything selected, Backspace erases the field. For a non-empty text, the first key
    // replaces the selection instead.
    if (text.isEmpty()) QTest::keyClick(&field, Qt::Key_Backspace);
    for (const QChar c : text) QTest::keyClick(&field, c.toLatin1());
}

void keyInPair(Window1& w, const QStringList& numbers) {
    const char* names[] = {"EditField2", "EditField3", "EditField4", "EditField5", "EditField6", "EditField7"};
    // numbers.value gives an empty string past the end of the list, so a short list erases the
    // fields that remain.
    for (int i = 0; i < 6; ++i) typeOver(w.field(names[i]), numbers.value(i));
}

void keyInLetter(Window1& w, int unknown, const QString& letter) {
    typeOver(w.field(unknown == 1 ? "EditField8" : "EditField9"), letter);
}

void press(QWidget* target, const QString& key) {
    static const QHash<QString, Qt::Key> named = {
        {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete}, {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right},         {"Tab", Qt::Key_Tab},       {"Return", Qt::Key_Return},
        {"Enter", Qt::Key_Enter},         {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},
        {"Home", Qt::Key_Home},           {"Escape", Qt::Key_Escape}};
    if (const auto it = named.find(key); it != named.end()) QTest::keyClick(target, *it);
    else if (key == u"Shift+a") QTest::keyClick(target, 'A', Qt::ShiftModifier);  // the capital Shift produces
    else QTest::keyClick(target, key.at(0).toLatin1());
}

}  // namespace practice
