// Page 2, Examples 3 to 5: one letter's coefficients are equal, so one
// equation is first multiplied by (-1). Examples 4 and 5 stand side by side
// below Example 3, worked one way only. Example 4's answer x = 0.5 carries
// the page's three overlays.
#include "help/HelpWindows.h"

using namespace help;
using platform::ControlDesign;

// Builds page 2 as one list of control designs, each made by a helper from help/HelpWindows.h in
// the order listed, placed by the numbers after its name. Each worked block is a single string
// whose rows break at \r, with spaces and tabs lining up the equals signs. Its decimal point is
// left blank, so the three separators all name StaticText8 as their host: (1) plus (2) times (-1)
// gives -2x = -1, then x = 0 5 and 1 + 3y = -2, so y = -1. Each rule takes a left, a top and a
// right coordinate and sits under a pair that is added, with its "[Add]" note beside it.
std::vector<ControlDesign> HelpWindow2::controls() {
    return {
        worked("StaticText15", 361, 234, 219, 224,
               "   2x - y = 6 . . . . . . . (1)\r"
               "2x + 3y = 22 . . . . .(2)\r"
               "\r"
               "From (1) x (-1),  -2x + y  = -6\r"
               "From (2) ,           2x + 3y = 22\r"
               "                                  4y = 16\r"
               "                                    y = 4  Ans.\r"
               "                                        \r"
               "Put y = 4 in (1),\r"
               " 2x - 4 = 6\r"
               "       2x = 6 + 4\r"
               "       2x = 10\r"
               "         x = 5 Ans."),
        worked("StaticText8", 26, 234, 219, 248,
               "2x + 3y = -2 . . . . . . . (1)\r"
               "4x + 3y = -1 . . . . . . . (2)\r"
               "\r"
               "From (1),                2x + 3y = -2\r"
               "From (2) x (-1),      -4x - 3y = 1\r"
               "                                -2x      = -1\r"
               "                                       2x = 1\r"
               "                                         x = 0 5 Ans.\r"
               "\r"
               "Put x = 0 5 in (1),\r"
               " 2(0 5) + 3y = -2\r"
               "        1 + 3y = -2\r"
               "              3y = -2 -1\r"
               "              3y = -3\r"
               "                y = -1 Ans."),
        separator("StaticText20", 187, 333, "StaticText8"),
        separator("StaticText26", 71, 361, "StaticText8"),
        separator("StaticText21", 43, 375, "StaticText8"),
        backButton(),
        closeButton(),
        nextButton(),
        title("StaticText2", 10, 5, 77, 16, "Example 3"),
        worked("StaticText3", 21, 21, 197, 184,
               "  x + y = 1 . . . . . . . (1)\r"
               "2x + y = 0 . . . . . . . (2)\r"
               "\r"
               "From (1) x (-1),  -x - y = -1\r"
               "From (2),          2x + y = 0\r"
               "                              x   = -1 Ans.\r"
               "\r"
               " Put x = -1 in (1),\r"
               "-1 + y = 1\r"
               "       y = 1 + 1\r"
               "       y = 2 Ans."),
        method("StaticText4", 84, 3, 72, 16, "Method 1"),
        rule("Line1", 102, 91, 160),
        note("StaticText5", 195, 91, 41, 16, "[Add]"),
        worked("StaticText6", 317, 20, 176, 190,
               "  x + y = 1 . . . . . . . (1)\r"
               "2x + y = 0 . . . . . . . (2)\r"
               "\r"
               "From (2),  y = -2x . . . . . . (3)\r"
               "Substitute(3) into (1),\r"
               "       x + (-2x) = 1\r"
               "           x - 2x = 1 \r"
               "                 -x = 1\r"
               "\t\t\t\t\t\t\t\t\t\t\t\t\t\t \t   x = -1 Ans.\r"
               "\r"
               "Put x = -1 in (3),\r"
               "      y = -2(-1)\r"
               "      y = 2 Ans."),
        title("StaticText1", 10, 216, 77, 16, "Example 4"),
        method("StaticText7", 318, 3, 72, 16, "Method 2"),
        rule("Line2", 7, 209, 588),
        rule("Line3", 123, 304, 193),
        note("StaticText9", 228, 305, 41, 16, "[Add]"),
        note("StaticText10", 448, 133, 141, 16, "[Multiply each side by (-1).]"),
        note("StaticText11", 228, 319, 146, 16, "[Multiply each side by (-1).]"),
        note("StaticText12", 155, 431, 154, 16, "[Divide each side by 3.]"),
        note("StaticText23", 120, 147, 145, 16, "[Add 1 to each side.]"),
        note("StaticText13", 155, 403, 145, 16, "[Subtract 1 from each side.]"),
        note("StaticText14", 228, 333, 154, 16, "[Divide each side by 2.]"),
        title("StaticText16", 345, 216, 77, 16, "Example 5"),
        rule("Line4", 447, 303, 517),
        note("StaticText17", 455, 374, 136, 16, "[Add 4 to each side.]"),
        note("StaticText18", 454, 402, 129, 19, "[Divide each side by 2.]"),
        note("StaticText19", 552, 304, 41, 16, "[Add]"),
    };
}
