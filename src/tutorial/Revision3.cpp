// The third tutorial page: x = 2 - 2y and y = 11 + 2x (x = -4, y = 3), and
// which method is better. On the left (1) is put into (2); on the right both
// are rewritten as (3) and (4), (3) is doubled and added to (4). Next leads
// on to the first page of worked examples.
#include "tutorial/Revision.h"

#include "help/HelpPages.h"

using namespace platform;
using namespace tutorial;
using namespace tutorial::rows;

// Later controls lie over earlier ones: every box comes before the lines it
// frames, so that its white fill lies under them.
std::vector<ControlDesign> Revision3::controls() {
    // Both methods find x the same way, by putting y = 3 into Eq (1), which already has x alone on
    // one side. StaticText7 on the left and StaticText11 on the right are built from this one
    // text, so an edit shows on both sides. The blanks indent the two equation lines that follow
    // each \r.
    const QString putYIn = "Put y = 3 in Eq (1),\r" + blanks(7) + "x = 2 - 2y\r" + blanks(7) + "x = 2 - 2(3)";
    // Both methods meet here. On the left y + 4y = 15 gives 5y = 15. On the right, 2x + 4y = 4
    // added to -2x + y = 11 gives 0 + 5y = 15; the 0 is what StaticText30 shows under the rule.
    // Either way y = 15 / 5 = 3, shown by StaticText41 and StaticText10.
    const QString yFound = "5y = 15\r  y = 3    (Ans.)";
    // With y = 3, Eq (1) gives x = 2 - 2(3) = 2 - 6 = -4, shown by StaticText42 on the left and
    // StaticText43 on the right.
    const QString xFound = "x = 2 - 6\rx = -4    (Ans.)";
    // script() uses the names given here in its chains, clickShows and explanations, so renaming a
    // control means renaming it there too. StaticText33 holds only the dotted labels (1) and (2)
    // beside the introduction's two equations. PushButton2, PushButton3 and PushButton4 lie within
    // a pixel of each other, as do PushButton1 and PushButton5. Each is the continue button for
    // one step of its side's chain.
    return {
        band("Rectangle15", -1, 474, 682, 24),
        pageButton("BackButton", 494, 476, "Back"),
        pageButton("CButton", 553, 476, "Close"),
        pageButton("NextButton", 612, 476, "Next"),
        band("Rectangle16", -1, 73, 682, 43),
        introduction("StaticText3", 18, 76, 291, 40, 16, "Solve the equations:  x = 2 - 2y\r" + blanks(37) + "y = 11 + 2x")
            .Within("Rectangle16"),
        solutionLine("StaticText33", 249, 75, 198, 41, " " + dots(18) + " (1)\r" + blanks(4) + dots(16) + "(2)")
            .Within("Rectangle16"),
        band("Rectangle14", 357, 144, 300, 20),
        methodTitle("StaticText6", 361, 146, 293, 17, "Elimination Method\r").Within("Rectangle14"),
        band("Rectangle13", 13, 144, 300, 20),
        methodTitle("StaticText5", 18, 146, 291, 17, "Substitution Method\r").Within("Rectangle13"),
        box("Rectangle8", 45, 325, 85, 37, 250, 78, 25),
        solutionLine("StaticText7", 18, 307, 202, 58, putYIn),
        marker("StaticText16", 200, 311, 16, 14).MultiLine().Within("StaticText7"),
        marker("StaticText17", 200, 343, 16, 14).MultiLine().Within("StaticText7"),
        solutionLine("StaticText38", 20, 169, 256, 48, "Substitute Eq (1) into Eq (2):\r" + blanks(8) + "y = 11 + 2x"),
        marker("StaticText32", 243, 170, 16, 14).MultiLine().Within("StaticText38"),
        box("Rectangle7", 101, 205, 80, 34, 250, 78, 25),
        box("Rectangle10", 15, 221, 147, 35, 250, 78, 25),
        solutionLine("StaticText4", 19, 237, 153, 27, "y + 4y = 15\r"),
        box("Rectangle9", 389, 318, 83, 38, 250, 78, 25),
        box("Rectangle5", 529, 216, 22, 61, 250, 78, 25),
        box("Rectangle4", 480, 216, 35, 61, 250, 78, 25),
        box("Rectangle3", 452, 216, 28, 61, 250, 78, 25),
        solutionLine("StaticText9", 361, 218, 210, 40,
                     "Eq (3) x 2," + blanks(5) + "2x + 4y = 4 \rEq (4)," + blanks(10) + "-2x  +  y = 11 "),
        solutionLine("StaticText10", 496, 258, 109, 42, yFound),
        marker("StaticText18", 563, 257, 16, 14).MultiLine(),
        marker("StaticText29", 563, 217, 16, 14).MultiLine(),
        heading(152, 3, 385, 30),
        introduction("StaticText2", 17, 36, 647, 51, 14,
                     "Which method is better for solving Simultaneous Equations?\rGenerally, the Elimination Method is "
                     "easier but sometimes the Substitution Method is better."),
        solutionLine("StaticText8", 361, 169, 289, 55,
                     "From Eq (1),   x + 2y = 2 " + dots(14) + " (3)\rFrom Eq (2),  -2x + y = 11 " + dots(12) + " (4)"),
        rule(454, 256, 96),
        solutionLine("StaticText11", 361, 300, 172, 60, putYIn),
        hintLine(39, 479, 450, 20, "Place mouse pointer over each green '?' for more information.").Hidden(),
        marker("StaticText19", 563, 301, 16, 14).MultiLine(),
        marker("StaticText20", 563, 334, 16, 14).MultiLine(),
        marker("StaticText21", 639, 187, 16, 14).MultiLine(),
        marker("StaticText22", 639, 170, 16, 14).MultiLine(),
        columnSum("StaticText30", 463, 258, 38, 23, " 0  +\r"),
        // Designed 567 wide, too narrow for its longest instruction, whose
        // last word would be cut off: as wide as the second page's line.
        instructionLine("StaticText31", 14, 122, 643, 25),
        continueButton("PushButton1", 244, 198, "Arial"),
        continueButton("PushButton2", 592, 207, "Arial"),
        continueButton("PushButton3", 593, 207, "Arial"),
        continueButton("PushButton4", 593, 208, "Arial"),
        continueButton("PushButton5", 244, 199, "Arial"),
        marker("StaticText15", 200, 224, 16, 14).MultiLine(),
        marker("StaticText23", 200, 207, 16, 14).MultiLine(),
        marker("StaticText34", 200, 241, 16, 14).MultiLine(),
        solutionLine("StaticText40", 51, 206, 168, 28, " y = 11 + 2(2 - 2y)"),
        solutionLine("StaticText41", 47, 256, 141, 43, yFound),
        solutionLine("StaticText42", 49, 360, 168, 45, xFound),
        solutionLine("StaticText43", 392, 354, 132, 47, xFound),
        solutionLine("StaticText39", 55, 221, 155, 28, "y = 11 + 4 - 4y"),
        messageCanvas(120, 408, 445, 60),
    };
}

// The third page's Script is built on the first call, and every call returns that same static
// object; replaceY is rebuilt each time but only the first call's copy is used. Unlike the second
// page, the elimination side has three continue steps after the rewritten (3) and (4): doubling
// (3) beside (4), adding them to find y, and substituting to find x.
const Script& Revision3::script() {
    // This working for Eq (1), with y replaced by 3, is shared by StaticText17 on the left, which
    // lists Rectangle8, and StaticText20 on the right, which lists Rectangle9.
    const std::vector<Drawn> replaceY = {
        {"x = 2 - 2y", 10, 34},
        {"x = 2 - 2(3)     [Replace y with 3 because y = 3.]", 10, 50},
    };
    // The members follow Script's declared order, as C++ requires of designated initialisers. Each
    // explanation traces a rewrite: StaticText22 turns x = 2 - 2y into x + 2y = 2 by adding 2y,
    // and StaticText21 turns y = 11 + 2x into -2x + y = 11. StaticText34 turns y = 11 + 4 - 4y
    // into y + 4y = 15, with its two "+ 4y" items on the middle line's 34. StaticText29 weighs
    // doubling (3) against multiplying (4) by -2 to get 4x - 2y = -22; added to (3), that gives 5x
    // = -20, so x = -4. Back opens Revision2; Next opens help page 1.
    static const Script script{
        .instructionLine = "StaticText31",
        .substitution =
            {
                .title = "StaticText5",
                .firstBlock = "StaticText38",
                .clickShows = {"StaticText32", "StaticText33"},
                .openingText = "Name the original equations (1) and (2) for easy reference.",
                .chain =
                    {
                        {"PushButton5",
                         {
                             {"StaticText40", {"StaticText23"},
                              "Use Equation (2). Substitute x with (2 - 2y) because x = 2 - 2y."},
                             {"StaticText39", {"StaticText15"}, {}},
                             {"StaticText4", {"StaticText34"}, "Simplify the equation and find the value of y first."},
                             {"StaticText41", {}, {}},
                         }},
                        {"PushButton1",
                         {
                             {"StaticText7", {"StaticText16", "StaticText17"},
                              "Make use of the value of y to find the value of x by substitution."},
                             {"StaticText42", {}, {}},
                         }},
                    },
            },
        .elimination =
            {
                .title = "StaticText6",
                .firstBlock = "StaticText8",
                .clickShows = {"StaticText22", "StaticText21", "StaticText33"},
                .openingText = "Name the original equations (1) and (2), and the new equations (3) and (4).",
                .chain =
                    {
                        {"PushButton2",
                         {
                             {"StaticText9", {"Line1", "StaticText29"},
                              "Make the coefficients of x in both equations numerically equal, but with opposite "
                              "signs."},
                         }},
                        {"PushButton3",
                         {
                             {"StaticText10", {"StaticText18"},
                              "Add the new equation obtained from Equation (3) to Equation (4), to find y."},
                         }},
                        {"PushButton4",
                         {
                             {"StaticText11", {"StaticText19", "StaticText20"},
                              "Make use of the value of y to find the value of x by substitution."},
                             {"StaticText43", {}, {}},
                         }},
                    },
            },
        .shownByEveryTitleClick = "StaticText28",
        .pleaseComplete = {50, 50},
        .bothComplete = {10, 30},
        .ownComplete = {40, 50},
        .ownCompleteWraps = false,
        .explanations =
            {
                {"StaticText32",
                 {{"Can we substitute Eq (2) into Eq (1) instead?", 10, 34}, {"Which is better? Why is it better?", 10, 50}},
                 {},
                 {}},
                {"StaticText23",
                 {{"To eliminate x:", 20, 18},
                  {"y = 11 + 2x", 20, 34},
                  {"y = 11 + 2(2 - 2y)   [Replace x with (2 - 2y).]", 20, 50}},
                 {},
                 {}},
                {"StaticText15",
                 {{"+2(2 - 2y) = +2 x 2 - 2 x 2y    [Distributive property.]", 10, 34}, {"= +4 - 4y", 75, 50}},
                 {},
                 {"Rectangle7"}},
                {"StaticText34",
                 {{"y = 11 + 4 - 4y", 43, 18},
                  {"y" + blanks(9) + "= 15 - 4y" + blanks(10) + "[Simplify and then add 4y to each side.]", 12, 34},
                  {"y + 4y = 15", 12, 50}},
                 {{"+ 4y", 23, 34}, {"+ 4y", 113, 34}},
                 {"Rectangle10"}},
                {"StaticText16",
                 {{"Either one of the equations:", 10, 18},
                  {"Equation (1) or Equation (2) may be used.", 10, 34},
                  {"Which one is more convenient for finding x?", 10, 54}},
                 {},
                 {}},
                {"StaticText17", replaceY, {}, {"Rectangle8"}},
                {"StaticText22",
                 {{"Equation (1)," + blanks(5) + "x" + blanks(9) + "= 2 - 2y" + blanks(11) + "[To re-arrange in order.]",
                   10, 18},
                  {"x" + blanks(9) + "= 2 - 2y" + blanks(11) + "[Add 2y to each side.]", 114, 34},
                  {"x + 2y = 2", 114, 50}},
                 {{"+ 2y", 124, 34}, {"+ 2y", 206, 34}},
                 {}},
                {"StaticText21",
                 {{"Equation (2)," + blanks(11) + "y = 11 + 2x" + blanks(9) + "[To re-arrange in order.]", 10, 18},
                  {"y = 11 + 2x" + blanks(9) + "[Subtract 2x from each side.]", 137, 34},
                  {"-2x + y = 11", 101, 50}},
                 {{"-2x +", 100, 34}, {"- 2x", 210, 34}},
                 {}},
                {"StaticText29",
                 {{"Either Eq (3) x 2,   2x + 4y = 4       [To eliminate x first.]", 10, 18},
                  {"Or    Eq (4) x (-2),   4x - 2y = -22    [To eliminate y first.]", 10, 34},
                  {"Which is easier? Consider it before you make a choice.", 10, 54}},
                 {},
                 {}},
                {"StaticText18",
                 {{"To eliminate x:", 10, 18},
                  {"Add the two equations vertically, column by column.", 10, 34},
                  {"2x - 2x = 0;    +4y + y = 5y;    4 + 11 = 15.", 10, 50}},
                 {},
                 {"Rectangle3", "Rectangle4", "Rectangle5", "StaticText30"}},
                {"StaticText19",
                 {{"Any one of the equations:", 10, 18},
                  {"Eq (1), Eq (2), Eq (3) or Eq (4) may be used.", 10, 34},
                  {"Which one is most convenient for finding x?", 10, 54}},
                 {},
                 {}},
                {"StaticText20", replaceY, {}, {"Rectangle9"}},
            },
        .showPrevious = [] { Revision2::instance().Show(); },
        .showNext = [] { help::showPage(1); },
    };
    // The reference names a static object, so it stays valid for the rest of the program.
    return script;
}
