#include "practice/Practice.h"

#include "practice/Window1.h"
#include "state/Module1.h"

namespace practice {

bool awaitsAnswers() {
    const Window1* window = Window1::existing();
    return window && window->button("OKButton").Visible();
}

void handInAnswers(const QString& first, const QString& second) {
    Window1& window = Window1::instance();
    window.field("Answer1").SetText(first);
    window.field("Answer2").SetText(second);
    window.button("OKButton").Push();
}

QString pupilClass() { return Window1::instance().field("ClassField").Text(); }

void show() { Window1::instance().Show(); }

void quitDeclined() {
    // The dialog does not hold the pupil back: meanwhile the next sum may
    // have been started. Its buttons stay hidden until that sum is marked,
    // or Continue could skip it.
    Window1& window = Window1::instance();
    if (window.sumInProgress()) return;
    window.button("PrintButton").SetVisible(true);
    window.button("QuitButton").SetVisible(true);
    window.button("ContinueButton").SetVisible(!(Module1::N == Module1::MaxNo || Module1::flag2 == 1));
}

}  // namespace practice
