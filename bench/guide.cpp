// The elimination guide's step handlers, timed over many guided sums;
// prints microseconds per call of each step.
#include "guide/Guide1.h"
#include "platform/fonts.h"
#include "practice/Window1.h"
#include "state/Module1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <map>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::loadProgramFonts();
    Module1::reset();
    Window1& w = Window1::instance();
    w.radio("RadioButton3").click();
    w.field("NameField").SetText(QStringLiteral("Ada"));
    w.button("StartButton").Push();

    std::map<int, std::pair<const char*, double>> steps;
    QElapsedTimer clock;
    const auto timed = [&](int order, const char* name, const std::function<void()>& step) {
        clock.start();
        step();
        steps[order].first = name;
        steps[order].second += double(clock.nsecsElapsed());
    };
    const int sums = 150;
    for (int k = 1; k <= sums; ++k) {
        // 2x + 3y = 2k + 6 and 4x - 5y = 4k - 10: x = k, y = 2.
        const QString texts[] = {"2", "+3", QString::number(2 * k + 6), "4", "-5", QString::number(4 * k - 10)};
        const char* fields[] = {"EditField2", "EditField3", "EditField4", "EditField5", "EditField6", "EditField7"};
        for (int i = 0; i < 6; ++i) w.field(fields[i]).SetText(texts[i]);
        w.button("EqButton").Push();
        w.button("GuideButton").Push();
        Guide1& g = Guide1::instance();
        g.field("EditField1").SetText(QStringLiteral("2"));
        timed(1, "step 1, factors (PushButton2)", [&] { g.button("PushButton2").Push(); });
        g.field("EditFieldy").SetText(QStringLiteral("11"));
        g.field("EditFieldc").SetText(QStringLiteral("22"));
        timed(2, "step 2, combined equation (PushButton3)", [&] { g.button("PushButton3").Push(); });
        g.button("PushButton1").Push();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w.field("Answer1").SetText(QString::number(k));
        w.field("Answer2").SetText(QStringLiteral("2"));
        w.button("OKButton").Push();
        w.button("ContinueButton").Push();
    }
    for (const auto& [order, step] : steps) std::printf("guide %s: %.1f us\n", step.first, step.second / sums / 1000);
    Module1::switch_ = 1;
    platform::Windows::discardAll();
    return 0;
}
