#pragma once
// The practice window as other windows reach it: the guides hand a finished
// sum's answers to it, the two-player window copies the pupil's class from it
// and goes back to it, and the practice window's quit dialog, declined,
// makes sure its buttons show.
#include <QString>

namespace practice {

// Whether the practice window is open and waits for the answers of its
// current sum (its OK button shows). Never builds the window.
bool awaitsAnswers();
// Puts the two answers into the answer fields and pushes OK.
void handInAnswers(const QString& first, const QString& second);

// The class typed on the practice window.
QString pupilClass();
// Shows the practice window.
void show();

// The pupil chose not to quit: unless a sum is in progress, Print, Quit and
// Continue show as a marked sum leaves them (Continue only while sums are
// left and no report is printed). Quitting hid none of them, so this only
// makes sure.
void quitDeclined();

}  // namespace practice
