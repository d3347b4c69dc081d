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
    const auto shown = [&guide](const char* name) { return guide.find(QString::fromLatin1(name))->Visible(); };
    return (shown("StaticText12") && !shown("PushButton7")) || (shown("StaticText13") && !shown("PushButton8"));
}

void handBack(const Sum& sum) {
    if (!awaitsAnswers(sum.n)) return;
    Window1& practice = Window1::instance();
    practice.field("Answer1").SetText(sum.ans1);
    practice.field("Answer2").SetText(sum.ans2);
    practice.button("OKButton").Push();
}

}  // namespace guide
