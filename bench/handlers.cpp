// Marking a sum (OKButton_Action) and setting up the next one (Continue),
// timed over many sums; prints microseconds per call.
#include "platform/fonts.h"
#include "base/seams.h"
#include "practice/Window1.h"
#include "state/Module1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::loadProgramFonts();
    double markNs = 0, continueNs = 0;
    int marks = 0, continues = 0;
    // Each level starts from a reset state and a fresh window. Level 1 picks RadioButton1 and
    // level 2 picks RadioButton2.
    for (const int level : {1, 2}) {
        Module1::reset();
        Window1& w = Window1::instance();
        w.radio(level == 1 ? "RadioButton1" : "RadioButton2").click();
        w.field("NameField").SetText(QStringLiteral("Ada"));
        w.button("StartButton").Push();
        QElapsedTimer clock;
        for (int sum = 1; sum <= 200; ++sum) {
            w.field("Answer1").SetText(Module1::Ans1s[Module1::N]);
            // For every third sum (3, 6, 9, …) the second answer is "99" instead of the expected
            // one. This way the marking time also covers that case.
            w.field("Answer2").SetText(sum % 3 ? Module1::Ans2s[Module1::N] : QStringLiteral("99"));
            clock.start();
            w.button("OKButton").Push();
            markNs += double(clock.nsecsElapsed());
            ++marks;
            // The last sum is marked but not continued. Each level therefore gives 200 marks and
            // 199 continues, which is why the two counts are kept apart.
            if (sum == 200) break;
            clock.start();
            w.button("ContinueButton").Push();
            continueNs += double(clock.nsecsElapsed());
            ++continues;
        }
        w.Close();
        // switch_ is 1 only while the windows are discarded. It goes back to 0 before the next
        // level starts.
        Module1::switch_ = 1;
        platform::Windows::discardAll();
        Module1::switch_ = 0;
    }
    std::printf("marking a sum: %.1f us\n", markNs / marks / 1000);
    std::printf("setting up the next sum: %.1f us\n", continueNs / continues / 1000);
    return 0;
}
