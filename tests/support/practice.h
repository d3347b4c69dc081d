#pragma once
// Driving the practice window as a pupil does: clicks, typed keys and pushed
// buttons, with the world outside scripted.
#include "practice/Window1.h"

#include <QString>
#include <QStringList>

namespace practice {

// The practice window as the start-up opens it, shown and active.
Window1& open();

// Clicks the radio button of a type of sums: 1 Average, 2 Challenging, 3 Sums by User.
void chooseType(Window1& w, int level);

// One key as the pupil presses it: a character, or a named key ("Return",
// "Backspace", "Left", "Shift+a" ...).
void press(QWidget* target, const QString& key);

// Types into a field key by key, as the pupil would.
void type(platform::TextField& field, const QString& text);

// Types over a field's text key by key: the text selected, then typed over;
// an empty text is erased with Backspace.
void typeOver(platform::TextField& field, const QString& text);

// Chooses the type, types the name and pushes "Practise Now".
void startPractice(Window1& w, int level, const QString& name = QStringLiteral("Ada"));

// Types both answers and presses Return in the second answer field.
void answer(Window1& w, const QString& first, const QString& second);

// Answers the current sum with its expected texts (right) or with "99" (wrong).
void answerRight(Window1& w);
void answerWrong(Window1& w);

// The current tick count that the program sees; tests move it on.
void setSeconds(double seconds);

// Keys in a pair of equations ("Sums by User" already started): the texts of
// the coefficient, coefficient and constant of equation 1, then of equation 2.
// Each field's text is selected and typed over key by key; an empty text is
// erased with Backspace.
void keyInPair(Window1& w, const QStringList& numbers);

// Types a letter over the letter of a letter field: 1 the first unknown, 2 the second.
void keyInLetter(Window1& w, int unknown, const QString& letter);

}  // namespace practice
