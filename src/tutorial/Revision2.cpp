// The second tutorial page: 2x = y + 5 and 2x = 3y + 11 (x = 1, y = -3). On
// the left 2x in Eq (1) is replaced by 3y + 11; on the right Eq (2) is taken
// from Eq (1) column by column. Both find x from Eq (1).
#include "tutorial/Revision.h"

using namespace platform;
using namespace tutorial;
using namespace tutorial::rows;

// Later controls lie over earlier ones: every box comes before the lines it
// frames, so that its white fill lies under them.
std::vector<ControlDesign> Revision2::controls() {
    // One text serves both methods, since each finds x by putting y = -3 back into Eq (1).
    // StaticText8 on the left and StaticText10 on the right are both built from it, so an edit
    // here shows on both sides. Each \r starts a new line inside the one control, and the blanks
    // indent the two equation lines.
    const QString putYIn = "Put y = -3 in Eq (1),\r" + blanks(5) + "2x = y + 5\r" + blanks(5) + "2x = -3 + 5";
    // Both methods meet at this line. On the left 3y - y = 5 - 11 gives 2y = -6. On the right 0 =
    // -2y - 6 rearranges to 2y = -6. Either way y = -6 / 2 = -3, shown by StaticText25 and
    // StaticText27.
    const QString yFound = "2y = -6\r  y = -3    (Ans.)";
    // Eq (1) with y = -3 gives 2x = -3 + 5 = 2, so x = 2 / 2 = 1, shown by StaticText26 on the
    // left and StaticText29 on the right.
    const QString xFound = "2x = 2\r  x = 1    (Ans.)";
    // script() finds controls by the names given here, in its chains and explanations, so a
    // renamed control must be renamed there as well. PushButton2 and PushButton3 lie almost on the
    // same spot, as do PushButton1 and PushButton4; each is the continue button for one step of
    // its side's chain.
    return {
        band("Rectangle16", -1, 30, 682, 42),
        introduction("StaticText3", 20, 33, 656, 39, 16,
                     "Here is another example:     Solve   2x = y + 5\r" + blanks(60) + "2x = 3y + 11\r")
            .Within("Rectangle16"),
        band("Rectangle15", -1, 478, 682, 24),
        pageButton("BackButton", 494, 480, "Back"),
        pageButton("CButton", 553, 480, "Close"),
        pageButton("NextButton", 612, 480, "Next"),
        hintLine(30, 482, 446, 16, "Place mouse pointer over each '?' for more information.").Hidden().Within("Rectangle15"),
        band("Rectangle14", 360, 98, 300, 20),
        methodTitle("StaticText6", 363, 100, 291, 17, "Elimination Method\r").Within("Rectangle14"),
        band("Rectangle13", 16, 98, 300, 20),
        methodTitle("StaticText5", 20, 100, 291, 16, "Substitution Method\r").Within("Rectangle13"),
        box("Rectangle11", 385, 250, 85, 36, 250, 78, 25),
        box("Rectangle10", 41, 314, 85, 37, 250, 78, 25),
        box("Rectangle3", 363, 125, 22, 58, 250, 78, 25),
        box("Rectangle4", 399, 125, 28, 58, 250, 78, 25),
        box("Rectangle5", 426, 125, 30, 58, 250, 78, 25),
        solutionLine("StaticText9", 374, 163, 102, 23, "0 = -2y - 6"),
        box("Rectangle1", 39, 200, 118, 40, 246, 63, 27),
        solutionLine("StaticText7", 46, 201, 152, 21, "3y + 11 = y + 5\r"),
        solutionLine("StaticText4", 365, 125, 183, 41,
                     "2x =  y   + 5 " + dots(10) + " (1)\r2x = 3y  +11" + dots(11) + "(2)\r"),
        heading(147, 0, 390, 30),
        solutionLine("StaticText2", 23, 125, 252, 84,
                     "2x = y + 5 " + dots(13) + " (1)\r2x = 3y + 11" + dots(11) + "(2)\r\rSubstitute Eq (2) into Eq (1),"),
        solutionLine("StaticText8", 23, 297, 194, 62, putYIn),
        rule(363, 162, 90),
        solutionLine("StaticText10", 367, 233, 170, 67, putYIn),
        marker("StaticText20", 210, 222, 16, 14).MultiLine(),
        marker("StaticText11", 210, 299, 16, 14).MultiLine(),
        marker("StaticText12", 539, 164, 16, 14).MultiLine(),
        marker("StaticText13", 540, 270, 16, 14).MultiLine(),
        marker("StaticText16", 210, 335, 16, 14).MultiLine(),
        marker("StaticText17", 540, 234, 16, 14).MultiLine(),
        instructionLine("StaticText23", 17, 75, 643, 25),
        continueButton("PushButton1", 244, 126, "Arial"),
        continueButton("PushButton2", 585, 127, "Arial"),
        continueButton("PushButton3", 585, 128, "Arial"),
        continueButton("PushButton4", 245, 126, "Arial"),
        solutionLine("StaticText24", 45, 221, 124, 29, "3y  -  y  = 5 - 11"),
        solutionLine("StaticText25", 82, 240, 120, 54, yFound),
        solutionLine("StaticText26", 45, 352, 117, 50, xFound),
        solutionLine("StaticText27", 366, 183, 127, 41, yFound),
        solutionLine("StaticText29", 390, 288, 142, 56, xFound),
        messageCanvas(161, 394, 390, 73),
    };
}

// The page's Script is a function-local static, so it is initialised on the first call only, and
// every later call returns the same object. whichEquation and replaceY are built on every call,
// but only those from that first call are used.
const Script& Revision2::script() {
    // Both methods find x from Eq (1) and explain that step alike.
    const std::vector<Drawn> whichEquation = {
        {"Either one of the equations:", 10, 24},
        {"Equation (1) or Equation (2) may be used.", 10, 40},
        {"Which one is more convenient for finding x?", 10, 64},
    };
    // This working for Eq (1), with y replaced, is shared by the two markers beside the x step:
    // StaticText16 on the left, which lists Rectangle10, and StaticText13 on the right, which
    // lists Rectangle11.
    const std::vector<Drawn> replaceY = {
        {"2x = y  + 5", 10, 48},
        {"2x = -3 + 5     [Replace y with (-3) because y = -3.]", 10, 64},
    };
    // The members are named in the order Script declares them, as C++ requires of designated
    // initialisers. Each chain entry pairs a continue button with the steps that follow it: a
    // block, the names that come with it, and an instruction, or {} where there is none. The
    // StaticText20 explanation traces the substitution line: from 3y + 11 = y + 5, taking 11 and y
    // from both sides gives 3y - y = 5 - 11. Its two "- 11" items share the second line's 32, and
    // its two "- y" items the third line's 48. Back opens Revision; Next opens Revision3.
    static const Script script{
        .instructionLine = "StaticText23",
        .substitution =
            {
                .title = "StaticText5",
                .firstBlock = "StaticText2",
                .clickShows = {},
                .openingText = "Name the equations (1) and (2) for easy reference.",
                .chain =
                    {
                        {"PushButton4",
                         {
                             {"StaticText7", {}, "Use Equation (1). Substitute 2x with 3y + 11 because 2x = 3y + 11."},
                             {"StaticText24", {"StaticText28", "StaticText20"}, {}},
                             {"StaticText25", {}, "Simplify the equation and find the value of y first."},
                         }},
                        {"PushButton1",
                         {
                             {"StaticText8", {"StaticText11", "StaticText16"},
                              "Make use of the value of y to find the value of x by substitution."},
                             {"StaticText26", {}, {}},
                         }},
                    },
            },
        .elimination =
            {
                .title = "StaticText6",
                .firstBlock = "StaticText4",
                .clickShows = {"Line1"},
                .openingText = "Name the equations (1) and (2) for easy reference.",
                .chain =
                    {
                        {"PushButton2",
                         {
                             {"StaticText9", {"StaticText28", "StaticText12"},
                              "Subtract Equation (2) from Equation (1) vertically, column by column."},
                             {"StaticText27", {}, "Re-arrange and find the value of y first."},
                         }},
                        {"PushButton3",
                         {
                             {"StaticText10", {"StaticText13", "StaticText17"},
                              "Make use of the value of y to find the value of x by substitution."},
                             {"StaticText29", {}, {}},
                         }},
                    },
            },
        .shownByEveryTitleClick = {},
        .pleaseComplete = {10, 50},
        .bothComplete = {10, 30},
        .ownComplete = {0, 50},
        .ownCompleteWraps = false,
        .explanations =
            {
                {"StaticText20",
                 {{"3y + 11" + blanks(7) + "= y + 5" + blanks(15) + "[To eliminate x.]", 0, 16},
                  {"3y + 11" + blanks(7) + "= y + 5" + blanks(15) + "[Subtract 11 from each side.]", 0, 32},
                  {"3y" + blanks(6) + "= y" + blanks(6) + "+ 5 - 11" + blanks(3) + "[Subtract y from each side.]", 35, 48},
                  {"3y - y = 5 - 11", 34, 64}},
                 {{"- 11", 48, 32}, {"- 11", 121, 32}, {"- y", 54, 48}, {"- y", 96, 48}},
                 {"Rectangle1"}},
                {"StaticText11", whichEquation, {}, {}},
                {"StaticText16", replaceY, {}, {"Rectangle10"}},
                {"StaticText12",
                 {{"Subtract Eq (2) from Eq (1) vertically, column by column.", 0, 16},
                  {"2x - 2x = 0;" + blanks(6) + "y - 3y = -2y;" + blanks(6) + "+5 - 11 = -6.", 0, 32},
                  {"Alternatively, multiply Eq (2) by (-1) to get -2x = -3y - 11 and", 0, 48},
                  {"add to Eq (1). This will help to avoid careless mistakes.", 0, 64}},
                 {},
                 {"Rectangle3", "Rectangle4", "Rectangle5"}},
                {"StaticText17", whichEquation, {}, {}},
                {"StaticText13", replaceY, {}, {"Rectangle11"}},
            },
        .showPrevious = [] { Revision::instance().Show(); },
        .showNext = [] { Revision3::instance().Show(); },
    };
    // The reference stays valid for the rest of the program, because it names a static object, not
    // a temporary.
    return script;
}
