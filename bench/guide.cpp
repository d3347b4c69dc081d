// The guides' step handlers, timed over many guided sums from Guide Me to
// "Done"; prints microseconds per call of each step.
#include "guide/Guide1.h"
#include "guide/Guide2.h"
#include "platform/fonts.h"
#include "practice/Window1.h"
#include "state/Module1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <map>

int main(int argc, char* argv[]) {
    // The offscreen platform has to be chosen before QApplication is built, so the benchmark runs
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::loadProgramFonts();
    Module1::reset();
    Window1& w = Window1::instance();
    // Starts a practice session: RadioButton3 is chosen, a name is entered and Start is pressed,
    // so EqButton and GuideButton have a session to act on.
    w.radio("RadioButton3").click();
    w.field("NameField").SetText(QStringLiteral("Ada"));
    w.button("StartButton").Push();

    // A pair keyed in as the current sum: coefficient, coefficient and constant of each equation.
    const auto keyIn = [&w](const QStringList& texts) {
        // The entries in order are the first equation's two coefficients and constant, then the
        // second equation's. The second coefficients carry their sign, such as "+3".
        const char* fields[] = {"EditField2", "EditField3", "EditField4", "EditField5", "EditField6", "EditField7"};
        for (int i = 0; i < 6; ++i) w.field(fields[i]).SetText(texts[i]);
        w.button("EqButton").Push();
    };
    // Entries are keyed by step order, so printing walks the steps in that order. The map's
    // operator[] starts each new entry at 0 ns, and later calls add to it.
    std::map<int, std::pair<const char*, double>> steps;
    QElapsedTimer clock;
    // Only the step itself is inside the clock. Typing the entries before it stays outside.
    const auto timed = [&](int order, const char* name, const std::function<void()>& step) {
        clock.start();
        step();
        steps[order].first = name;
        steps[order].second += double(clock.nsecsElapsed());
    };
    // Every total is divided by this count, so each printed figure is the mean time for one call.
    const int sums = 150;
    for (int k = 1; k <= sums; ++k) {
        // 2x + 3y = 2k + 6 and 4x - 5y = 4k - 10: x = k, y = 2.
        keyIn({"2", "+3", QString::number(2 * k + 6), "4", "-5", QString::number(4 * k - 10)});
        w.button("GuideButton").Push();
        Guide1& g = Guide1::instance();
        g.field("EditField1").SetText(QStringLiteral("2"));
        timed(1, "step 1, factors (PushButton2)", [&] { g.button("PushButton2").Push(); });
        // With the first equation times 2, it gives 4x + 6y = 4k + 12. Taking away 4x - 5y = 4k -
        // 10 leaves 11y = 22, so y = 2.
        g.field("EditFieldy").SetText(QStringLiteral("11"));
        g.field("EditFieldc").SetText(QStringLiteral("22"));
        timed(2, "step 2, combined equation (PushButton3)", [&] { g.button("PushButton3").Push(); });
        g.field("Ans1EditField").SetText(QStringLiteral("2"));
        timed(3, "step 3, first unknown (PushButton4)", [&] { g.button("PushButton4").Push(); });
        timed(4, "step 4, choice of equation (PopupMenu1)", [&] { g.popup("PopupMenu1").SetListIndex(1); });
        timed(5, "step 4, OK (PushButton5)", [&] { g.button("PushButton5").Push(); });
        // The entries from here fit the first equation. Putting in y = 2, the term 3y = 6 is moved
        // as -6, which leaves 2x = 2k and so x = k.
        g.field("EditField3").SetText(QStringLiteral("-6"));
        timed(6, "step 5, moved term (PushButton6)", [&] { g.button("PushButton6").Push(); });
        g.field("EditField4").SetText(QString::number(2 * k));
        timed(7, "step 6, right-hand side (PushButton7)", [&] { g.button("PushButton7").Push(); });
        g.field("EditField5").SetText(QString::number(k));
        timed(8, "step 7, second unknown (PushButton8)", [&] { g.button("PushButton8").Push(); });
        timed(9, "Done, hand-back and marking (PushButton1)", [&] { g.button("PushButton1").Push(); });
        // The loop never returns to the event loop, so a guide closed by "Done" and queued for
        // deletion is only destroyed here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A sum whose indicator does not read " G" after "Done" ends the run with status 1.
        // Timings are printed only if every sum passed this check.
        if (Module1::Indicator[Module1::N] != u" G") {
            std::fprintf(stderr, "sum %d was not handed back\n", k);
            return 1;
        }
        // Moves the practice window on, so each pass keys its pair into a new sum.
        w.button("ContinueButton").Push();
    }
    // Turns total nanoseconds into microseconds per call. For example, 1.5e8 ns over 150 sums
    // gives 1000 us.
    for (const auto& [order, step] : steps) std::printf("guide %s: %.1f us\n", step.first, step.second / sums / 1000);

    // The substitution guide works everything out as it opens.
    steps.clear();
    const int substituted = 45;
    for (int k = 1; k <= substituted; ++k) {
        // 3y = 7 and 2x + 5y = 20 + k: y = 2.3333, to two decimals 2.33.
        keyIn({"0", "3", "7", "2", "+5", QString::number(20 + k)});
        // Because the guide does its working as it opens, the time for this push includes that
        // working.
        timed(1, "by substitution, Guide Me and the opening (Event_Open)", [&] { w.button("GuideButton").Push(); });
        Guide2& g = Guide2::instance();
        g.field("Ans1EditField").SetText(QStringLiteral("2.3333"));
        timed(2, "by substitution, first unknown (PushButton2)", [&] { g.button("PushButton2").Push(); });
        g.field("Ans1EditField2").SetText(QStringLiteral("2.33"));
        timed(3, "by substitution, two decimals (PushButton3)", [&] { g.button("PushButton3").Push(); });
        // This is 5 × 2.3333 = 11.6665, moved across with its sign changed.
        g.field("EditField3").SetText(QStringLiteral("-11.6665"));
        timed(4, "by substitution, moved term (PushButton6)", [&] { g.button("PushButton6").Push(); });
        // These entries come from the guide's own working values, so they are accepted whatever k
        // is.
        g.field("EditField4").SetText(g.working().LongSecondAns1);
        timed(5, "by substitution, right-hand side (PushButton7)", [&] { g.button("PushButton7").Push(); });
        g.field("EditField5").SetText(g.working().SecondAns2);
        timed(6, "by substitution, second unknown (PushButton8)", [&] { g.button("PushButton8").Push(); });
        timed(7, "by substitution, Done (PushButton1)", [&] { g.button("PushButton1").Push(); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (Module1::Indicator[Module1::N] != u" G") {
            // This message reports Module1::N, not the loop count k.
            std::fprintf(stderr, "sum %d was not handed back by the substitution guide\n", Module1::N);
            return 1;
        }
        w.button("ContinueButton").Push();
    }
    for (const auto& [order, step] : steps)
        std::printf("guide %s: %.1f us\n", step.first, step.second / substituted / 1000);
    // As in the other benchmarks, Module1::switch_ is set to 1 before every window is discarded.
    Module1::switch_ = 1;
    platform::Windows::discardAll();
    return 0;
}
