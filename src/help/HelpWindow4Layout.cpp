// Page 4, Examples 8 and 9: one letter has the coefficient 1 or -1 in one
// equation and one of the same sign in the other, so the multiplier is
// negative. Example 9 works with decimals: sixteen overlays, seven on its
// first working and nine on its second.
#include "help/HelpWindows.h"

using namespace help;
using platform::ControlDesign;

// Returns page 4's control designs. Text notes come from two helpers, noteLine and note, and both
// forms sit beside the rows they explain. Each worked string writes a decimal point as a blank.
// The separators on the left (StaticText24 to StaticText30) all name StaticText8, and those on the
// right (StaticText31 to StaticText39) all name StaticText9, so every one is tied to the block
// whose blank it fills. In Example 9, (1) times (-5) gives 5x - 25y = 5; adding -5x + 8y = -11 8
// gives -17y = -6 8, so y = 0 4. Then -x + 2 = -1, so x = 3. Shifting a worked block's rows means
// moving its separators by hand.
std::vector<ControlDesign> HelpWindow4::controls() {
    return {
        backButton(),
        closeButton(),
        nextButton(),
        title("StaticText2", 10, 5, 77, 16, "Example 8"),
        worked("StaticText3", 21, 18, 193, 197,
               "  2x + y = 6 . . . . . . . (1)\r"
               "3x + 2y = 11 . . . . . . (2)\r"
               "\r"
               "From (1) x (-2),  -4x - 2y = -12\r"
               "From (2),            3x + 2y = 11\r"
               "                               -x     = -1\r"
               "                                    x = 1 Ans.\r"
               "\r"
               "Put x = 1 in (1),\r"
               " 2(1) + y = 6\r"
               "  2 + y    = 6\r"
               "           y = 6 - 2\r"
               "           y = 4 Ans."),
        method("StaticText4", 81, 3, 72, 16, "Method 1"),
        method("StaticText7", 318, 3, 72, 16, "Method 2"),
        title("StaticText5", 10, 222, 77, 16, "Example 9"),
        method("StaticText10", 81, 220, 72, 16, "Method 1"),
        method("StaticText11", 318, 220, 72, 18, "Method 2"),
        worked("StaticText1", 318, 17, 179, 198,
               "  2x + y = 6 . . . . . . . (1)\r"
               "3x + 2y = 11 . . . . . . (2)\r"
               "\r"
               "From (1),  y = 6 - 2x . . . . . . (3)\r"
               "Substitute(3) into (2),\r"
               "    3x + 2(6 - 2x) = 11\r"
               "       3x +12 - 4x = 11\r"
               "                     - x = 11 - 12\r"
               "                      -x = -1\r"
               "                       x = 1 Ans.\r"
               "Put x = 1 in (3),\r"
               "   y = 6 - 2(1)\r"
               "   y = 6 - 2\r"
               "   y = 4 Ans."),
        rule("Line1", 4, 214, 588),
        rule("Line2", 108, 87, 177),
        noteLine("StaticText6", 204, 87, 41, 16, "[Add]"),
        worked("StaticText8", 21, 240, 193, 244,
               "  -x + 5y = -1 . . . . . . . . (1)\r"
               "-5x + 8y = -11 8 . . . . . .(2)\r"
               "\r"
               "From (1) x (-5),  5x - 25y = 5\r"
               "From (2),           -5x + 8y = -11 8\r"
               "                               -17y = -6 8\r"
               "                                 17y = 6 8\r"
               "                                     y = 0 4  Ans.\r"
               "    \r"
               "         Put y = 0 4 in (1),\r"
               "           -x + 5(0 4) = -1\r"
               "               -x + 2    = -1\r"
               "                        -x = -1 - 2\r"
               "                        -x = -3\r"
               "                          x = 3 Ans."),
        separator("StaticText24", 168, 339, "StaticText8"),
        separator("StaticText25", 93, 255, "StaticText8"),
        separator("StaticText26", 168, 325, "StaticText8"),
        separator("StaticText27", 170, 311, "StaticText8"),
        separator("StaticText28", 177, 297, "StaticText8"),
        separator("StaticText29", 96, 366, "StaticText8"),
        separator("StaticText30", 96, 381, "StaticText8"),
        worked("StaticText9", 318, 238, 192, 227,
               "  -x + 5y = -1 . . . . . . . . (1)\r"
               "-5x + 8y = -11 8 . . . . . .(2)\r"
               "\r"
               "From (1),  -x = -1 - 5y\r"
               "                  x = 1 + 5y . . . . . . . . (3)\r"
               "Substitute (3) into (2),\r"
               "      -5(1 + 5y) + 8y = -11 8\r"
               "         -5 - 25y + 8y = -11 8\r"
               "                      -17y = -11 8 + 5\r"
               "                      -17y = -6 8\r"
               "                       17y = 6 8\r"
               "                           y = 0 4  Ans.\r"
               "Put y = 0 4 in (3),\r"
               "      x  = 1 + 5(0 4)\r"
               "       x = 1 + 2\r"
               "       x = 3 Ans."),
        separator("StaticText31", 390, 253, "StaticText9"),
        separator("StaticText32", 444, 323, "StaticText9"),
        separator("StaticText33", 445, 337, "StaticText9"),
        separator("StaticText34", 444, 351, "StaticText9"),
        separator("StaticText35", 437, 365, "StaticText9"),
        separator("StaticText36", 431, 379, "StaticText9"),
        separator("StaticText37", 432, 393, "StaticText9"),
        separator("StaticText38", 364, 407, "StaticText9"),
        separator("StaticText39", 396, 421, "StaticText9"),
        rule("Line3", 105, 309, 190),
        noteLine("StaticText12", 222, 309, 41, 16, "[Add]"),
        noteLine("StaticText13", 204, 102, 89, 16, "[Multiply by (-1).]"),
        noteLine("StaticText14", 460, 141, 132, 16, "[Multiply each side by (-1).]"),
        noteLine("StaticText15", 222, 339, 81, 16, "[Divide by 17.]"),
        noteLine("StaticText16", 480, 391, 119, 16, "[Divide each side by 17.]"),
        noteLine("StaticText17", 222, 322, 81, 16, "[Multiply by (-1).]"),
        noteLine("StaticText18", 480, 376, 119, 16, "[Multiply each side by (-1).]"),
        noteLine("StaticText19", 168, 434, 135, 16, "[Multiply each side by (-1).]"),
        note("StaticText23", 460, 115, 145, 16, "[Subtract 12 from each side.]"),
        note("StaticText20", 480, 350, 145, 16, "[Add 5 to each side.]"),
        note("StaticText21", 127, 173, 145, 16, "[Subtract 2 from each side.]"),
        note("StaticText22", 168, 408, 145, 16, "[Subtract 2 from each side.]"),
    };
}
