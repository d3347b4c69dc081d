// Page 3, Examples 6 and 7: one letter has the coefficient 1 in one equation
// and one of the other sign in the other. The second working of Example 7
// goes on in StaticText15 below StaticText8. No decimals, no overlay.
#include "help/HelpWindows.h"

using namespace help;
using platform::ControlDesign;

// Returns page 3's control designs as one list, laid out in two columns: Method 1 eliminates, and
// Method 2 substitutes. In Example 6, (1) times 3 gives 3x + 6y = 3; adding -3x + 5y = 8 gives 11y
// = 11, so y = 1 and x = 1 - 2 = -1. Example 7's substitution sets StaticText8 at y 250 with
// height 156, so StaticText15 at y 401 carries its last four rows. Each bracketed note is placed
// by hand beside the step it names, so "[Divide each side by 11.]" appears twice, once per column
// at x 199 and x 478. Moving a row means moving its note too.
std::vector<ControlDesign> HelpWindow3::controls() {
    return {
        backButton(),
        closeButton(),
        nextButton(),
        title("StaticText2", 10, 5, 77, 16, "Example 6"),
        worked("StaticText3", 21, 20, 175, 203,
               "    x + 2y = 1 . . . . . . . (1)\r"
               "-3x + 5y = 8 . . . . . . . (2)\r"
               "\r"
               "From (1) x (3),  3x + 6y = 3\r"
               "From (2),        -3x + 5y = 8\r"
               "                              11y = 11\r"
               "                                  y = 1 Ans.\r"
               "Put y = 1 in (1),\r"
               " x + 2(1) = 1\r"
               "  x + 2    = 1\r"
               "           x = 1 - 2\r"
               "           x = -1 Ans."),
        method("StaticText4", 83, 3, 72, 16, "Method 1"),
        method("StaticText7", 318, 3, 72, 16, "Method 2"),
        rule("Line1", 100, 89, 170),
        note("StaticText9", 199, 89, 41, 16, "[Add]"),
        worked("StaticText1", 318, 18, 193, 213,
               "    x + 2y = 1 . . . . . . . (1)\r"
               "-3x + 5y = 8 . . . . . . . (2)\r"
               "\r"
               "From (1),  x = 1 - 2y . . . . . . . (3)\r"
               "Substitute (3) into (2),\r"
               "          -3(1 - 2y) + 5y = 8\r"
               "             -3 + 6y + 5y = 8\r"
               "                           11y = 8 + 3\r"
               "                           11y = 11\r"
               "                               y = 1 Ans.\r"
               "Put y = 1 in (3),\r"
               "       x = 1 - 2y\r"
               "       x = 1 - 2(1)\r"
               "       x = 1 - 2\r"
               "       x = -1 Ans."),
        rule("Line2", 5, 230, 588),
        title("StaticText5", 10, 235, 77, 16, "Example 7"),
        worked("StaticText6", 21, 251, 175, 223,
               "3x - 2y = 13 . . . . . . . (1)\r"
               "  2x + y = 4 . . . . . . . . (2)\r"
               "\r"
               "From (1),          3x - 2y = 13\r"
               "From (2) x (2),  4x + 2y = 8\r"
               "                            7x     = 21\r"
               "                                  x = 3 Ans.\r"
               "\r"
               "Put x = 3 in (2),\r"
               " 2(3) + y = 4\r"
               "  6 + y    = 4\r"
               "           y = 4 - 6\r"
               "           y = -2 Ans."),
        worked("StaticText8", 318, 250, 177, 156,
               "3x - 2y = 13 . . . . . . . (1)\r"
               " 2x + y = 4 . . . . . . . . (2)\r"
               "\r"
               "From (2),   y = 4 - 2x . . . . . . . (3)\r"
               "Substitute (3) into (1),\r"
               "    3x - 2(4 - 2x) = 13\r"
               "     3x - 8 + 4x   = 13\r"
               "                     7x =  13 + 8\r"
               "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t 7x = 21\r"
               "                       x = 3 Ans.\r"),
        method("StaticText10", 83, 233, 72, 16, "Method 1"),
        rule("Line3", 100, 320, 168),
        note("StaticText12", 199, 318, 41, 16, "[Add]"),
        method("StaticText11", 318, 233, 72, 18, "Method 2"),
        note("StaticText13", 199, 336, 112, 16, "[Divide each side by 7.]"),
        note("StaticText14", 465, 377, 134, 16, "[Divide each side by 7.]"),
        worked("StaticText15", 318, 401, 176, 66,
               "Put x = 3 in (3),\r"
               "   y = 4 - 2(3)\r"
               "   y = 4 - 6\r"
               "   y = -2 Ans."),
        note("StaticText23", 478, 117, 145, 16, "[Add 3 to each side.]"),
        note("StaticText16", 134, 161, 145, 16, "[Subtract 2 from each side.]"),
        note("StaticText17", 120, 405, 145, 16, "[Subtract 6 from each side.]"),
        note("StaticText18", 465, 348, 145, 16, "[Add 8 to each side.]"),
        note("StaticText19", 199, 105, 116, 16, "[Divide each side by 11.]"),
        note("StaticText20", 478, 144, 121, 16, "[Divide each side by 11.]"),
    };
}
