// Page 5, Examples 10 to 13, each worked once in a grid of two by two: one
// equation's coefficient is a whole multiple of the other's, so one equation
// is multiplied (or, in Example 13, divided with the sign ÷). Example 12's
// answer y = 0.5 carries three overlays.
#include "help/HelpWindows.h"

using namespace help;
using platform::ControlDesign;

// Returns page 5's control designs for a two-by-two grid: Examples 10 and 11 sit above the rule
// Line3 (y 219), and Examples 12 and 13 sit below it. Each rule spans the left to right
// coordinates of an added pair, and each "[Add]" note sits at the rule's height. The three
// separators all name StaticText8, filling the blank in 0 5: (1) times (-2) gives -10x + 8y = -16,
// adding 10x + 6y = 23 gives 14y = 7, so y = 0 5. Then 5x - 2 = 8, so x = 2. Example 13 divides
// (2) by (-2), turning 8x + 4y = 24 into -4x - 2y = -12, so -5y = 10 and y = -2.
std::vector<ControlDesign> HelpWindow5::controls() {
    return {
        backButton(),
        closeButton(),
        nextButton(),
        title("StaticText2", 10, 4, 77, 16, "Example 10"),
        worked("StaticText3", 8, 21, 193, 208,
               "2x - 3y = -20 . . . . . . .  (1)\r"
               "5x + 6y = 85 . . . . . . . . (2)\r"
               "\r"
               "From (1) x 2,   4x - 6y = -40\r"
               "From (2),        5x + 6y = 85\r"
               "                          9x     = 45\r"
               "                                x = 5 Ans.\r"
               "Put x = 5 in (1),\r"
               " 2(5) - 3y = -20\r"
               "  10 - 3y  = -20\r"
               "         -3y = -20 - 10\r"
               "         -3y = -30\r"
               "          3y = 30\r"
               "            y = 10 Ans."),
        title("StaticText1", 318, 4, 77, 16, "Example 11"),
        worked("StaticText4", 318, 26, 187, 194,
               "3x - 14y = 23 . . . . . . . (1)\r"
               "  4x + 2y = 10 . . . . . . . (2)\r"
               "\r"
               "From (1),           3x - 14y = 23\r"
               "From (2) x 7,  28x + 14y = 70\r"
               "                         31x        = 93\r"
               "                                    x = 3 Ans.\r"
               "Put x = 3 in (2),\r"
               " 4(3) + 2y = 10\r"
               "  12 + 2y  = 10\r"
               "           2y = 10 - 12\r"
               "           2y = -2\r"
               "             y = -1 Ans."),
        rule("Line1", 82, 90, 150),
        note("StaticText6", 184, 90, 41, 16, "[Add]"),
        rule("Line2", 390, 94, 472),
        note("StaticText5", 506, 94, 41, 16, "[Add]"),
        rule("Line3", 5, 219, 588),
        title("StaticText7", 10, 223, 77, 16, "Example 12"),
        worked("StaticText8", 9, 243, 201, 227,
               "   5x - 4y = 8 . . . . . . . .  (1)\r"
               "10x + 6y = 23 . . . . . . .(2)\r"
               "\r"
               "From (1) x (-2),   -10x + 8y = -16\r"
               "From (2),             10x + 6y = 23\r"
               "                                   14y = 7\r"
               "                                       y = 0 5 Ans.\r"
               "\r"
               "Put y = 0 5 in (1),\r"
               " 5x - 4(0 5) = 8\r"
               "   5x - 2      = 8\r"
               "              5x = 8 + 2\r"
               "              5x = 10\r"
               "                x = 2 Ans."),
        separator("StaticText31", 162, 328, "StaticText8"),
        separator("StaticText27", 54, 356, "StaticText8"),
        separator("StaticText28", 50, 370, "StaticText8"),
        rule("Line4", 100, 311, 177),
        note("StaticText9", 222, 312, 41, 16, "[Add]"),
        title("StaticText10", 318, 223, 77, 16, "Example 13"),
        worked("StaticText11", 318, 244, 201, 216,
               "4x - 3y = 22 . . . . . . .  (1)\r"
               "8x + 4y = 24 . . . . . . . (2)\r"
               "\r"
               "From (1),              4x - 3y = 22\r"
               "From (2) ÷ (-2),   -4x - 2y = -12\r"
               "                                  -5y = 10\r"
               "                                   5y = -10\r"
               "                                     y = -2 Ans.\r"
               "\r"
               "Put y = -2 in (1),\r"
               " 4x - 3(-2) = 22\r"
               "     4x + 6  = 22\r"
               "            4x = 22 - 6\r"
               "            4x = 16\r"
               "              x = 4 Ans."),
        rule("Line5", 409, 312, 482),
        note("StaticText12", 506, 315, 41, 16, "[Add]"),
        note("StaticText13", 506, 342, 81, 16, "[Divide by 5.]"),
        note("StaticText14", 440, 195, 145, 16, "[Divide each side by 2.]"),
        note("StaticText15", 506, 110, 81, 16, "[Divide by 31.]"),
        note("StaticText16", 184, 106, 119, 16, "[Divide each side by 9.]"),
        note("StaticText17", 222, 329, 81, 16, "[Divide by 14.]"),
        note("StaticText18", 127, 190, 145, 16, "[Multiply each side by (-1).]"),
        note("StaticText19", 127, 204, 136, 16, "[Divide each side by 3.]"),
        note("StaticText20", 126, 425, 152, 16, "[Divide each side by 5.]"),
        note("StaticText23", 440, 166, 145, 16, "[Subtract 12 from each side.]"),
        note("StaticText21", 436, 412, 145, 16, "[Subtract 6 from each side.]"),
        note("StaticText22", 436, 440, 144, 16, "[Divide each side by 4.]"),
        note("StaticText24", 127, 160, 145, 16, "[Subtract 10 from each side.]"),
        note("StaticText25", 126, 397, 145, 16, "[Add 2 to each side.]"),
        note("StaticText26", 506, 328, 145, 16, "[Multiply by (-1).]"),
    };
}
