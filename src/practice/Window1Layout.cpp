// The designed layout of the practice window and the events its controls
// handle. Positions are pixels from the top-left corner of the designed area;
// sizes of text are pixels.
#include "practice/Window1.h"

#include "presentation/Pictures.h"
#include "presentation/TextColours.h"

using namespace platform;
namespace L = platform::layout;
namespace colour = textcolours::practice;

// Gives the window itself, not its controls: the title, a designed area of 733 by 550 pixels,
// frame 0, placement 1, a close box, a menu bar and a backdrop picture drawn behind every control.
WindowDesign Window1::design() {
    // The settings are chained on one WindowDesign and the chain's result is returned, so adding a
    // window setting means adding one more link here.
    return WindowDesign()
        .Title(QStringLiteral("Tandrel"))
        .Size(733, 550)
        .Frame(0)
        .Placement(1)
        .CloseBox()
        .MenuBar()
        .Backdrop(&Pictures::TDBack4);
}

// Lists every control of the window as a name, left, top, width and height, with its text, font,
// colour and starting state. The names are the ones the handlers look up, such as
// field("EditField4") or label("RorWStaticText") in Window1Entry.cpp, and the ones the event table
// below binds to. Renaming a control here therefore means renaming it in both places.
std::vector<ControlDesign> Window1::controls() {
    // Several controls start Hidden or Disabled, and the handlers show them when their moment
    // comes. EqButton_Action, for example, hides the eight entry fields, EqButton and EqText1 to
    // EqText4 once a keyed-in pair is taken, then shows StaticText15, 19 and 20. OKButton,
    // ContinueButton and EqButton sit almost on the same spot, so they rely on being shown one at
    // a time. As the list stands, each control placed Within another comes after that other one.
    // Tab numbers restart for the controls inside a container, which is why several of them share
    // Tab(0) to Tab(5).
    return {
        L::StaticText("StaticText10", 82, 71, 126, 14).Text("Sums by Computer").Font("Chicago", 12).TextColor(255, 254, 38).Tab(0),
        L::Rectangle("Rectangle4", 243, 292, 45, 24).Fill(255, 255, 255).Border(1, 0, 0, 0),
        L::StaticText("EquationNumber", 249, 295, 38, 20).Font("Helvetica", 15).Bold().Tab(0).Within("Rectangle4"),
        L::StaticText("StaticText6", 106, 86, 100, 14).Text("SELECT TYPE:").Font("Chicago", 11).TextColor(255, 254, 38).Tab(2),
        L::PushButton("OKButton", 593, 393, 76, 20).Text("OK").Font("System", 12).Hidden().Tab(3).Default(),
        L::PushButton("ContinueButton", 593, 392, 76, 20).Text("Continue").Font("System", 12).Hidden().Tab(4),
        L::RadioButton("RadioButton1", 80, 101, 18, 18).Font("System", 12).Tab(5),
        L::RadioButton("RadioButton2", 80, 124, 18, 18).Font("System", 12).Tab(6),
        L::PushButton("StartButton", 573, 194, 98, 20).Text("Practise Now").Font("System", 12).Disabled().Tab(7).Default(),
        L::TextField("NameField", 246, 143, 380, 22).Font("System", 12).Tab(8).LimitText(40),
        L::TextField("ClassField", 392, 193, 120, 23).Font("System", 12).Tab(9).LimitText(12),
        L::TextField("DateField", 242, 193, 85, 22).Font("System", 12).Tab(10).LimitText(11),
        L::TextField("Answer1", 316, 393, 76, 22).Font("Helvetica", 15).Bold().Disabled().Tab(11).LimitText(8).TakesNumbers(),
        L::TextField("Answer2", 440, 393, 76, 22).Font("Helvetica", 15).Bold().Disabled().Tab(12).LimitText(8).TakesNumbers(),
        L::ImageWell(L::element("ImageWell1", 1), 204, 485, 32, 32).Tab(13).Picture(&Pictures::colour1),
        L::ImageWell(L::element("ImageWell1", 2), 264, 485, 32, 32).Tab(14).Picture(&Pictures::colour2),
        L::ImageWell(L::element("ImageWell1", 3), 323, 486, 32, 32).Tab(15).Picture(&Pictures::colour3),
        L::ImageWell(L::element("ImageWell1", 4), 380, 485, 32, 32).Tab(16).Picture(&Pictures::colour4),
        L::ImageWell(L::element("ImageWell1", 5), 438, 485, 32, 32).Tab(17).Picture(&Pictures::colour5),
        L::ImageWell(L::element("ImageWell1", 6), 495, 485, 32, 32).Tab(18).Picture(&Pictures::colour6),
        L::StaticText("ScoreText", 603, 72, 48, 24).Font("System", 20).Tab(19).MultiLine().RightAligned(),
        L::Timer("Timer1").Mode(2, 1000),
        L::StaticText("TimerText", 598, 280, 60, 16).Font("System", 16).Tab(21).MultiLine().Centered(),
        L::StaticText("RorWStaticText", 40, 441, 652, 27).Font("Helvetica", 14).Bold().Tab(22).MultiLine().Centered(),
        L::PushButton("QuitButton", 590, 193, 76, 20).Text("Quit").Font("System", 12).Hidden().Tab(23),
        L::PushButton("PrintButton", 73, 193, 100, 20).Text("Print  Report").Font("System", 12).Hidden().Tab(24),
        L::PushButton("InfoButton", 73, 31, 76, 20).Text("Info").Font("System", 12).Tab(25),
        L::StaticText("StaticText2", 315, 264, 263, 25).Text("Solve the simultaneous equations:").Font("Helvetica", 14).TextColor(colour::kInstruction).Hidden().Tab(26),
        L::PushButton("HelpButton", 592, 500, 76, 20).Font("System", 12).Tab(27),
        L::StaticText("StaticText5", 242, 109, 258, 21).Text("Please type in your name:").Font("System", 14).TextColor(colour::kLabel).Tab(28),
        L::StaticText("StaticText7", 110, 103, 83, 17).Text("Average").Font("Chicago", 12).TextColor(204, 204, 204).Tab(29),
        L::StaticText("StaticText8", 110, 125, 83, 17).Text("Challenging").Font("Chicago", 12).TextColor(204, 204, 204).Tab(30),
        L::Rectangle("Rectangle3", 315, 327, 200, 24).Fill(255, 255, 255).Border(1, 0, 0, 0),
        L::StaticText("EquationField2", 321, 329, 188, 20).Font("Helvetica", 15).Bold().Tab(0).Within("Rectangle3"),
        L::StaticText("EqText2", 360, 329, 13, 20).Text("x").Font("Helvetica", 15).Bold().Hidden().Tab(0).Within("EquationField2").Centered(),
        L::StaticText("EqText3", 425, 329, 16, 20).Text("y").Font("Helvetica", 15).Bold().Hidden().Tab(1).Within("EquationField2"),
        L::StaticText("EqText4", 442, 329, 13, 20).Text("=").Font("Helvetica", 15).Bold().Hidden().Tab(2).Within("EquationField2").Centered(),
        L::TextField("EditField5", 316, 328, 43, 23).Font("Helvetica", 15).Bold().Hidden().Tab(1).Within("Rectangle3").LimitText(5).TakesNumbers().RightAligned(),
        L::TextField("EditField6", 376, 328, 46, 23).Text("+").Font("Helvetica", 15).Bold().Hidden().Tab(2).Within("Rectangle3").LimitText(5).TakesNumbers().RightAligned(),
        L::TextField("EditField7", 455, 328, 58, 23).Font("Helvetica", 15).Bold().Hidden().Tab(3).Within("Rectangle3").LimitText(6).TakesNumbers(),
        L::Rectangle("Rectangle2", 315, 292, 200, 24).Fill(255, 255, 255).Border(1, 0, 0, 0),
        L::StaticText("EquationField1", 321, 295, 188, 20).Font("Helvetica", 15).Bold().Tab(0).Within("Rectangle2"),
        L::TextField("EditField2", 316, 293, 43, 23).Font("Helvetica", 15).Bold().Hidden().Tab(1).Within("Rectangle2").LimitText(5).TakesNumbers().RightAligned(),
        L::TextField("EditField8", 357, 293, 19, 23).Text("x").Font("Helvetica", 15).Bold().Hidden().Tab(2).Within("Rectangle2").LimitText(1),
        L::TextField("EditField3", 376, 293, 46, 23).Text("+").Font("Helvetica", 15).Bold().Hidden().Tab(3).Within("Rectangle2").LimitText(5).TakesNumbers().RightAligned(),
        L::TextField("EditField9", 422, 293, 19, 23).Text("y").Font("Helvetica", 15).Bold().Hidden().Tab(4).Within("Rectangle2").LimitText(1),
        L::TextField("EditField4", 455, 293, 58, 23).Font("Helvetica", 15).Bold().Hidden().Tab(5).Within("Rectangle2").LimitText(6).TakesNumbers(),
        L::StaticText("EqText1", 442, 294, 13, 20).Text("=").Font("Helvetica", 15).Bold().Hidden().Tab(2).Within("Rectangle2").Centered(),
        L::RadioButton("RadioButton3", 80, 150, 18, 18).Font("System", 12).Tab(33),
        L::StaticText("StaticText9", 110, 152, 96, 15).Text("Sums by User").Font("Chicago", 12).TextColor(204, 204, 204).Tab(34),
        L::PushButton("EqButton", 590, 393, 76, 20).Text("OK").Font("System", 12).Hidden().Tab(35).Default(),
        L::StaticText("StaticText11", 107, 359, 525, 22).Font("Helvetica", 12).TextColor(colour::kHintLine).Tab(36).MultiLine().Centered(),
        L::StaticText("StaticText35", 334, 193, 53, 22).Text("Class:").Font("System", 14).TextColor(colour::kLabel).Tab(37).RightAligned(),
        L::StaticText("StaticText12", 403, 219, 98, 17).Text("(Optional)").Font("Helvetica", 12).TextColor(colour::kLabel).Tab(38).Centered(),
        L::Rectangle("Rectangle1", 63, 44, 53, 53).Fill(255, 255, 255).Border(3, 246, 63, 27).Hidden(),
        L::StaticText("StaticText1", 63, 47, 53, 49).Text("Click a\rButton\rBelow").Font("SYSTEM", 12).TextColor(colour::kHintBox).Hidden().Tab(0).Within("Rectangle1").MultiLine().Centered(),
        L::StaticText("StaticText13", 183, 193, 53, 22).Text("Date:").Font("System", 14).TextColor(colour::kLabel).Tab(40).RightAligned(),
        L::StaticText("StaticText14", 86, 292, 151, 22).Text("Question Number:").Font("System", 14).Bold().TextColor(colour::kLabel).Hidden().Tab(41).RightAligned(),
        L::StaticText("StaticText15", 108, 389, 172, 28).Text("Your answers: ").Font("System", 14).Bold().TextColor(colour::kLabel).Hidden().Tab(42).RightAligned(),
        L::StaticText("StaticText16", 579, 44, 98, 17).Text("Scoreboard").Font("Helvetica", 14).Bold().TextColor(colour::kLabel).Tab(43).Centered(),
        L::StaticText("StaticText17", 579, 314, 98, 17).Text("Timer").Font("Helvetica", 14).Bold().TextColor(colour::kLabel).Tab(44).Centered(),
        L::StaticText("StaticText18", 91, 493, 98, 17).Text("Awards:").Font("Helvetica", 14).Bold().TextColor(colour::kLabel).Tab(45).RightAligned(),
        L::PushButton("GuideButton", 592, 468, 76, 20).Text("Guide Me").Font("System", 12).Disabled().Tab(48),
        L::StaticText("StaticText19", 275, 389, 36, 28).Text("x =").Font("System", 14).Bold().TextColor(colour::kLabel).Hidden().Tab(49).RightAligned(),
        L::StaticText("StaticText20", 399, 389, 36, 28).Text("y =").Font("System", 14).Bold().TextColor(colour::kLabel).Hidden().Tab(50).RightAligned(),
        L::PushButton("PushButton1", 73, 194, 89, 20).Text("2 Players").Font("System", 12).Disabled().Tab(52),
    };
}

// Binds each control name and event to the Window1 method that handles it. Each control handler
// declared in Window1.h has exactly one entry here. A handler missing from this table is never
// called, even when the method exists. KeyDown handlers return false to let the key into the field
// and true to swallow it, as numberKeyDown in Window1Entry.cpp does. TextChange entries also fire
// for a handler's own SetText, which is why numberTextChange expects to run a second time on the
// text it just wrote.
const Handlers<Window1>& Window1::handlers() {
    // A function-local static is built once, on the first call, and the language guarantees that
    // this first build happens only once even if calls race. Every later call reuses the same
    // table.
    static const Handlers<Window1> table = {
        {"OKButton", Event::Action, &Window1::OKButton_Action},
        {"ContinueButton", Event::Action, &Window1::ContinueButton_Action},
        {"RadioButton1", Event::MouseExit, &Window1::RadioButton1_MouseExit},
        {"RadioButton1", Event::MouseEnter, &Window1::RadioButton1_MouseEnter},
        {"RadioButton1", Event::Action, &Window1::RadioButton1_Action},
        {"RadioButton2", Event::MouseExit, &Window1::RadioButton2_MouseExit},
        {"RadioButton2", Event::MouseEnter, &Window1::RadioButton2_MouseEnter},
        {"RadioButton2", Event::Action, &Window1::RadioButton2_Action},
        {"StartButton", Event::MouseExit, &Window1::StartButton_MouseExit},
        {"StartButton", Event::MouseEnter, &Window1::StartButton_MouseEnter},
        {"StartButton", Event::Action, &Window1::StartButton_Action},
        {"NameField", Event::TextChange, &Window1::NameField_TextChange},
        {"DateField", Event::Open, &Window1::DateField_Open},
        {"Answer1", Event::GotFocus, &Window1::Answer1_GotFocus},
        {"Answer1", Event::KeyDown, &Window1::Answer1_KeyDown},
        {"Answer2", Event::GotFocus, &Window1::Answer2_GotFocus},
        {"Answer2", Event::KeyDown, &Window1::Answer2_KeyDown},
        {"Timer1", Event::Action, &Window1::Timer1_Action},
        {"QuitButton", Event::Action, &Window1::QuitButton_Action},
        {"PrintButton", Event::MouseExit, &Window1::PrintButton_MouseExit},
        {"PrintButton", Event::MouseEnter, &Window1::PrintButton_MouseEnter},
        {"PrintButton", Event::Action, &Window1::PrintButton_Action},
        {"InfoButton", Event::Action, &Window1::InfoButton_Action},
        {"HelpButton", Event::Action, &Window1::HelpButton_Action},
        {"EditField5", Event::LostFocus, &Window1::EditField5_LostFocus},
        {"EditField5", Event::TextChange, &Window1::EditField5_TextChange},
        {"EditField5", Event::KeyDown, &Window1::EditField5_KeyDown},
        {"EditField6", Event::LostFocus, &Window1::EditField6_LostFocus},
        {"EditField6", Event::GotFocus, &Window1::EditField6_GotFocus},
        {"EditField6", Event::TextChange, &Window1::EditField6_TextChange},
        {"EditField6", Event::KeyDown, &Window1::EditField6_KeyDown},
        {"EditField7", Event::LostFocus, &Window1::EditField7_LostFocus},
        {"EditField7", Event::TextChange, &Window1::EditField7_TextChange},
        {"EditField7", Event::KeyDown, &Window1::EditField7_KeyDown},
        {"EditField2", Event::LostFocus, &Window1::EditField2_LostFocus},
        {"EditField2", Event::TextChange, &Window1::EditField2_TextChange},
        {"EditField2", Event::KeyDown, &Window1::EditField2_KeyDown},
        {"EditField8", Event::LostFocus, &Window1::EditField8_LostFocus},
        {"EditField8", Event::TextChange, &Window1::EditField8_TextChange},
        {"EditField8", Event::KeyDown, &Window1::EditField8_KeyDown},
        {"EditField3", Event::LostFocus, &Window1::EditField3_LostFocus},
        {"EditField3", Event::GotFocus, &Window1::EditField3_GotFocus},
        {"EditField3", Event::TextChange, &Window1::EditField3_TextChange},
        {"EditField3", Event::KeyDown, &Window1::EditField3_KeyDown},
        {"EditField9", Event::LostFocus, &Window1::EditField9_LostFocus},
        {"EditField9", Event::TextChange, &Window1::EditField9_TextChange},
        {"EditField9", Event::KeyDown, &Window1::EditField9_KeyDown},
        {"EditField4", Event::LostFocus, &Window1::EditField4_LostFocus},
        {"EditField4", Event::TextChange, &Window1::EditField4_TextChange},
        {"EditField4", Event::KeyDown, &Window1::EditField4_KeyDown},
        {"RadioButton3", Event::MouseExit, &Window1::RadioButton3_MouseExit},
        {"RadioButton3", Event::MouseEnter, &Window1::RadioButton3_MouseEnter},
        {"RadioButton3", Event::Action, &Window1::RadioButton3_Action},
        {"EqButton", Event::Action, &Window1::EqButton_Action},
        {"GuideButton", Event::Action, &Window1::GuideButton_Action},
        {"PushButton1", Event::MouseExit, &Window1::PushButton1_MouseExit},
        {"PushButton1", Event::MouseEnter, &Window1::PushButton1_MouseEnter},
        {"PushButton1", Event::Action, &Window1::PushButton1_Action},
    };
    // Returned by reference; the static lives until the program ends, so callers may keep the
    // reference.
    return table;
}
