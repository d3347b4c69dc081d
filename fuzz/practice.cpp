/*
 * Keeps the one practice window at a known stage for the targets, using the Window1 singleton and
 * Module1's globals. keyingIn and awaitingAnswers reuse the window when its level and stage fit,
 * clearing the fields. Otherwise next answers and continues, or startedAfresh rebuilds everything.
 */
#include "practice.h"

#include "fuzzing.h"

#include "base/numbers.h"
#include "base/seams.h"
#include "practice/Window1.h"
#include "state/Module1.h"

namespace fuzzing {

Window1& startedAfresh(int level) {
    ensureApplication();
    // Windows are discarded before Module1 is reset, and a fixed separator and random value make
    // every start the same.
    platform::Windows::discardAll();
    Module1::reset();
    platform::setSystemDecimalSeparator(QStringLiteral("."));
    platform::setQuitAction([](int) {});
    platform::setRandomSource([] { return 0.37; });
    Window1& w = Window1::instance();
    w.radio(level == 1 ? "RadioButton1" : "RadioButton3").click();
    w.field("NameField").SetText(QStringLiteral("Fuzz"));
    w.button("StartButton").Push();
    return w;
}

namespace {

// Takes the window to its next sum of the kind it is playing, starting
// afresh before the 200 sums run out.
Window1& next(int level) {
    Window1* w = Window1::existing();
    // Restarts at 190 sums, before the 200 run out.
    if (!w || Module1::Level != level || Module1::N >= 190) return startedAfresh(level);
    if (w->button("OKButton").Visible()) {
        // Any answer moves the sum on; whether it is right is not needed.
        w->field("Answer1").SetText(QStringLiteral("1"));
        w->field("Answer2").SetText(QStringLiteral("1"));
        w->button("OKButton").Push();
    }
    if (w->button("ContinueButton").Visible()) w->button("ContinueButton").Push();
    return *w;
}

}  // namespace

Window1& keyingIn() {
    Window1* w = Window1::existing();
    if (w && Module1::Level == 3 && w->button("EqButton").Visible()) {
        for (const char* name : {"EditField2", "EditField3", "EditField4", "EditField5", "EditField6", "EditField7"})
            w->field(name).SetText(QString());
        // Second coefficients must lead with a sign, so one is typed in beforehand.
        w->field("EditField3").SetText(QStringLiteral("+"));
        w->field("EditField6").SetText(QStringLiteral("+"));
        return *w;
    }
    return next(3);
}

Window1& awaitingAnswers() {
    Window1* w = Window1::existing();
    if (w && Module1::Level == 1 && w->button("OKButton").Visible()) {
        w->field("Answer1").SetText(QString());
        w->field("Answer2").SetText(QString());
        return *w;
    }
    return next(1);
}

}  // namespace fuzzing
