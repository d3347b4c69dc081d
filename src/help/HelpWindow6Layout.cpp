// Page 6, Examples 14 and 15: both equations have to be multiplied. Each
// example is worked twice; the right-hand working of Example 14 (Method 2)
// is made before the left-hand one. Example 15's decimals carry nine
// overlays.
#include "help/HelpWindows.h"

using namespace help;
using platform::ControlDesign;

// Returns page 6's control designs. Each of the four workings pairs a rule spanning its added rows
// with a noteLine "[Add]" at the same height. Example 14 eliminates y on the left, where 10x + 15y
// = 65 plus -9x - 15y = -57 gives x = 8, and eliminates x on the right. The separators fill the
// blank decimal points. Seven name StaticText11: 10x + 6y = 18 plus 12x - 6y = -4 8 gives 22x = 13
// 2, 2x = 1 2 and x = 0 6. Two name StaticText12: 20x + 12y = 36 plus -20x + 10y = 8 gives 22y =
// 44, so y = 2 and 5x = 3. Each note's position is fixed separately from its row.
std::vector<ControlDesign> HelpWindow6::controls() {
    return {
        backButton(),
        closeButton(),
        nextButton(),
        title("StaticText2", 10, 5, 84, 16, "Example 14"),
        worked("StaticText3", 318, 21, 198, 195,
               "2x + 3y = 13 . . . . . . . (1)\r"
               "3x + 5y = 19 . . . . . . . (2)\r"
               "\r"
               "From (1) x 5,     10x + 15y = 65\r"
               "From (2) x (-3),   -9x - 15y = -57\r"
               "                                 x       = 8 Ans.\r"
               "\r"
               "Put x = 8 in (1),\r"
               " 2(8) + 3y = 13\r"
               "  16 + 3y  = 13\r"
               "           3y = 13 - 16\r"
               "           3y = -3\r"
               "             y = -1 Ans."),
        noteLine("StaticText6", 508, 89, 41, 16, "[Add]"),
        rule("Line1", 404, 89, 486),
        method("StaticText4", 99, 3, 72, 16, "Method 1"),
        method("StaticText1", 318, 3, 72, 16, "Method 2"),
        worked("StaticText5", 13, 22, 198, 194,
               "2x + 3y = 13 . . . . . . . (1)\r"
               "3x + 5y = 19 . . . . . . . (2)\r"
               "\r"
               "From (1) x (-3),  -6x  -  9y = -39\r"
               "From (2) x 2,       6x + 10y = 38\r"
               "                                       y = -1 Ans.\r"
               "\r"
               "Put y = -1 in (1),\r"
               " 2x + 3(-1) = 13\r"
               "      2x - 3  = 13\r"
               "            2x = 13 + 3\r"
               "            2x = 16\r"
               "              x = 8 Ans."),
        noteLine("StaticText7", 205, 91, 41, 16, "[Add]"),
        rule("Line2", 99, 91, 175),
        rule("Line3", 13, 209, 588),
        title("StaticText8", 10, 218, 84, 16, "Example 15"),
        method("StaticText9", 99, 216, 72, 16, "Method 1"),
        method("StaticText10", 318, 216, 72, 16, "Method 2"),
        worked("StaticText11", 13, 235, 198, 244,
               "5x + 3y = 9 . . . . . . . .  . (1)\r"
               "4x - 2y = -1 6 . . . . . . .  (2)\r"
               "\r"
               "From (1) x 2,    10x + 6y = 18\r"
               "From (2) x 3,     12x - 6y = -4 8\r"
               "                            22x     = 13 2\r"
               "                              2x     = 1 2\r"
               "                                    x = 0 6 Ans.\r"
               "\r"
               "Put x = 0 6 in (1),\r"
               " 5(0 6) + 3y = 9\r"
               "        3 + 3y = 9\r"
               "              3y = 9 - 3\r"
               "              3y = 6\r"
               "                y = 2 Ans."),
        separator("StaticText26", 58, 361, "StaticText11"),
        separator("StaticText25", 30, 376, "StaticText11"),
        separator("StaticText27", 72, 249, "StaticText11"),
        separator("StaticText28", 162, 291, "StaticText11"),
        separator("StaticText29", 163, 306, "StaticText11"),
        separator("StaticText30", 156, 320, "StaticText11"),
        separator("StaticText31", 157, 334, "StaticText11"),
        worked("StaticText12", 318, 235, 198, 218,
               "5x + 3y = 9 . . . . . . . .  . (1)\r"
               "4x - 2y = -1 6 . . . . . . .  (2)\r"
               "\r"
               "From (1) x 4,        20x + 12y = 36\r"
               "From (2) x (-5),   -20x + 10y = 8\r"
               "                                      22y = 44\r"
               "                                          y = 2 Ans.\r"
               "\r"
               "Put y = 2 in (1),\r"
               " 5x + 3(2) = 9\r"
               "     5x + 6 = 9\r"
               "           5x = 9 - 6\r"
               "           5x = 3\r"
               "             x = 0 6 Ans."),
        separator("StaticText32", 377, 250, "StaticText12"),
        separator("StaticText33", 385, 418, "StaticText12"),
        noteLine("StaticText13", 200, 303, 41, 16, "[Add]"),
        rule("Line4", 95, 303, 175),
        noteLine("StaticText14", 523, 303, 41, 16, "[Add]"),
        rule("Line5", 408, 304, 491),
        note("StaticText15", 125, 192, 151, 15, "[Divide each side by 2.]"),
        note("StaticText16", 429, 191, 145, 16, "[Divide each side by 3.]"),
        note("StaticText17", 523, 320, 81, 16, "[Divide by 22.]"),
        note("StaticText18", 200, 333, 108, 16, "[Divide each side by 2.]"),
        note("StaticText19", 131, 432, 145, 16, "[Divide each side by 3.]"),
        note("StaticText20", 437, 418, 152, 16, "[Divide each side by 5.]"),
        note("StaticText23", 429, 161, 145, 16, "[Subtract 16 from each side.]"),
        note("StaticText21", 437, 388, 145, 16, "[Subtract 6 from each side.]"),
        note("StaticText22", 125, 163, 145, 16, "[Add 3 to each side.]"),
        note("StaticText24", 131, 403, 145, 16, "[Subtract 3 from each side.]"),
    };
}
