#include "shell/App.h"

#include "help/HelpPages.h"
#include "platform/menus.h"
#include "base/text.h"
#include "practice/Window1.h"
#include "shell/AboutBox.h"
#include "shell/PrintCommands.h"
#include "state/Module1.h"
#include "twoplayer/Window2.h"

#include <QAction>
#include <memory>

namespace {

std::unique_ptr<App>& registered() {
    static std::unique_ptr<App> app;
    return app;
}

}  // namespace

App& App::instance() {
    if (!registered()) qFatal("App: the start-up has not made the application object yet");
    return *registered();
}

App& App::create() {
    if (!registered()) registered().reset(new App());
    return *registered();
}

void App::setMenuBar(platform::MenuBar& menuBar) {
    menuBar_ = &menuBar;
    menuBar.setEnablingHandler([] { App::instance().Event_EnableMenuItems(); });
}

void App::makeUsable(const char* itemName) {
    if (QAction* item = menuBar_->item(QString::fromLatin1(itemName))) item->setEnabled(true);
}

void App::Event_EnableMenuItems() {
    makeUsable("FilePageSetup");
    makeUsable("FileQuit");
    makeUsable("AppleAbout");

    // The practice window lives for the whole run; it is missing only once the
    // program is quitting, and the rules must not bring it back then.
    Window1* practice = Window1::existing();
    if (!practice) return;

    // Print needs every OK button hidden, the entry's too: a pair being keyed
    // in has no equations or answers yet, and its row would print empty. The
    // test of the two-player window's buttons comes last: on first use it
    // makes that window, hidden.
    if (Module1::N != 0 && !practice->sumInProgress()) {
        Window2& players = Window2::instance();
        if (!players.button("OKButton1").Visible() && !players.button("OKButton2").Visible()) makeUsable("FilePrint");
    }

    const platform::PushButton& help = practice->button("HelpButton");
    if (platform::TextEquals(help.Caption(), QStringLiteral("Teach Me")) && help.Enabled() && practice->isVisible())
        makeUsable("Teach");
    if (platform::TextEquals(help.Caption(), QStringLiteral("Help Me")) && help.Enabled()) makeUsable("Help");
    if (practice->button("GuideButton").Enabled()) makeUsable("Guide");
    if (practice->button("ContinueButton").Visible()) makeUsable("Cont");
}

bool App::_AppleAbout_Action() {
    AboutBox::instance().Show();
    return false;
}

bool App::_FileQuit_Action() { return false; }

bool App::_FilePrint_Action() {
    // The command prints through the Print button, also where an earlier
    // report left it disabled, and leaves the window as a click of it would:
    // a printed report disables the button, and a cancelled or failed print
    // leaves it as it was, usable until a report is printed. Once two-player
    // play has begun, the two-player report is printed (play begins only
    // after Player 2's name is taken, and there is no way back to one player
    // from there).
    platform::PushButton& print = Module1::Que == 0 ? Window1::instance().button("PrintButton")
                                                    : Window2::instance().button("PrintButton");
    const bool wasEnabled = print.Enabled();
    print.SetEnabled(true);
    print.Push();
    if (!wasEnabled) print.SetEnabled(false);
    return false;
}

bool App::_FilePageSetup_Action() {
    shell::choosePageSetup();
    return false;
}

bool App::_Continue_Action() {
    Window1::instance().button("ContinueButton").Push();
    return false;
}

bool App::_Help_Action() {
    Window1::instance().button("HelpButton").Push();
    return false;
}

bool App::_Info_Action() {
    Window1::instance().button("InfoButton").Push();
    return false;
}

bool App::_ProgHelp_Action() {
    help::showProgramHelp();
    return false;
}

bool App::_Teach_Action() {
    Window1::instance().button("HelpButton").Push();
    return false;
}

bool App::_Guide_Action() {
    Window1::instance().button("GuideButton").Push();
    return false;
}
