// The designed layout of the two-player window and the events its controls
// handle. Positions are pixels from the top-left corner of the designed area
// (below the menu bar); sizes of text are points.
#include "twoplayer/Window2.h"

#include "presentation/TextColours.h"

using namespace platform;
namespace L = platform::layout;
namespace colour = textcolours::twoplayer;

// Returns the window's own settings as one chained value: a 733 by 550 designed area on a grey of
// 238, 238, 238, with a menu bar. The 733 is the width the controls below are laid against. Line1
// starts at x 0 and is 733 wide, so it crosses the whole window at y 281 and parts Player 1's half
// from Player 2's. The Quit button at x 633, 76 wide, ends at 709, 24 pixels short of the right
// edge.
WindowDesign Window2::design() {
    // Built hidden: only the practice window's "2 Players" shows it.
    return WindowDesign()
        .Title(QStringLiteral("Tandrel"))
        .Size(733, 550)
        .Frame(0)
        .Placement(1)
        .BackColor(238, 238, 238)
        .Hidden()
        .MenuBar();
}

// Each control is listed under the name by which the handlers, the handler table below and the
// Panel table in Window2Panels.cpp reach it, so a renamed control must be renamed in all three.
// The starting colours match Window2Panels.h: P2Text red on 255, 248, 241 is the highlighted look
// and P1Text on 248, 248, 248 is the plain one, so Player 2 looks active while keying a name.
// setLook later repaints both from those constants, so a colour changed here must be changed there
// too.
std::vector<ControlDesign> Window2::controls() {
    // A label placed Within a rectangle carries Tab(0) and sits just inside it, e.g. P2Text at 30,
    // 298, 76 by 20 inside P2Rectangle at 30, 294, 76 by 26. Player 2's half repeats Player 1's
    // 259 pixels lower: Rectangle5 at y 113 and Rectangle7 at 372, Answer1 at 193 and Answer2 at
    // 452. OKButton1 and ContinueButton1 lie one pixel apart, as do their twins, and markFor and
    // continueFor switch between them. The answer fields, the OK, Continue and Start buttons and
    // the Print button all start hidden until a handler shows them.
    return {
        L::TextField("NameField2", 220, 295, 380, 24).Font("Helvetica", 12).TextColor(0, 0, 0).Tab(0).LimitText(40),
        L::TextField("ClassField2", 220, 326, 120, 22).Font("Helvetica", 12).TextColor(0, 0, 0).Tab(1).LimitText(12),
        L::Rectangle("P2Rectangle", 30, 294, 76, 26).Fill(255, 248, 241).Border(1, 0, 0, 0).Tab(2),
        L::StaticText("P2Text", 30, 298, 76, 20).Text("Player 2").Font("Helvetica", 15).Bold().TextColor(255, 0, 0).Tab(0).Within("P2Rectangle").Centered(),
        L::Rectangle("P1Rectangle", 30, 34, 76, 26).Fill(248, 248, 248).Border(1, 0, 0, 0).Tab(3),
        L::StaticText("P1Text", 30, 38, 76, 20).Text("Player 1").Font("Helvetica", 15).Bold().TextColor(240, 213, 195).Tab(0).Within("P1Rectangle").Centered(),
        L::PushButton("QuitButton", 633, 514, 76, 20).Text("Quit").Font("System", 12).Tab(4),
        L::StaticText("StaticText1", 265, 3, 201, 30).Text("Tandrel").Font("Helvetica", 16).Bold().TextColor(colour::kLabel).Tab(5).Centered(),
        L::PushButton("PushButton2", 13, 251, 120, 20).Text("Back To 1 Player").Font("System", 12).Tab(6),
        L::Line("Line1", 0, 281, 733, 0).Border(3, 153, 153, 153).Tab(7),
        L::StaticText("StaticText4", 148, 37, 66, 23).Text("Name:").Font("Helvetica", 14).TextColor(0, 0, 0).Tab(8).RightAligned(),
        L::StaticText("StaticText15", 138, 68, 75, 21).Text("Class:").Font("Helvetica", 14).TextColor(0, 0, 0).Tab(9).RightAligned(),
        L::StaticText("StaticText16", 347, 328, 111, 21).Text("(Optional)").Font("Helvetica", 12).TextColor(0, 0, 0).Tab(10).LeftAligned(),
        L::StaticText("StaticText5", 148, 296, 66, 23).Text("Name:").Font("Helvetica", 14).TextColor(0, 0, 0).Tab(11).RightAligned(),
        L::Rectangle("Rectangle3", 220, 35, 380, 24).Fill(255, 255, 255).Border(1, 0, 0, 0).Tab(12),
        L::StaticText("NameText1", 225, 38, 375, 21).Text("Name:").Font("Helvetica", 12).TextColor(0, 0, 0).Tab(0).Within("Rectangle3").LeftAligned(),
        L::StaticText("StaticText7", 138, 327, 75, 21).Text("Class:").Font("Helvetica", 14).TextColor(0, 0, 0).Tab(13).RightAligned(),
        L::Rectangle("Rectangle4", 220, 67, 120, 22).Fill(255, 255, 255).Border(1, 0, 0, 0).Tab(14),
        L::StaticText("ClassText1", 223, 68, 115, 21).Text("Class:").Font("Helvetica", 12).TextColor(0, 0, 0).Tab(0).Within("Rectangle4").LeftAligned(),
        L::Rectangle("Rectangle5", 265, 113, 240, 24).Fill(255, 255, 255).Border(1, 0, 0, 0).Tab(15),
        L::StaticText("EqText1", 270, 115, 235, 20).Font("Helvetica", 15).Bold().TextColor(0, 0, 0).Tab(0).Within("Rectangle5").LeftAligned(),
        L::Rectangle("Rectangle6", 220, 113, 37, 26).Fill(255, 255, 255).Border(1, 0, 0, 0).Tab(16),
        L::StaticText("EquationNumber1", 225, 117, 32, 20).Font("Helvetica", 15).Bold().TextColor(0, 0, 0).Tab(0).Within("Rectangle6").LeftAligned(),
        L::StaticText("StaticText10", 58, 117, 155, 20).Text("Question Number:").Font("Helvetica", 14).TextColor(0, 0, 0).Hidden().Tab(17).RightAligned(),
        L::Rectangle("Rectangle7", 265, 372, 240, 24).Fill(255, 255, 255).Border(1, 0, 0, 0).Tab(18),
        L::StaticText("EqText2", 270, 374, 235, 20).Font("Helvetica", 15).Bold().TextColor(0, 0, 0).Tab(0).Within("Rectangle7").LeftAligned(),
        L::Rectangle("Rectangle8", 220, 372, 37, 26).Fill(255, 255, 255).Border(1, 0, 0, 0).Tab(19),
        L::StaticText("EquationNumber2", 225, 376, 32, 20).Font("Helvetica", 15).Bold().TextColor(0, 0, 0).Tab(0).Within("Rectangle8").LeftAligned(),
        L::StaticText("StaticText11", 57, 376, 155, 20).Text("Question Number:").Font("Helvetica", 14).TextColor(0, 0, 0).Hidden().Tab(20).RightAligned(),
        L::StaticText("StaticText12", 64, 194, 148, 23).Text("Player 1 answer:").Font("Helvetica", 14).Bold().TextColor(colour::kLabel).Hidden().Tab(21).RightAligned(),
        L::StaticText("StaticText14", 57, 453, 155, 23).Text("Player 2 answer:").Font("Helvetica", 14).Bold().TextColor(colour::kLabel).Hidden().Tab(22).RightAligned(),
        L::StaticText("RorWStaticText1", 52, 228, 631, 23).Font("Helvetica", 14).Bold().TextColor(colour::kInstruction).Tab(23).Centered().MultiLine(),
        L::StaticText("RorWStaticText2", 52, 487, 631, 23).Font("Helvetica", 14).Bold().TextColor(colour::kInstruction).Tab(24).Centered().MultiLine(),
        L::PushButton("ContinueButton1", 634, 197, 76, 20).Text("Continue").Font("System", 12).Hidden().Tab(25),
        L::PushButton("OKButton1", 633, 196, 76, 20).Text("OK").Font("System", 12).Hidden().Tab(26),
        L::PushButton("ContinueButton2", 634, 455, 76, 20).Text("Continue").Font("System", 12).Hidden().Tab(27),
        L::PushButton("OKButton2", 633, 454, 76, 20).Text("OK").Font("System", 12).Hidden().Tab(28),
        L::PushButton("PushButton5", 633, 296, 76, 20).Text("OK").Font("System", 12).Tab(29).Default(),
        L::Rectangle("Rectangle11", 635, 98, 66, 29).Fill(255, 255, 255).Border(2, 0, 0, 0).Tab(30),
        L::StaticText("ScoreText1", 642, 101, 51, 21).Font("System", 20).Bold().TextColor(0, 0, 0).Tab(0).Within("Rectangle11").RightAligned().MultiLine(),
        L::Rectangle("Rectangle12", 635, 357, 66, 29).Fill(255, 255, 255).Border(2, 0, 0, 0).Tab(31),
        L::StaticText("ScoreText2", 642, 360, 51, 21).Font("System", 20).Bold().TextColor(0, 0, 0).Tab(0).Within("Rectangle12").RightAligned().MultiLine(),
        L::StaticText("StaticText20", 610, 76, 118, 21).Text("Scoreboard 1").Font("Helvetica", 14).TextColor(colour::kLabel).Tab(32).Centered(),
        L::StaticText("StaticText21", 610, 335, 118, 21).Text("Scoreboard 2").Font("Helvetica", 14).TextColor(colour::kLabel).Tab(33).Centered(),
        L::PushButton("StartButton", 633, 249, 76, 20).Text("Start").Font("System", 12).Hidden().Tab(34),
        L::StaticText("StaticText3", 31, 8, 220, 19).Font("Helvetica", 12).TextColor(0, 0, 0).Tab(35).LeftAligned(),
        L::StaticText("StaticText6", 267, 95, 220, 21).Text("Solve the simultaneous equations").Font("Helvetica", 12).TextColor(colour::kInstruction).Hidden().Tab(36).LeftAligned(),
        L::StaticText("StaticText8", 267, 354, 220, 21).Text("Solve the simultaneous equations").Font("Helvetica", 12).TextColor(colour::kInstruction).Hidden().Tab(37).LeftAligned(),
        L::PushButton("PrintButton", 621, 271, 100, 20).Text("Print Reports").Font("System", 12).Hidden().Tab(38),
        L::TextField("Answer1", 264, 193, 98, 22).Font("Helvetica", 15).Bold().TextColor(0, 0, 0).Hidden().Disabled().Tab(39).LimitText(12).TakesNumbers(),
        L::TextField("Answer1a", 406, 193, 98, 22).Font("Helvetica", 15).Bold().TextColor(0, 0, 0).Hidden().Disabled().Tab(40).LimitText(12).TakesNumbers(),
        L::StaticText("StaticText9", 225, 192, 34, 24).Text("x =").Font("System", 14).Bold().TextColor(colour::kLabel).Hidden().Tab(41).RightAligned(),
        L::StaticText("StaticText19", 366, 192, 29, 24).Text("y =").Font("System", 14).Bold().TextColor(colour::kLabel).Hidden().Tab(42).RightAligned(),
        L::TextField("Answer2", 264, 452, 98, 22).Font("Helvetica", 15).Bold().TextColor(0, 0, 0).Hidden().Disabled().Tab(43).LimitText(12).TakesNumbers(),
        L::TextField("Answer2a", 406, 452, 98, 22).Font("Helvetica", 15).Bold().TextColor(0, 0, 0).Hidden().Disabled().Tab(44).LimitText(12).TakesNumbers(),
        L::StaticText("StaticText17", 225, 451, 34, 23).Text("x =").Font("System", 14).Bold().TextColor(colour::kLabel).Hidden().Tab(45).RightAligned(),
        L::StaticText("StaticText18", 366, 451, 29, 24).Text("y =").Font("System", 14).Bold().TextColor(colour::kLabel).Hidden().Tab(46).RightAligned(),
        L::Rectangle("Rectangle1", 265, 144, 240, 24).Fill(255, 255, 255).Border(1, 0, 0, 0).Tab(47),
        L::StaticText("EqText1a", 270, 146, 235, 20).Font("Helvetica", 15).Bold().TextColor(0, 0, 0).Tab(0).Within("Rectangle1").LeftAligned(),
        L::Rectangle("Rectangle2", 265, 403, 240, 24).Fill(255, 255, 255).Border(1, 0, 0, 0).Tab(48),
        L::StaticText("EqText2a", 270, 405, 235, 20).Font("Helvetica", 15).Bold().TextColor(0, 0, 0).Tab(0).Within("Rectangle2").LeftAligned(),
    };
}

// Binds each pair of control name and event to the member that answers it. One control may appear
// several times, as PrintButton does for its action and for the mouse entering and leaving it. The
// answer fields are bound to focus and key events, while ClassField2, the rectangles and most
// labels have no entry. Each name here must match one given in controls(). StaticText3 is bound to
// its Open event, which writes the type of sums.
const Handlers<Window2>& Window2::handlers() {
    // Being a function-local static, the table is built only on the first call, and later calls
    // return the same object.
    static const Handlers<Window2> table = {
        {"NameField2", Event::TextChange, &Window2::NameField2_TextChange},
        {"QuitButton", Event::Action, &Window2::QuitButton_Action},
        {"PushButton2", Event::Action, &Window2::PushButton2_Action},
        {"ContinueButton1", Event::Action, &Window2::ContinueButton1_Action},
        {"OKButton1", Event::Action, &Window2::OKButton1_Action},
        {"ContinueButton2", Event::Action, &Window2::ContinueButton2_Action},
        {"OKButton2", Event::Action, &Window2::OKButton2_Action},
        {"PushButton5", Event::Action, &Window2::PushButton5_Action},
        {"StartButton", Event::Action, &Window2::StartButton_Action},
        {"StaticText3", Event::Open, &Window2::StaticText3_Open},
        {"PrintButton", Event::MouseExit, &Window2::PrintButton_MouseExit},
        {"PrintButton", Event::MouseEnter, &Window2::PrintButton_MouseEnter},
        {"PrintButton", Event::Action, &Window2::PrintButton_Action},
        {"Answer1", Event::LostFocus, &Window2::Answer1_LostFocus},
        {"Answer1", Event::GotFocus, &Window2::Answer1_GotFocus},
        {"Answer1", Event::KeyDown, &Window2::Answer1_KeyDown},
        {"Answer1a", Event::LostFocus, &Window2::Answer1a_LostFocus},
        {"Answer1a", Event::GotFocus, &Window2::Answer1a_GotFocus},
        {"Answer1a", Event::KeyDown, &Window2::Answer1a_KeyDown},
        {"Answer2", Event::LostFocus, &Window2::Answer2_LostFocus},
        {"Answer2", Event::GotFocus, &Window2::Answer2_GotFocus},
        {"Answer2", Event::KeyDown, &Window2::Answer2_KeyDown},
        {"Answer2a", Event::LostFocus, &Window2::Answer2a_LostFocus},
        {"Answer2a", Event::GotFocus, &Window2::Answer2a_GotFocus},
        {"Answer2a", Event::KeyDown, &Window2::Answer2a_KeyDown},
    };
    // The reference stays valid for the rest of the program, since it refers to that static and
    // not to a temporary.
    return table;
}
