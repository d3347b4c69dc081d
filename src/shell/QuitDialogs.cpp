/*
 * Gives the two quit confirmations their shared frame and controls, and the handlers of each. Both
 * Quit buttons go through confirmQuit, which raises Module1::switch_ before asking the platform to
 * quit. The "Don't Quit" handlers differ: QuitDialogBox also calls practice::quitDeclined, while
 * QuitDialogBox2 only closes.
 */
#include "shell/QuitDialogs.h"

#include "practice/Practice.h"
#include "state/Module1.h"

using namespace platform;
namespace L = platform::layout;

namespace shell {

// A small fixed 300 by 86 window; both dialog classes return this same design.
WindowDesign quitDialogDesign() {
    return WindowDesign().Title(QStringLiteral("Tandrel")).Size(300, 86).Frame(1).Placement(3);
}

// Only "Don't Quit" carries Cancel, and neither button is marked Default.
std::vector<ControlDesign> quitDialogControls() {
    return {
        L::PushButton("Quit1", 200, 56, 78, 20).Text("Quit").Font("System", 12).Tab(0),
        L::PushButton("DonQuitButton", 43, 56, 88, 20).Text("Don't Quit").Font("System", 12).Cancel().Tab(1),
        L::StaticText("QuitDialogText", 46, 5, 209, 37).Text("Are you sure you want to Quit?\r").Font("System", 12)
            .TextColor(0, 0, 0).LeftAligned().Tab(2),
        L::StaticText("StaticText1", 46, 32, 255, 24).Text("Don't quit if you want your results printed.\r")
            .Font("System", 10).TextColor(0, 0, 0).LeftAligned().MultiLine().Tab(3),
    };
}

namespace {

// "Quit" in either dialog: from now on the practice and two-player windows
// let their close through, so the program's quit closes every window.
void confirmQuit() {
    Module1::switch_ = 1;
    platform::Quit();
}

}  // namespace

}  // namespace shell

// --- QuitDialogBox ------------------------------------------------------------

const Handlers<QuitDialogBox>& QuitDialogBox::handlers() {
    // A function-local static built on first use. Both rows call this class's own members.
    static const Handlers<QuitDialogBox> table = {
        {"Quit1", Event::Action, &QuitDialogBox::Quit1_Action},
        {"DonQuitButton", Event::Action, &QuitDialogBox::DonQuitButton_Action},
    };
    return table;
}

void QuitDialogBox::Quit1_Action() { shell::confirmQuit(); }

// The dialog closes first; the practice window's buttons are then set back through quitDeclined.
void QuitDialogBox::DonQuitButton_Action() {
    Close();
    practice::quitDeclined();
}

// The caution icon sits at 10,10, to the left of the texts, which begin at x 46.
void QuitDialogBox::Event_Paint(QPainter& g) { drawCautionIcon(g, 10, 10); }

// --- QuitDialogBox2 -----------------------------------------------------------

const Handlers<QuitDialogBox2>& QuitDialogBox2::handlers() {
    static const Handlers<QuitDialogBox2> table = {
        {"Quit1", Event::Action, &QuitDialogBox2::Quit1_Action},
        {"DonQuitButton", Event::Action, &QuitDialogBox2::DonQuitButton_Action},
    };
    return table;
}

void QuitDialogBox2::Quit1_Action() { shell::confirmQuit(); }

void QuitDialogBox2::DonQuitButton_Action() { Close(); }

void QuitDialogBox2::Event_Open() {
    // The print hint only while there is something printable not yet printed.
    if (Module1::N == 0 || Module1::flag2 == 1) label("StaticText1").SetVisible(false);
}

void QuitDialogBox2::Event_Paint(QPainter& g) { drawCautionIcon(g, 10, 10); }
