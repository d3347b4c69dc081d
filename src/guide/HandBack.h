#pragma once
// What both guides do with the answers of a finished guided solution, and
// the guard that keeps a guide to the sum it was opened on.
//
// A guide is not modal: while it is open the pupil can answer the sum in the
// practice window, go on to the next sum, and then come back to the old
// guide. A guide therefore works on its own copy of its sum (Sum) and acts
// on the practice window only while that sum is the current one and waits
// for its answers.
#include "rules/GuideNumbers.h"

namespace platform {
class Window;
}

namespace guide {

// Whether sum `sum` is the current sum and the practice window waits for its answers.
bool awaitsAnswers(int sum);

// Whether a guide window is finished: its final answer was accepted in the
// right-hand-side row ("(Answer)" StaticText12 shown, PushButton7 hidden) or
// in the last row (StaticText13 shown, PushButton8 hidden).
bool isFinished(const platform::Window& guide);

// The hand-back of a finished guide: the sum's exact answers, as the
// practice window expects them, go into its answer fields and OK is pushed,
// which marks the sum right with guide credit. A guide accepts a final
// answer as its own working gives it too, and the pupil may type more
// decimals than an answer has where a step does not count them; the answer
// handed back is the exact one all the same, and what the practice window
// expects is never changed. Does nothing unless the sum still waits for its
// answers, so a sum is never marked twice and never gets another sum's answers.
void handBack(const Sum& sum);

}  // namespace guide
