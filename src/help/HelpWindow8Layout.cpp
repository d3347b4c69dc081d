// Page 8, Examples 18 and 19: equation (1) lacks an unknown. The end of
// the chain: no "Next". Four thirds and one third are stacked digits in gaps
// of their rows; StaticText19 shows only its first two lines (StaticText42
// shows its fourth) and StaticText26 only its first (StaticText27 the
// second). The notes "[Key in as 1 33.]" hold blue 10-point overlays.
#include "help/HelpWindows.h"

using namespace help;
using platform::ControlDesign;

// Returns page 8's control designs, built only from the helpers and two chained calls, Within and
// TextColor (blue, 0, 0, 255, on StaticText38 alone). Example 18 solves 2y = 6 first, so y = 3;
// then 2x + 9 = 4 gives x = -2 5. Example 19 gives x = 4/3, shown as digit pairs in blanks and as
// x = 1 with 1 over 3 beside it. Putting it into (2) gives 8 + 2y = 5, so y = -1 5, matching
// Method 1's -6x plus 6x + 2y = 5. The two noteSeparator entries name the two "[Key in as 1 33.]"
// notes they sit on. The other separators fill each row's blank decimal point.
std::vector<ControlDesign> HelpWindow8::controls() {
    return {
        backButton(),
        closeButton(),
        title("StaticText2", 10, 5, 85, 16, "Example 18"),
        method("StaticText4", 102, 3, 72, 16, "Method 1"),
        worked("StaticText5", 10, 22, 204, 120,
               "       2y = 6 . . . . . . . (1)\r"
               "2x+ 3y = 4 . . . . . .. . (2)\r"
               "\r"
               "From (1) x (3),             6y = 18\r"
               "From (2) x (-2),   -4x - 6y = -8\r"
               "                              -4x     = 10\r"
               "                                    4x = -10\r"
               "                                      x = -2 5  Ans.\r"),
        separator("StaticText50", 165, 121, "StaticText5"),
        rule("Line1", 97, 91, 165),
        noteLine("StaticText7", 216, 90, 41, 16, "[Add]"),
        note("StaticText36", 216, 121, 81, 16, "[Divide by 4.]"),
        note("StaticText40", 146, 163, 123, 16, "[Divide each side by 2.]"),
        method("StaticText1", 318, 3, 72, 16, "Method 2"),
        worked("StaticText3", 318, 20, 201, 33,
               "        2y = 6 . . . . . . . (1)\r"
               "2x + 3y = 4 . . . . . . . (2)"),
        worked("StaticText6", 318, 65, 192, 32,
               "From (1),   2y = 6\r"
               "                   y = 3   Ans."),
        noteLine("StaticText13", 455, 77, 90, 17, "[Divide by 2.]"),
        worked("StaticText8", 318, 108, 196, 112,
               "Put y = 3 in (2), \r"
               "    2x + 3y = 4\r"
               "  2x + 3(3) = 4\r"
               "      2x + 9 = 4\r"
               "            2x = 4 - 9\r"
               "            2x = -5\r"
               "              x = -2 5   Ans."),
        separator("StaticText51", 393, 193, "StaticText8"),
        noteLine("StaticText9", 455, 190, 138, 17, "[Divide each side by 2.]"),
        rule("Line3", 12, 214, 587),
        title("StaticText10", 14, 227, 85, 16, "Example 19"),
        method("StaticText11", 106, 225, 72, 16, "Method 1"),
        worked("StaticText12", 14, 245, 204, 109,
               "       3x = 4 . . . . . . . (1)\r"
               "6x+ 2y = 5 . . . . . .. . (2)\r"
               "\r"
               "From (1) x (-2),  -6x         = -8\r"
               "From (2),             6x + 2y = 5\r"
               "                                   2y = -3\r"
               "                                     y = -1 5   Ans.\r"),
        separator("StaticText52", 165, 330, "StaticText12"),
        rule("Line2", 103, 315, 167),
        noteLine("StaticText14", 221, 312, 41, 16, "[Add]"),
        note("StaticText15", 221, 328, 81, 16, "[Divide by 2.]"),
        method("StaticText17", 318, 225, 72, 16, "Method 2"),
        worked("StaticText18", 318, 242, 201, 33,
               "        3x = 4 . . . . . . . (1)\r"
               "6x + 2y = 5 . . . . . . .  (2)"),
        worked("StaticText19", 318, 284, 192, 36,
               "From (1),   3x = 4\r"
               "                   x =\r"
               "\r"
               "                   x = 1       Ans."),
        numerator("StaticText25", 404, 295, 10, 15, "4").Within("StaticText19"),
        denominator("StaticText41", 404, 305, 10, 15, "3").Within("StaticText19"),
        noteLine("StaticText20", 461, 294, 139, 17, "[Divide each side by 3.]"),
        worked("StaticText21", 318, 346, 196, 22, "Put x =     in (2), "),
        denominator("StaticText35", 359, 352, 10, 15, "3").Within("StaticText21"),
        noteLine("StaticText22", 446, 435, 138, 17, "[Divide each side by 2.]"),
        denominator("StaticText24", 99, 377, 9, 11, "3"),
        note("StaticText28", 461, 320, 88, 16, "[Key in as 1 33.]"),
        noteSeparator("StaticText55", 509, 320, "StaticText28"),
        numerator("StaticText29", 333, 375, 10, 15, "4"),
        denominator("StaticText30", 333, 385, 10, 15, "3"),
        worked("StaticText31", 337, 394, 154, 60,
               "8 + 2y = 5\r"
               "      2y = 5 - 8\r"
               "      2y = -3\r"
               "        y = -1 5   Ans."),
        separator("StaticText53", 392, 437, "StaticText31"),
        numerator("StaticText34", 359, 342, 10, 15, "4"),
        worked("StaticText32", 10, 149, 192, 32,
               "From (1),   2y = 6\r"
               "                   y = 3   Ans."),
        worked("StaticText33", 14, 356, 192, 30,
               "From (1),   3x = 4\r"
               "                   x =        "),
        numerator("StaticText37", 99, 367, 10, 12, "4").Within("StaticText33"),
        noteLine("StaticText38", 160, 369, 130, 17, "[Divide each side by 3.]").TextColor(0, 0, 255),
        note("StaticText39", 160, 392, 88, 16, "[Key in as 1 33.]"),
        noteSeparator("StaticText54", 208, 392, "StaticText39"),
        note("StaticText16", 216, 106, 81, 16, "[Multiply by (-1).]"),
        worked("StaticText42", 316, 320, 192, 18, "                    x = 1       Ans."),
        numerator("StaticText43", 409, 316, 10, 15, "1"),
        denominator("StaticText44", 409, 326, 10, 15, "3"),
        worked("StaticText26", 322, 363, 197, 18,
               "   6x + 2y = 5\r"
               " 6(   ) + 2y = 5\r"
               "      "),
        worked("StaticText27", 317, 379, 197, 15,
               " 6(   ) + 2y = 5\r"
               "      "),
        worked("StaticText45", 14, 391, 192, 18, "                   x = 1       Ans."),
        numerator("StaticText46", 105, 387, 10, 15, "1"),
        denominator("StaticText47", 105, 397, 10, 15, "3"),
        note("StaticText48", 455, 162, 145, 16, "[Subtract 9 from each side.]"),
        note("StaticText49", 446, 407, 145, 16, "[Subtract 8 from each side.]"),
    };
}
