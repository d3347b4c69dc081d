// Page 1, Examples 1 and 2: one letter's coefficients are opposite numbers.
// Each example is worked twice side by side: adding the equations at once,
// and solving one equation for a letter as a new equation (3) and
// substituting. No worked number has decimals, so the page has no overlay.
#include "help/HelpWindows.h"

using namespace help;
using platform::ControlDesign;

// Page 1's table, which HelpPage<HelpWindow1>::handlers reads when it builds the event rows. No
// row's text is the lone designed separator, so only the Back, Close and Next actions are bound.
// Back and Next are in the table hidden, and applyOpenRule shows them before the first sum. Each
// worked text is one multi-line label whose lines, split by "\r", lie 14 pixels apart. Its answers
// check out: in Example 1, x = 1 and y = 2; in Example 2, adding gives 7y = 14, so y = 2 and x =
// 3.
std::vector<ControlDesign> HelpWindow1::controls() {
    // Notes and rules are placed absolutely beside the line they explain. Line1 and StaticText6
    // "[Add]" at y 65 are 37 + 2 × 14 in StaticText1, the line " 2x = 2", and StaticText19 at 79
    // is the next line, "x = 1 Ans.". In Example 2, Line3 and StaticText12 at 277 are 249 + 2 ×
    // 14, "7y = 14". StaticText22 at 346 is 248 + 7 × 14 in StaticText9, "-7x = 4 - 25". Both
    // "[Add]" notes are also marked Within their worked text.
    return {
        closeButton(),
        nextButton(),
        worked("StaticText1", 53, 37, 168, 161,
               "  x + y = 3. . . . . . . . (1)\r"
               "   x - y = -1 . . . . . . . (2)\r"
               " 2x      = 2\r"
               "   x      = 1 Ans.\r"
               "\r"
               "Put x = 1 in (1),\r"
               "1 + y = 3\r"
               "      y = 3 - 1\r"
               "      y = 2 Ans."),
        note("StaticText6", 144, 65, 33, 14, "[Add]").Within("StaticText1"),
        title("StaticText2", 10, 6, 75, 16, "Example 1"),
        method("StaticText3", 86, 4, 65, 16, "Method 1"),
        method("StaticText4", 318, 4, 65, 16, "Method 2"),
        worked("StaticText5", 321, 36, 179, 184,
               "x + y = 3. . . . . . . . (1)\r"
               " x - y = -1. . . . . . .  (2)\r"
               "From (2),  x = y - 1 . . . . . . (3)\r"
               "Substitute (3) into (1),\r"
               "        y - 1 + y = 3\r"
               "                 2y = 3 + 1\r"
               "                 2y = 4\r"
               "                   y = 2 Ans.\r"
               "\r"
               "Put y = 2 in (3),\r"
               "\t\t\t\t\t\tx = 2 - 1\r"
               "      x = 1 Ans."),
        rule("Line1", 55, 65, 111),
        rule("Line2", 10, 213, 588),
        title("StaticText7", 10, 224, 75, 16, "Example 2"),
        worked("StaticText8", 50, 249, 168, 196,
               "  2x + 2y = 10 . . . . . .(1)\r"
               " -2x + 5y = 4 . . . . . . .(2)\r"
               "          7y = 14\r"
               "            y = 2 Ans.\r"
               "\r"
               "Put y = 2 in (1),\r"
               " 2x + 2(2) = 10\r"
               "     2x + 4 = 10\r"
               "           2x = 10 - 4\r"
               "           2x = 6\r"
               "             x = 3 Ans."),
        note("StaticText12", 155, 277, 33, 14, "[Add]").Within("StaticText8"),
        rule("Line3", 53, 277, 123),
        worked("StaticText9", 317, 248, 186, 217,
               " 2x + 2y = 10 . . . . . . (1)\r"
               "-2x + 5y = 4 . . . . . . . .(2)\r"
               "From (1),  x + y = 5\r"
               "                      y = 5 - x . . . . . . (3)\r"
               "Substitute (3) into (2),\r"
               "       -2x + 5(5 - x) = 4\r"
               "       -2x + 25 - 5x = 4\r"
               "                       -7x = 4 - 25\r"
               "                       -7x = - 21\r"
               "                        7x = 21\r"
               "                          x = 3 Ans.\r"
               "\r"
               "Put x = 3 in (3),\r"
               "       y = 5 - 3\r"
               "       y = 2 Ans."),
        method("StaticText10", 86, 222, 65, 16, "Method 1"),
        note("StaticText13", 460, 272, 105, 15, "[Divide Eq (1) by 2.]"),
        method("StaticText11", 318, 222, 65, 16, "Method 2"),
        note("StaticText14", 460, 133, 138, 16, "[Divide each side by 2.]"),
        note("StaticText15", 460, 372, 132, 16, "[Multiply each side by (-1).]"),
        note("StaticText16", 460, 388, 132, 16, "[Divide each side by 7.]"),
        note("StaticText17", 155, 390, 128, 16, "[Divide each side by 2.]"),
        note("StaticText18", 155, 293, 134, 16, "[Divide each side by 7.]"),
        backButton(),
        note("StaticText19", 144, 79, 145, 16, "[Divide each side by 2.]"),
        note("StaticText20", 144, 121, 145, 16, "[Subtract 1 from each side.]"),
        note("StaticText21", 155, 362, 145, 16, "[Subtract 4 from each side.]"),
        note("StaticText22", 460, 346, 145, 16, "[Subtract 25 from each side.]"),
        note("StaticText23", 460, 106, 145, 16, "[Add 1 to each side.]"),
    };
}
