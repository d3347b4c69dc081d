/*
 * Ties a guide to the practice window: whether its sum still waits, whether the window shows an
 * accepted final answer, and the hand-back of the exact answers.
 */
#include "guide/HandBack.h"

#include "platform/Window.h"
#include "practice/Practice.h"
#include "state/Module1.h"

namespace guide {

bool awaitsAnswers(int sum) { return sum == Module1::N && practice::awaitsAnswers(); }

bool isFinished(const platform::Window& guide) {
    return (guide.label("StaticText12").Visible() && !guide.button("PushButton7").Visible()) ||
           (guide.label("StaticText13").Visible() && !guide.button("PushButton8").Visible());
}

void handBack(const Sum& sum) {
    if (!awaitsAnswers(sum.n)) return;
    practice::handInAnswers(sum.ans1, sum.ans2);
}

}  // namespace guide
