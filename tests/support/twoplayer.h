#pragma once
// Driving the two-player window as two pupils do: the practice window's
// "2 Players", Player 2's name, "Start", typed answers and the OK and
// Continue buttons of each panel.
#include "twoplayer/Window2.h"

#include <QString>

namespace twoplayer {

// Opens the practice window, chooses the type of sums (1 Average, 2
// Challenging), types Player 1's name and class and clicks "2 Players".
// Returns the two-player window, shown and active.
Window2& openFromPractice(int level = 1, const QString& name = QStringLiteral("Ada"),
                         const QString& className = QString());

// Types Player 2's name and class and clicks "OK".
void enterPlayer2(Window2& w, const QString& name = QStringLiteral("Bo"), const QString& className = QString());

// Both of the above, then "Start": each player has a first sum.
Window2& startGame(int level = 1);

// The names of a player's controls (player 1 or 2).
QString answerX(int player);
QString answerY(int player);
QString okButton(int player);
QString continueButton(int player);
QString message(int player);

// The player's current sum number and its expected answer texts.
int currentSum(Window2& w, int player);
QString expected1(Window2& w, int player);
QString expected2(Window2& w, int player);

// Types both answers key by key and clicks the player's OK.
void answer(Window2& w, int player, const QString& first, const QString& second);
// Fills both answers (right ones or "99") and pushes OK: fast, for long games.
void mark(Window2& w, int player, bool first, bool second);
// Pushes the player's Continue.
void next(Window2& w, int player);

// Presses keys in a widget as the keyboard gives them: each character is a
// control code of base/keys.h (Backspace, Tab, Return, the arrows...) or
// a printable character, accented letters and the en dash included.
void press(QWidget& widget, const QString& keys);

}  // namespace twoplayer
