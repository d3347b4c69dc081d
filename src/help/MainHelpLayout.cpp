// The designed layout of the program's help window, its help texts and the
// events its controls handle. Positions are pixels from the top-left corner
// of the window; sizes of text are pixels. The blank lines of the long texts
// leave room for the illustrations that lie over them.
#include "help/MainHelp.h"

#include "presentation/Manual.h"
#include "presentation/Pictures.h"
#include "presentation/TextColours.h"

#include <QDir>

using namespace platform;
namespace L = platform::layout;

namespace {

// Shown on the Practice tab (page 1). The long run of empty lines after step 1 is the space filled
// by Rectangle1 and StaticText4 inside this text. Rectangle1 is the model panel, 104 pixels down
// and 103 high, and StaticText4 is the description beside it.
QString practiceText() {
    // Lines in these help texts break with \r, while the level explainer's descriptions use \n.
    return QStringLiteral(
        "To begin your practice, do the following:\r\r"
        "1.  Click a radio button to select the type of sums you wish to do. (Click to see "
        "details.)\r\r\r\r\r\r\r\r\r\r\r\r\r\r"
        "2.  Type in your name. (If necessary, enter your class. If the date shown is wrong, correct it.)\r\r"
        "3.  If there are 2 players, click '2 Players', otherwise click 'Practice Now' and follow the \r"
        "     instructions on screen after that.\r\r\r\r\r"
        "Maximum number of sums per session: 200\r"
        "(New sums will be generated with each session.)");
}

// Shown on the Tutorial tab (page 0). The 'Teach Me' copy sits 139 down, beside step 1. The empty
// lines after step 1 leave the band where StaticText93, the tutorial note, lies at top 167 and is
// 118 high.
QString tutorialText() {
    return QStringLiteral(
        "The tutorial is only available before you start the practice session. Once you start your practice, "
        "you may use the Guide and Help.\r\r\r"
        "To use the tutorial,\r\r"
        "1.  Click the 'Teach Me' button when it is active or use the keyboard shortcut "
        "(Ctrl+T).\r\r\r\r\r\r\r\r\r\r\r\r\r"
        "2.  Follow the instructions in each tutorial window.\r");
}

// This is not part of the tutorial text but its own StaticText93, laid over that text's gap in the
// kNote colour, so it can differ from the black text around it.
QString tutorialNote() {
    return QStringLiteral(
        "The tutorial shows you examples of the solutions of simultaneous equations using the Elimination "
        "and Substitution methods side by side. Additional explanations for the main steps are available "
        "when you place the mouse pointer on any '?' beside the lines.");
}

// Shown on the Help tab (page 3). The empty lines after "(Ctrl+H)." are where the 'Help Me' copy
// lies, 116 across and 96 down.
QString helpText() {
    return QStringLiteral(
        "The help is available when there is a sum in the main window. If you have done a sum wrongly, you "
        "can use the help to check the method. (No marks will be deducted for this.) To use the help, click "
        "the 'Help Me' button (Ctrl+H).\r\r\r\r\r"
        "When you click on the 'Help Me' button, you will see worked examples similar to the equation "
        "presented by Tandrel or keyed in by you. You can follow the steps in the examples to solve the "
        "equation.\r\r\r"
        "(This feature is not available when in two-player mode.)");
}

// Shown on the Guide tab (page 2). The 'Guide Me' copy lies 117 across and 82 down, in the empty
// lines after the first paragraph.
QString guideText() {
    return QStringLiteral(
        "The guide is available when there is an equation to be solved. To use the guide, click the 'Guide "
        "Me' button (Ctrl+G). Once the answer is entered, the guide is not available.\r\r\r\r"
        "The guide is interactive. It does not show you the answer all at once. Instead, it will ask for "
        "your input and guide you to solve the equation in a step by step manner. The solution copied onto "
        "paper, is suitable for handing in as the answer to your assignments.\r\r\r"
        "Which Method?\r\r"
        "The guide will use the Elimination method to solve the equations unless the substitution method is "
        "easier. (The Elimination method is usually easier for solving linear simultaneous equations with "
        "two unknowns.)\r\r\r"
        "(This guide is not available when in two-player mode.)");
}

// Shown on the Awards tab (page 4) as StaticText53, which is 346 wide from left 75, so it ends at
// 421, before the award pictures at left 438. The empty lines space the paragraphs down beside the
// star, medal, cup and bomb pictures, whose tops are 102, 159, 211 and 262.
QString awardsText() {
    return QStringLiteral(
        "For the average level, the user is awarded a star for every 10 sums done correctly. The number of "
        "correct sums needed to earn an award varies slightly with the type of sums.\r\r\r"
        "After getting two stars, the next award will be a medal.\r\r\r\r"
        "After three medals, the final award will be a cup.\r\r\r\r"
        "If the user gets 10 sums wrong, he gets a 'bomb'. If he has already received awards, the 'bomb' "
        "will replace his latest award. He will need to get another award to replace the 'bomb'.");
}

// Where the manual is, what this program needs and how it is removed.
QString supportText() {
    // The manual's path is put between the two fixed parts each time the text is built, with its
    // separators changed to the platform's own form; on Linux the slashes stay as they are.
    return QStringLiteral(
               "For more information, click the 'Info' button on the main window or read the User's Manual, "
               "the file Manual.html that is kept with the program's pictures:\r") +
           QDir::toNativeSeparators(manual::file()) +
           QStringLiteral(
               "\r\r"
               "System Requirements:\r\r"
               "A PC running Linux (Debian 12 or later)\r"
               "Qt 6.4 or later\r\r\r"
               "To uninstall the program:\r\r"
               "Delete the folder Tandrel was built in; the program and its build folder are inside it.");
}

// The help tag of every button copy made by copy(). PushButton3 sets a longer tag of its own after
// copy() has set this one, and the radio buttons' tag begins with the same sentence.
const char* const kIllustration = "This button is for illustration only.";

}  // namespace

// A size of 570 by 428 pixels holds the tab panel, which ends 550 across (21 + 529) and 390 down
// (10 + 380), and the Close button below it, from 397 to 417 down.
WindowDesign MainHelp::design() {
    return WindowDesign().Title(QStringLiteral("Tandrel  Help")).Size(570, 428).Frame(6).Placement(0).CloseBox();
}

// Every control placed Within another is listed after the control it is placed in: StaticText1
// comes before StaticText4, Rectangle1 before the radio buttons, and each help text before its
// button copy.
std::vector<ControlDesign> MainHelp::controls() {
    // The lambdas below capture this name by reference; they are called only inside this function,
    // while the name still exists.
    const QString tabs = QStringLiteral("TabPanel1");
    // The help tag of the model panel's three radio buttons, whose clicks MainHelpLevels.cpp
    // handles.
    const QString explainer = QStringLiteral("This button is for illustration only. Click to see notes.");
    // A help text: black Helvetica, wrapped, on one page of the tab panel.
    auto text = [&tabs](const char* name, int page, int l, int t, int w, int h, const QString& content) {
        // Page numbers count from 0 in the order of the tab panel's Rows: Tutorial 0, Practice 1,
        // Guide 2, Help 3, Awards 4, Support 5.
        return L::StaticText(name, l, t, w, h).Text(content).Font("Helvetica", 12).TextColor(0, 0, 0).MultiLine()
            .Within(tabs).OnTab(tabs, page);
    };
    // A copy of one of the main window's buttons, placed on its help text.
    auto copy = [&tabs](const char* name, int page, const char* over, int l, int t, int w, const char* caption) {
        // Every copy is 20 pixels high. No copy has a row in handlers(), so clicking one runs no
        // code, and its help tag is all the user gets from it.
        return L::PushButton(name, l, t, w, 20).Text(caption).Font("System", 12).HelpTag(kIllustration)
            .Within(over).OnTab(tabs, page);
    };
    // The model of the type-of-sums panel, on the Practice page.
    auto onPanel = [&tabs](ControlDesign row) { return row.Within("Rectangle1").OnTab(tabs, 1); };
    // The radio buttons stand 57 across and are 18 pixels square; their tops of 136, 159 and 185
    // set the rows of the model panel.
    auto level = [&](const char* name, int top) {
        return onPanel(L::RadioButton(name, 57, top, 18, 18).Font("Arial", 12).HelpTag(explainer));
    };
    // Each label starts at 84, which is 9 pixels right of its button's right edge at 75, and 1 or
    // 2 pixels below its button's top (138 against 136, for example). The labels start light grey,
    // and the levelpanel rules recolour them when the pointer rests on a button or a button is
    // clicked.
    auto label = [&](const char* name, int top, int width, int height, const char* caption) {
        return onPanel(L::StaticText(name, 84, top, width, height).Text(caption).Font("Helvetica", 12).Bold()
                           .TextColor(204, 204, 204));
    };
    // PushButton1 is the only real button in the list; its Action row in handlers() closes the
    // window.
    return {
        L::PushButton("PushButton1", 487, 397, 69, 20).Text("Close").Font("System", 12).Cancel(),
        L::TabPanel("TabPanel1", 21, 10, 529, 380).Font("System", 12)
            .Rows({"Tutorial", "Practice", "Guide", "Help", "Awards", "Support"}).ListIndex(0),
        text("StaticText1", 1, 36, 50, 500, 335, practiceText()),
        L::StaticText("StaticText4", 209, 104, 316, 139).Text("(No option has been selected.)").Font("Helvetica", 12)
            .TextColor(textcolours::mainhelp::kDescription).MultiLine().Within("StaticText1").OnTab(tabs, 1),
        copy("StartButton", 1, "StaticText1", 238, 299, 98, "Practise Now").Default(),
        // The panel's green, darkened in its own hue just enough that the yellow
        // headings and the highlighted label read on it at 4.5 : 1.
        L::Rectangle("Rectangle1", 49, 104, 136, 103).Fill(61, 128, 36).Border(1, 0, 0, 0).Within("StaticText1")
            .OnTab(tabs, 1),
        level("RadioButton1", 136),
        level("RadioButton2", 159),
        label("StaticText7", 138, 83, 17, "Average"),
        label("StaticText8", 161, 83, 17, "Challenging"),
        level("RadioButton3", 185),
        label("StaticText9", 186, 96, 15, "Sums By User"),
        onPanel(L::StaticText("StaticText6", 80, 121, 100, 14).Text("SELECT LEVEL:").Font("Helvetica", 11).Bold()
                    .TextColor(255, 254, 38)),
        L::StaticText("StaticText10", 61, 107, 126, 14).Text("Sums by Computer").Font("Helvetica", 12).Bold()
            .TextColor(255, 254, 38).Within("StaticText1").OnTab(tabs, 1),
        copy("PushButton3", 1, "StaticText1", 73, 299, 89, "2 Players")
            .HelpTag("This button is for illustration only. Click the button on the main window if 2 persons are "
                     "using this program to compete against each other. (Not available if 'Sums By User' is "
                     "selected.)"),
        text("StaticText2", 0, 35, 50, 500, 322, tutorialText()),
        L::StaticText("StaticText93", 57, 167, 468, 118).Text(tutorialNote()).Font("Helvetica", 12)
            .TextColor(textcolours::mainhelp::kNote).MultiLine().Within("StaticText2").OnTab(tabs, 0),
        copy("PushButton2", 0, "StaticText2", 121, 139, 76, "Teach Me"),
        text("StaticText11", 3, 36, 50, 500, 330, helpText()),
        copy("HelpButton", 3, "StaticText11", 116, 96, 76, "Help Me"),
        text("StaticText12", 5, 36, 50, 500, 330, supportText()),
        text("StaticText3", 2, 36, 50, 500, 330, guideText()),
        copy("GuideButton", 2, "StaticText3", 117, 82, 76, "Guide Me"),
        L::ImageWell("Image10", 438, 102, 32, 32).Picture(&Pictures::star).Within(tabs).OnTab(tabs, 4),
        L::ImageWell("Image20", 438, 159, 32, 32).Picture(&Pictures::Medal).Within(tabs).OnTab(tabs, 4),
        L::ImageWell("Image30", 438, 211, 32, 32).Picture(&Pictures::Cup).Within(tabs).OnTab(tabs, 4),
        L::ImageWell("Image40", 438, 262, 32, 32).Picture(&Pictures::bomb).Within(tabs).OnTab(tabs, 4),
        text("StaticText53", 4, 75, 103, 346, 280, awardsText()),
        text("StaticText52", 4, 38, 55, 503, 37,
             QStringLiteral("In every session awards are given for good performance to encourage users to do more "
                            "sums and to do them accurately.  ")),
        // A control of the window itself; it is shown with the Practice page,
        // the only one it belongs with, rather than across the other pages' texts.
        L::Line("Line1", 49, 180, 135, 0).Border(1, 255, 255, 255).OnTab(tabs, 1),
    };
}

// Each row binds a control name and an event to a member function. Only PushButton1 and the three
// radio buttons have rows; the copies and the pictures have none.
const Handlers<MainHelp>& MainHelp::handlers() {
    // A function-local static, built on the first call and shared by every later call; C++
    // constructs it only once, even if two threads make that first call together.
    static const Handlers<MainHelp> table = {
        {"PushButton1", Event::Action, &MainHelp::PushButton1_Action},
        {"RadioButton1", Event::MouseExit, &MainHelp::RadioButton1_MouseExit},
        {"RadioButton1", Event::MouseEnter, &MainHelp::RadioButton1_MouseEnter},
        {"RadioButton1", Event::Action, &MainHelp::RadioButton1_Action},
        {"RadioButton2", Event::MouseExit, &MainHelp::RadioButton2_MouseExit},
        {"RadioButton2", Event::MouseEnter, &MainHelp::RadioButton2_MouseEnter},
        {"RadioButton2", Event::Action, &MainHelp::RadioButton2_Action},
        {"RadioButton3", Event::MouseExit, &MainHelp::RadioButton3_MouseExit},
        {"RadioButton3", Event::MouseEnter, &MainHelp::RadioButton3_MouseEnter},
        {"RadioButton3", Event::Action, &MainHelp::RadioButton3_Action},
    };
    // Every call returns a reference to that same table.
    return table;
}
