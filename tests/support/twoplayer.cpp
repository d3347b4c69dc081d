/*
 * Drives the two-player window. startGame opens it from the practice window with player 1's
 * details, enters player 2, then starts the game, in that order. Per-player helpers turn a player
 * number into control names, so answer, mark and next serve either side. answer types like a
 * pupil, while mark sets the texts with SetText and pushes the button directly. press sends each
 * character as one key, mapping the program's control-key codes to Qt keys.
 */
#include "support/twoplayer.h"

#include "base/keys.h"
#include "practice/Window1.h"
#include "state/Module1.h"
#include "support/practice.h"

#include <QTest>

namespace twoplayer {

Window2& openFromPractice(int level, const QString& name, const QString& className) {
    Window1& practiceWindow = practice::open();
    practice::chooseType(practiceWindow, level);
    practice::type(practiceWindow.field("NameField"), name);
    // The class is set directly, whereas the name is typed key by key.
    practiceWindow.field("ClassField").SetText(className);
    QTest::mouseClick(&practiceWindow.button("PushButton1"), Qt::LeftButton);
    Window2& w = Window2::instance();
    if (!QTest::qWaitForWindowActive(&w)) qWarning("the two-player window did not become active");
    return w;
}

void enterPlayer2(Window2& w, const QString& name, const QString& className) {
    practice::type(w.field("NameField2"), name);
    w.field("ClassField2").SetText(className);
    QTest::mouseClick(&w.button("PushButton5"), Qt::LeftButton);
}

Window2& startGame(int level) {
    Window2& w = openFromPractice(level);
    enterPlayer2(w);
    QTest::mouseClick(&w.button("StartButton"), Qt::LeftButton);
    return w;
}

// Player 1 gets Answer1 and Answer1a; any other number gets player 2's names.
QString answerX(int player) { return player == 1 ? QStringLiteral("Answer1") : QStringLiteral("Answer2"); }
QString answerY(int player) { return player == 1 ? QStringLiteral("Answer1a") : QStringLiteral("Answer2a"); }
QString okButton(int player) { return QStringLiteral("OKButton%1").arg(player); }
QString continueButton(int player) { return QStringLiteral("ContinueButton%1").arg(player); }
QString message(int player) { return QStringLiteral("RorWStaticText%1").arg(player); }

// A player's current sum is the entry at the count of sums served to that player, looked up
// through sumNumber. It gives the index into Module1's answer lists.
int currentSum(Window2& w, int player) { return w.sumNumber(player, w.sumsServed(player)); }
QString expected1(Window2& w, int player) { return Module1::Ans1s[currentSum(w, player)]; }
QString expected2(Window2& w, int player) { return Module1::Ans2s[currentSum(w, player)]; }

void answer(Window2& w, int player, const QString& first, const QString& second) {
    practice::type(w.field(answerX(player)), first);
    practice::type(w.field(answerY(player)), second);
    QTest::mouseClick(&w.button(okButton(player)), Qt::LeftButton);
}

void mark(Window2& w, int player, bool first, bool second) {
    // A wrong answer is "99".
    w.field(answerX(player)).SetText(first ? expected1(w, player) : QStringLiteral("99"));
    w.field(answerY(player)).SetText(second ? expected2(w, player) : QStringLiteral("99"));
    w.button(okButton(player)).Push();
}

void next(Window2& w, int player) { w.button(continueButton(player)).Push(); }

void press(QWidget& widget, const QString& keys) {
    namespace Key = platform::Key;
    static const std::pair<char16_t, Qt::Key> controls[] = {
        {Key::Backspace, Qt::Key_Backspace}, {Key::Tab, Qt::Key_Tab},   {Key::Return, Qt::Key_Return},
        {Key::Delete, Qt::Key_Delete},       {Key::Left, Qt::Key_Left}, {Key::Right, Qt::Key_Right},
        {Key::Up, Qt::Key_Up},               {Key::Down, Qt::Key_Down}, {Key::Home, Qt::Key_Home},
        {Key::End, Qt::Key_End}};
    for (const QChar c : keys) {
        bool control = false;
        for (const auto& [code, key] : controls)
            if (c.unicode() == code) {
                QTest::keyClick(&widget, key);
                control = true;
            }
        if (control) continue;
        // ASCII characters go as plain key clicks. Others, such as "–", go as a key event with
        // Qt::Key_unknown that carries only the text.
        if (c.unicode() < 128) QTest::keyClick(&widget, char(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}  // namespace twoplayer
