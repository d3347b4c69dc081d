// The window's opening, its two ways out ("Quit" and "Back To 1 Player") and
// its answer to every request to close it.
#include "twoplayer/Window2.h"

#include "platform/desktopseams.h"
#include "practice/Practice.h"
#include "shell/QuitDialogs.h"
#include "state/Module1.h"

void Window2::Event_Open() {
    // The practice window has just written the pupil's name; its class is
    // still in its own field. A window made hidden by the menus keeps what
    // it copied then.
    label("NameText1").SetText(Module1::Name);
    label("ClassText1").SetText(practice::pupilClass());
    label("RorWStaticText2").SetText(QStringLiteral("Player 2: Please key in your name and click 'OK'."));
}

void Window2::QuitButton_Action() {
    platform::Beep();
    QuitDialogBox2::instance().Show();
}

void Window2::PushButton2_Action() {
    practice::show();
    // Our own close must not be taken for the program's quit.
    Module1::switch_ = 1;
    Window2::instance().Close();
    Module1::switch_ = 0;
}

bool Window2::Event_CancelClose(bool appQuitting) {
    Q_UNUSED(appQuitting);
    if (Module1::switch_ != 0) return false;
    platform::Beep();
    QuitDialogBox2::instance().Show();
    return true;
}
