#include "guide/HandBack.h"

#include "platform/Window.h"
#include "practice/Window1.h"
#include "state/Module1.h"

namespace guide {

bool stillCurrent(int sum) { return sum == Module1::N; }

bool awaitsAnswers(int sum) {
    const Window1* practice = Window1::existing();
    return stillCurrent(sum) && practice && practice->button("OKButton").Visible();
}

bool isFinished(const platform::Window& guide) {
    return (guide.label("StaticText12").Visible() && !guide.button("PushButton7").Visible()) ||
           (guide.label("StaticText13").Visible() && !guide.button("PushButton8").Visible());
}

void handBack(const Sum& sum) {
    if (!awaitsAnswers(sum.n)) return;
    Window1& practice = Window1::instance();
    practice.field("Answer1").SetText(sum.ans1);
    practice.field("Answer2").SetText(sum.ans2);
    practice.button("OKButton").Push();
}

}  // namespace guide
