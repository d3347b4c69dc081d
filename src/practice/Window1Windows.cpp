#include "practice/Window1.h"

#include "guide/Guides.h"
#include "help/HelpPages.h"
#include "platform/desktopseams.h"
#include "shell/InfoBox.h"
#include "shell/QuitDialogs.h"
#include "state/Module1.h"
#include "tutorial/Tutorial.h"
#include "twoplayer/Window2.h"

void Window1::InfoButton_Action() { InfoBox::instance().Show(); }
void Window1::HelpButton_Action() {
    // Before the first sum the button is "Teach Me" and leads into the
    // tutorial; afterwards it opens the page that fits the current sum.
    const int page = Module1::w;
    if (page == 0) tutorial::showFirstPage();
    else help::showPage(page >= 1 && page <= 8 ? page : 1);
    if (Module1::N != 0) Module1::HelpUse = 1;
}

void Window1::GuideButton_Action() {
    const int n = Module1::N;
    const bool anyZero = Module1::A1[n] == 0 || Module1::A2[n] == 0 || Module1::B1[n] == 0 || Module1::B2[n] == 0;
    if (anyZero) guide::showSubstitution();
    else guide::showElimination();
}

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
