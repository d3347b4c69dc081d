#pragma once
// What both guides do with the answers of a finished guided solution, and
// the guard that keeps a guide to the sum it was opened on.
//
// A guide is not modal: while it is open the pupil can answer the sum in the
// practice window, go on to the next sum, and then come back to the old
// guide. A guide therefore remembers the sum it was opened on and acts on
// the practice window only while that sum is the current one and waits for
// its answers.
#include "guide/WorkingValues.h"

#include <QString>

namespace platform {
class Window;
}

namespace guide {

// Whether sum `sum` is still the current sum.
bool stillCurrent(int sum);
// Whether sum `sum` is the current sum and the practice window waits for its answers.
bool awaitsAnswers(int sum);

// Whether a guide window is finished: its final answer was accepted in the
// right-hand-side row ("(Answer)" StaticText12 shown, PushButton7 hidden) or
// in the last row (StaticText13 shown, PushButton8 hidden).
bool isFinished(const platform::Window& guide);

// A guide's answer text as an expected answer: two decimals when its value
// is not whole, and "0" for "0.00", the form of a whole answer 0.
QString expectedAnswerText(const QString& guideText);

// The answers a finished guide hands back, in the sum's order of unknowns:
// the guide's expected texts and the pupil's accepted entries.
struct GuidedAnswers {
    QString expected1, expected2;
    QString typed1, typed2;
};

// Hands the answers to sum `sum` in the practice window: stores the expected
// texts when the guide's caption is "Done" (`done`), fills the answer fields
// and pushes OK, which marks the sum with guide credit. Does nothing unless
// the sum still waits for its answers, so a sum is never marked twice and
// never gets another sum's answers. True when the answers were handed over.
bool handBack(int sum, const GuidedAnswers& answers, bool done);

// The hand-back of a finished guide window: its expected texts, the
// pupil's entry of the unknown found first (`firstTyped`) and of the second
// (the last row, or the right-hand side when that was the final answer),
// put in the sum's order by the letter in Ans1StaticText.
bool handBackFinished(const platform::Window& guide, const WorkingValues& work, int sum, const QString& firstTyped);

}  // namespace guide
