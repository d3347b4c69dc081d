/*
 * Starts and stops the whole program for shell tests, and forces the practice window into set
 * states without playing through them. putPracticeInto writes Module1's counters and the buttons'
 * caption, visibility and enablement directly. It therefore needs startProgram to have created the
 * window first.
 */
#include "support/shellfixture.h"

#include "platform/Window.h"
#include "practice/Window1.h"
#include "shell/Startup.h"
#include "state/Module1.h"
#include "support/testing.h"

#include <QTest>

namespace testing {

Window1& startProgram(const QString& separator) {
    freshStart(separator);
    shell::StartUp();
    Window1& practice = Window1::instance();
    if (!QTest::qWaitForWindowActive(&practice)) qWarning("the practice window did not become active");
    return practice;
}

void endProgram() {
    platform::Windows::discardAll();
    shell::ShutDown();
}

void putPracticeInto(Practice state) {
    Window1& w = Window1::instance();
    auto show = [&w](const char* name, bool visible) { w.button(QString::fromLatin1(name)).SetVisible(visible); };
    auto enable = [&w](const char* name, bool enabled) { w.button(QString::fromLatin1(name)).SetEnabled(enabled); };

    const bool started = state != Practice::BeforeFirstSum;
    // Started states look like sum 1 of 200 at level 1. KeyingIn uses level 3, Sums by User.
    Module1::N = started ? 1 : 0;
    Module1::MaxNo = started ? 200 : 0;
    Module1::Level = state == Practice::KeyingIn ? 3 : (started ? 1 : 0);
    Module1::flag2 = state == Practice::ReportPrinted ? 1 : 0;

    // Each setting is derived from the state alone, so a later call with another state overwrites
    // every button this touches.
    w.button(QStringLiteral("HelpButton")).SetCaption(started ? QStringLiteral("Help Me") : QStringLiteral("Teach Me"));
    enable("HelpButton", state != Practice::KeyingIn);
    show("OKButton", state == Practice::AwaitingAnswers);
    show("EqButton", state == Practice::KeyingIn);
    enable("GuideButton", state == Practice::AwaitingAnswers);
    const bool marked = state == Practice::Marked || state == Practice::ReportPrinted;
    show("PrintButton", marked);
    enable("PrintButton", state != Practice::ReportPrinted);
    show("QuitButton", marked);
    show("ContinueButton", state == Practice::Marked);
}

}  // namespace testing
