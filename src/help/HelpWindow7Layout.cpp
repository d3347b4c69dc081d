// Page 7, Examples 16 and 17: decimal coefficients. Method 1 multiplies by
// 10; Method 2 writes the decimals as fractions, drawn as two 9-point digits
// each (the underlined numerator over the denominator, filling a run of
// blanks in its row) with a blue multiplier over each term. "Next" is made
// last but one here.
#include "help/HelpWindows.h"

using namespace help;
using platform::ControlDesign;

// Returns page 7's control designs. Method 2 splits its working into several stacked worked
// blocks, each leaving blanks where fraction digits, multipliers or decimal points are laid on.
// Numerator and denominator helpers place one digit each, ten units above and below a common x: in
// StaticText6, 3 over 5 stands for 0 6, and three "5x" notes mark (1) times 5, which gives 3x +
// 35y = -90. Adding -3x - 2y = -9 gives 33y = -99, so y = -3. In Example 17, (2) times 10 and then
// 4 gives 16x + 20y = 120; adding 15x - 20y = 190 gives 31x = 310, so x = 10. Some entries are
// chained with Within, naming a host block.
std::vector<ControlDesign> HelpWindow7::controls() {
    return {
        worked("StaticText20", 312, 241, 192, 44,
               "       3x - 4y = 38  . . . . . . . . (1)\r"
               "0 4x + 0 5y = 3  . . . . . . . . . (2)"),
        note("StaticText27", 459, 273, 29, 12, "10x").Within("StaticText20"),
        separator("StaticText50", 316, 256, "StaticText20"),
        separator("StaticText51", 352, 256, "StaticText20"),
        note("StaticText28", 427, 273, 27, 13, "10x"),
        note("StaticText29", 387, 274, 25, 15, "10x"),
        worked("StaticText14", 312, 76, 198, 151,
               "                             3x + 35y = -90\r"
               "From (2) x (-1),     -3x  -  2y = -9\r"
               "                                     33y = -99\r"
               "                                         y = -3 Ans.\r"
               "Put y = -3 in (2),\r"
               " 3x + 2(-3) = 9\r"
               "      3x - 6  = 9\r"
               "             3x = 9 + 6\r"
               "             3x = 15\r"
               "               x = 5 Ans."),
        backButton(),
        closeButton(),
        title("StaticText2", 10, 5, 85, 16, "Example 16"),
        method("StaticText4", 102, 3, 72, 16, "Method 1"),
        worked("StaticText5", 10, 22, 198, 201,
               "0 6x + 7y = -18 . . . . . . . (1)\r"
               "   3x + 2y = 9 . . . . . . . . . (2)\r"
               "\r"
               "From (1) x (10),    6x + 70y = -180\r"
               "From (2) x (-2),   -6x  -   4y = -18\r"
               "                                    66y = -198\r"
               "                                    11y = -33\r"
               "                                        y = -3 Ans.\r"
               "Put y = -3 in (2),\r"
               " 3x + 2(-3) = 9\r"
               "      3x - 6  = 9\r"
               "            3x = 9 + 6\r"
               "            3x = 15\r"
               "              x = 5 Ans."),
        separator("StaticText48", 14, 23, "StaticText5"),
        rule("Line1", 101, 91, 187),
        noteLine("StaticText7", 207, 90, 41, 16, "[Add]"),
        method("StaticText1", 312, 3, 72, 16, "Method 2"),
        worked("StaticText3", 312, 20, 201, 42,
               "0 6x + 7y = -18 . . . . . . . (1)\r"
               "   3x + 2y = 9 . . . . . . . . . (2)"),
        separator("StaticText49", 316, 21, "StaticText3"),
        worked("StaticText6", 314, 60, 192, 28, "From (1),               x  +   7y =  -18"),
        denominator("StaticText9", 406, 66, 10, 15, "5").Within("StaticText6"),
        numerator("StaticText8", 406, 56, 10, 15, "3"),
        note("StaticText10", 462, 54, 18, 15, "5x"),
        note("StaticText11", 429, 54, 18, 15, "5x"),
        note("StaticText12", 393, 55, 18, 15, "5x"),
        noteLine("StaticText13", 509, 75, 90, 17, "[Multiply by 5.]"),
        rule("Line3", 407, 102, 484),
        noteLine("StaticText15", 509, 102, 41, 16, "[Add]"),
        worked("StaticText16", 10, 243, 203, 241,
               "       3x - 4y = 38  . . . . . . . . (1)\r"
               "0 4x + 0 5y = 3  . . . . . . . . . (2)\r"
               "\r"
               "From (2) x (10),    4x  +  5y = 30\r"
               "                          16x + 20y = 120\r"
               "From (1) x 5,       15x - 20y = 190\r"
               "                              31x       = 310\r"
               "                                        x = 10 Ans.\r"
               "Put x = 10 in (1),\r"
               " 3(10) - 4y = 38\r"
               "     30 - 4y = 38\r"
               "           -4y = 38 - 30\r"
               "           -4y = 8\r"
               "             4y = -8\r"
               "               y = -2 Ans."),
        separator("StaticText39", 51, 258, "StaticText16"),
        separator("StaticText47", 14, 258, "StaticText16"),
        title("StaticText17", 10, 227, 85, 18, "Example 17"),
        method("StaticText18", 102, 225, 72, 16, "Method 1"),
        method("StaticText19", 312, 225, 72, 16, "Method 2"),
        rule("Line4", 5, 221, 588),
        worked("StaticText21", 312, 281, 192, 28, "From (2),                x   +     y =  3"),
        denominator("StaticText23", 405, 287, 10, 15, "5").Within("StaticText21"),
        denominator("StaticText25", 445, 287, 10, 15, "2").Within("StaticText21"),
        numerator("StaticText22", 405, 277, 10, 15, "2"),
        numerator("StaticText24", 445, 277, 10, 15, "1"),
        worked("StaticText26", 312, 297, 203, 163,
               "                                4x + 5y = 30\r"
               "                            16x + 20y = 120\r"
               "From (1) x 5,         15x - 20y = 190\r"
               "                               31x        = 310\r"
               "                                          x = 10 Ans.\r"
               "Put x = 10 in (1),\r"
               " 3(10) - 4y = 38\r"
               "    30 - 4y  = 38\r"
               "           -4y = 38 - 30\r"
               "           -4y = 8\r"
               "               y = -2 Ans."),
        noteLine("StaticText30", 509, 296, 90, 17, "[Multiply by 10.]"),
        noteLine("StaticText31", 509, 311, 90, 17, "[Multiply by 4.]"),
        rule("Line7", 99, 326, 183),
        rule("Line8", 408, 338, 492),
        note("StaticText33", 423, 202, 169, 16, "[Divide each side by 3.]"),
        note("StaticText34", 511, 353, 81, 16, "[Divide by 31.]"),
        note("StaticText35", 207, 342, 81, 16, "[Divide by 31.]"),
        note("StaticText36", 207, 120, 90, 18, "[Divide by 11.]"),
        note("StaticText37", 509, 118, 81, 16, "[Divide by 33.]"),
        note("StaticText38", 127, 424, 145, 16, "[Multiply each side by (-1).]"),
        note("StaticText40", 118, 204, 163, 19, "[Divide each side by 3.]"),
        note("StaticText32", 127, 441, 145, 19, "[Divide each side by 4.]"),
        note("StaticText41", 429, 437, 160, 16, "[Divide each side by (- 4).]"),
        noteLine("StaticText42", 207, 296, 90, 17, "[Multiply by 4.]"),
        nextButton(),
        note("StaticText43", 423, 175, 145, 16, "[Add 6 to each side.]"),
        note("StaticText44", 429, 409, 145, 16, "[Subtract 30 from each side.]"),
        note("StaticText45", 127, 397, 145, 16, "[Subtract 30 from each side.]"),
        note("StaticText46", 118, 177, 145, 16, "[Add 6 to each side.]"),
    };
}
