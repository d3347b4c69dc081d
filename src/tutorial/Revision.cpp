// The first tutorial page: 4x - 3y = 6 and x + 3y = 9 (x = 3, y = 2). On the
// left x is made the subject of Eq (2) and put into Eq (1); on the right the
// two equations are added column by column.
#include "tutorial/Revision.h"

using namespace platform;
using namespace tutorial;
using namespace tutorial::rows;

// Later controls lie over earlier ones: every box comes before the lines it
// frames, so that its white fill lies under them.
std::vector<ControlDesign> Revision::controls() {
    // Names here must match the script below, since PageRules finds each control by name.
    // Rectangle15 and Rectangle16 start at -1 and are 682 wide, one pixel past each side of the
    // 680-wide window, so their side borders fall outside it. PushButton1 and PushButton2 sit at
    // almost the same spot (244 and 243, 173), as do PushButton3 and PushButton4 (171 and 172);
    // this works because PageRules hides a button before showing the next in its chain, so only
    // one of each pair is seen. No BackButton is laid out, matching the script's null
    // showPrevious.
    return {
        band("Rectangle15", -1, 478, 682, 24),
        pageButton("CButton", 553, 480, "Close"),
        pageButton("NextButton", 612, 480, "Next"),
        band("Rectangle16", -1, 66, 682, 58),
        band("Rectangle14", 356, 146, 300, 20),
        methodTitle("StaticText6", 360, 148, 292, 17, "Elimination Method\r").Within("Rectangle14"),
        band("Rectangle13", 12, 146, 300, 20),
        methodTitle("StaticText5", 17, 148, 291, 18, "Substitution Method\r").Within("Rectangle13"),
        box("Rectangle1", 39, 285, 158, 37, 250, 78, 25),
        solutionLine("StaticText38", 43, 286, 172, 26, "36 - 12y - 3y = 6"),
        box("Rectangle11", 98, 321, 82, 34, 250, 78, 25),
        solutionLine("StaticText39", 101, 303, 120, 42, "-15y = 6 - 36\r-15y = -30\r" + blanks(21)),
        box("Rectangle12", 46, 399, 85, 37, 250, 78, 25),
        solutionLine("StaticText9", 18, 233, 228, 63,
                     "Substitute Eq (3) into Eq (1),\r" + blanks(5) + "4x" + blanks(11) + "- 3y = 6\r" + blanks(5) +
                         "4(9 - 3y) - 3y = 6"),
        solutionLine("StaticText10", 18, 382, 156, 63,
                     "Put y = 2 in Eq (3),\r" + blanks(7) + "x = 9 - 3y\r" + blanks(7) + "x = 9 - 3(2)"),
        introduction("StaticText3", 13, 68, 630, 64, 16,
                     "This pair of Simultaneous Equations can be solved by either method:\r" + blanks(53) +
                         "4x - 3y = 6\r" + blanks(54) + "x + 3y = 9"),
        // The one '?' shown from the start, at the end of the given equations.
        greenText("StaticText37", 348, 104, 16, 16, 14, " ?\r").LeftAligned().MultiLine().Within("StaticText3"),
        box("Rectangle3", 360, 173, 22, 55, 250, 78, 25),
        box("Rectangle5", 431, 173, 23, 55, 250, 78, 25),
        solutionLine("StaticText11", 363, 212, 182, 39, "5x" + blanks(9) + "= 15\r" + blanks(10) + "x = 3    (Ans.)"),
        box("Rectangle4", 384, 173, 36, 55, 250, 78, 25),
        box("Rectangle6", 389, 292, 100, 36, 250, 78, 25),
        solutionLine("StaticText12", 360, 257, 267, 65,
                     "Put x = 3 in Eq (2),\r" + blanks(7) + "x + 3y = 9\r" + blanks(7) + "3 + 3y = 9\r" + blanks(12)),
        marker("StaticText21", 575, 305, 16, 16).MultiLine().Within("StaticText12"),
        solutionLine("StaticText7", 362, 174, 201, 47,
                     "4x  - 3y = 6  " + dots(10) + " (1)\r x  + 3y = 9  " + dots(10) + " (2)\r"),
        heading(174, 1, 346, 30),
        introduction("StaticText2", 13, 29, 654, 39, 14,
                     "Simultaneous Equations are solved by first forming another equation with only one of the "
                     "unknowns. This is done either by the Substitution Method or the Elimination Method."),
        solutionLine("StaticText4", 23, 172, 217, 52,
                     "4x - 3y = 6  " + dots(10) + " (1)\r x + 3y = 9  " + dots(10) + " (2)\r"),
        solutionLine("StaticText8", 18, 211, 267, 40, "From Eq (2),  x = 9 - 3y " + dots(10) + " (3)\r"),
        marker("StaticText14", 268, 211, 16, 16).Within("StaticText8"),
        rule(362, 210, 90),
        hintLine(24, 484, 496, 25, "Place mouse pointer over each '?' for more information."),
        marker("StaticText15", 268, 267, 16, 16).MultiLine(),
        marker("StaticText16", 268, 303, 16, 16).MultiLine(),
        marker("StaticText17", 268, 336, 16, 16),
        marker("StaticText18", 163, 418, 16, 16).MultiLine(),
        marker("StaticText20", 572, 210, 21, 16),
        marker("StaticText19", 163, 383, 16, 16).MultiLine(),
        marker("StaticText23", 575, 254, 16, 16).MultiLine(),
        instructionLine("StaticText27", 13, 126, 654, 26),
        continueButton("PushButton1", 244, 173, "Arial"),
        continueButton("PushButton2", 243, 173, "System"),
        continueButton("PushButton3", 587, 171, "Arial"),
        continueButton("PushButton4", 587, 172, "System"),
        solutionLine("StaticText41", 49, 438, 118, 48, "x = 9 - 6\rx = 3    (Ans.)"),
        solutionLine("StaticText42", 419, 309, 101, 24, "3y = 9 - 3"),
        solutionLine("StaticText43", 419, 327, 137, 47, "3y = 6\r  y = 2    (Ans.)"),
        columnSum("StaticText35", 385, 212, 50, 42, "+ 0"),
        solutionLine("StaticText40", 106, 336, 131, 41, "15y = 30\r    y = 2    (Ans.)"),
        messageCanvas(189, 406, 360, 65),
    };
}

// With s1 at 0, a click on StaticText5 shows StaticText4, StaticText8 and StaticText14, sets the
// instruction to openingText and shows PushButton1; s becomes 1. PushButton1 has four steps: while
// none of their lines shows, the first press reveals StaticText9 with marker StaticText15; the
// fourth shows StaticText40, hides PushButton1 and shows PushButton2. The second press of
// PushButton2 shows StaticText41, the method's answerLine, so endMethod sets s back to 0. A step
// whose instruction is {} leaves the previous sentence in place.
const Script& Revision::script() {
    static const Script script{
        .instructionLine = "StaticText27",
        .substitution =
            {
                .title = "StaticText5",
                .firstBlock = "StaticText4",
                .clickShows = {"StaticText8", "StaticText14"},
                .openingText = "Name the equations (1), (2) and (3) for easy reference.",
                .chain =
                    {
                        {"PushButton1",
                         {
                             {"StaticText9", {"StaticText15"}, "Eliminate x by substitution."},
                             {"StaticText38", {}, {}},
                             {"StaticText39", {"StaticText16"}, "Simplify the equation and find the value of y first."},
                             {"StaticText40", {"StaticText17"}, {}},
                         }},
                        {"PushButton2",
                         {
                             {"StaticText10", {"StaticText18", "StaticText19"},
                              "Make use of the value of y to find the value of x by substitution."},
                             {"StaticText41", {}, {}},
                         }},
                    },
            },
        .elimination =
            {
                .title = "StaticText6",
                .firstBlock = "StaticText7",
                .clickShows = {"Line1"},
                .openingText = "Name the equations (1) and (2) for easy reference.",
                .chain =
                    {
                        {"PushButton3",
                         {
                             {"StaticText11", {"StaticText20"},
                              "Add the two equations, Equation (1) and Equation (2), to find x."},
                         }},
                        {"PushButton4",
                         {
                             {"StaticText12", {"StaticText23"},
                              "Make use of the value of x to find the value of y by substitution."},
                             {"StaticText42", {"StaticText21"}, {}},
                             {"StaticText43", {}, {}},
                         }},
                    },
            },
        .shownByEveryTitleClick = {},
        .pleaseComplete = {10, 50},
        .bothComplete = {10, 28},
        .ownComplete = {10, 28},
        .ownCompleteWraps = true,
        .explanations =
            {
                {"StaticText37",
                 {{"Simultaneous equations with two unknowns", 10, 28},
                  {"are always given in pairs.", 10, 44},
                  {"You can find x first, then y or vice versa.", 10, 60}},
                 {},
                 {}},
                {"StaticText14",
                 {{"Eq (2): x + 3y        = 9        [To make x the subject.]", 0, 28},
                  {"x + 3y        = 9        [Subtract 3y from each side.]", 47, 44},
                  {"x = 9 - 3y", 106, 60}},
                 {{"- 3y", 89, 44}, {"- 3y", 140, 44}},
                 {}},
                {"StaticText15",
                 {{"To eliminate x:", 0, 28},
                  {"Eq (1): 4x          - 3y = 6", 0, 44},
                  {"4(9 - 3y) - 3y = 6    [Replace x with (9 - 3y).]", 47, 60}},
                 {},
                 {}},
                {"StaticText16",
                 {{"36 - 12y - 3y = 6", 10, 14},
                  {"36        - 15y = 6          [-12y -3y = -15y]", 10, 30},
                  {"36        - 15y = 6          [Subtract 36 from each side.]", 10, 46},
                  {"-15y = 6 - 36", 61, 62}},
                 {{"- 36", 29, 46}, {"- 36", 115, 46}},
                 {"Rectangle1"}},
                {"StaticText17",
                 {{"-15y = -30     [Multiply each side by (-1).]", 10, 40},
                  {"15y = 30      [Shortcut: Change the signs.]", 15, 60}},
                 {},
                 {"Rectangle11"}},
                {"StaticText19",
                 {{"Any one of the equations:", 10, 20},
                  {"Equation (1), Eq (2) or Eq (3) may be used.", 10, 36},
                  {"Which is the most convenient for finding x?", 10, 60}},
                 {},
                 {}},
                {"StaticText18",
                 {{"x = 9 - 3y", 10, 40}, {"x = 9 - 3(2)    [Replace y by 2 because y = 2.]", 10, 60}},
                 {},
                 {"Rectangle12"}},
                {"StaticText20",
                 {{"To eliminate y:", 10, 28},
                  {"Add Eq (1) and Eq (2) vertically, column by column.", 10, 44},
                  {"4x + x = 5x;    -3y + 3y = 0;    6 + 9 = 15.", 10, 60}},
                 {},
                 {"Rectangle3", "Rectangle4", "Rectangle5", "StaticText35"}},
                {"StaticText23",
                 {{"Either one of the equations:", 15, 20},
                  {"Equation (1) or Equation (2) may be used.", 15, 36},
                  {"Which one is more convenient for finding y?", 15, 60}},
                 {},
                 {}},
                {"StaticText21",
                 {{"3      + 3y = 9", 10, 28},
                  {"3      + 3y = 9      [Subtract 3 from each side.]", 10, 44},
                  {"3y = 9 - 3 ", 53, 60}},
                 {{"- 3", 20, 44}, {"- 3", 95, 44}},
                 {"Rectangle6"}},
            },
        .showPrevious = nullptr,
        .showNext = [] { Revision2::instance().Show(); },
    };
    // Built once, on the first call, and kept; handlers() and every rules() call read it. Ten
    // markers have entries here, and handlers() wires hover events only to listed markers. With
    // the 360-wide canvas, ownCompleteWraps makes the own-method message wrap at 350, where the
    // both-complete message always wraps. Red terms are drawn after the blue lines on the same
    // baseline, so in StaticText14's entry the two "- 3y" at x 89 and 140 fall into the blanks of
    // the line at y 44. showPrevious is null, so no Back row is added.
    return script;
}
