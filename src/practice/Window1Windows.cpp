#include "practice/Window1.h"

#include "platform/seams.h"
#include "shell/InfoBox.h"
#include "shell/QuitDialogs.h"
#include "state/Module1.h"
#include "twoplayer/Window2.h"

void Window1::InfoButton_Action() { InfoBox::instance().Show(); }
void Window1::HelpButton_Action() {}
void Window1::GuideButton_Action() {}

void Window1::PushButton1_Action() {
    // The two-player window reads these when it is made, so they come first.
    Module1::Name = field("NameField").Text();
    Module1::DateS = field("DateField").Text();
    if (Module1::Level == 1) Module1::L = QStringLiteral("Average");
    else if (Module1::Level == 2) Module1::L = QStringLiteral("Challenging");
    Window2::instance().Show();
    Window1::instance().Hide();
}

void Window1::QuitButton_Action() {
    platform::Beep();
    // Once a report is printed there is nothing to put back and no hint to give.
    if (Module1::flag2 == 1) QuitDialogBox2::instance().Show();
    else QuitDialogBox::instance().Show();
}

bool Window1::Event_CancelClose(bool appQuitting) {
    Q_UNUSED(appQuitting);
    // The close box and the program's quit both come here; only "Quit" in a
    // quit dialog lets the window go.
    if (Module1::switch_ != 0) return false;
    platform::Beep();
    QuitDialogBox2::instance().Show();
    return true;
}
