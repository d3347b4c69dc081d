/*
 * Builds the information window's description for its WindowOf base: the frame in design(), the
 * fixed texts and the OK button in controls(), and the one button binding in handlers(). The
 * window keeps no state of its own. It closes through Close(), either from the OK button's action
 * or from any mouse press on its face.
 */
#include "shell/InfoBox.h"

using namespace platform;
namespace L = platform::layout;

// A fixed 650 by 488 window on a pale green background, given as the RGB values 212, 253, 184.
WindowDesign InfoBox::design() {
    return WindowDesign()
        .Title(QStringLiteral("Tandrel - Info"))
        .Size(650, 488)
        .Frame(1)
        .Placement(3)
        .BackColor(212, 253, 184);
}

// The texts align words with runs of blanks; they are kept exactly.
// StaticText10 is longer than its box: only its score table shows, and
// StaticText11, just below, shows the report text of its own.
std::vector<ControlDesign> InfoBox::controls() {
    // The body texts: black Helvetica 12, left aligned, wrapped.
    auto text = [](const char* name, int l, int t, int w, int h, const char* content) {
        // Returns the design unfinished, so each caller still chains its own Tab number. The text
        // is read with fromUtf8 because it arrives as a plain C string.
        return L::StaticText(name, l, t, w, h).Text(QString::fromUtf8(content)).Font("Helvetica", 12)
            .TextColor(0, 0, 0).LeftAligned().MultiLine();
    };
    // Tab numbers run 0 to 12 in the order of this list, so the OK button comes second, right
    // after the first body text. The "\r" inside a text starts a new line.
    return {
        text("StaticText1", 31, 31, 588, 34,
             "This program facilitates the learning and practice in the solving of simultaneous equations with "
             "two unknowns. It can also help the user do his homework if he keys in his sums and makes use of the "
             "Systematic Guide.")
            .Tab(0),
        L::PushButton("AboutOKButton", 570, 452, 60, 20).Text("OK").Font("System", 12).Default().Cancel().Tab(1),
        L::StaticText("StaticText2", 228, 5, 190, 26).Text("Tandrel").Font("System", 16)
            .TextColor(24, 34, 205).Centered().MultiLine().Tab(2),
        text("StaticText4", 31, 64, 525, 34,
             "1.  Sums provided automatically by the computer:\r"
             "      LEVELS:")
            .Tab(3),
        text("StaticText5", 65, 93, 388, 20,
             "Average      - Equations ranging from easy to average difficulty.\r")
            .Tab(4),
        text("StaticText6", 64, 109, 528, 28,
             "Challenging - Equations which are more challenging, including those with decimal coefficients.")
            .Tab(5),
        text("StaticText7", 31, 132, 588, 29,
             "2.  Sums provided by the user: \r"
             "        You may key in any pair of simultaneous equations with any two letters as variables.")
            .Tab(6),
        text("StaticText8", 31, 199, 509, 36,
             "TUTORIAL:\r"
             "To learn the various methods, click on the \"Teach Me\" button before you click \"Practise Now\".")
            .Tab(7),
        text("StaticText9", 31, 267, 426, 36,
             "SMART HELP:\r"
             "Click the \"Help Me\" button if you need help to solve the equations.")
            .Tab(8),
        text("StaticText10", 31, 300, 515, 86,
             "SCORE:\r"
             "Correct answers:                     10 marks (9 marks if you used Help.)\r"
             "Correct answers (with Guide): 5 marks (4 marks if you used Help.)\r"
             "Part correct:                             5 marks (4 marks if you used Help.)\r"
             "Part correct (with Guide):         3 marks (2 marks if you used Help.)\r"
             "Wrong answers:    0\r"
             "\r"
             "REPORT:\r"
             "After practising,  click \"Print Report\" to print a copy of the report. (Make sure the printer is "
             "on before doing this.) You can also print from the File Menu.\r"
             "\r"
             "Be sure to print for record because it is not possible to save the results.")
            .Tab(9),
        text("StaticText11", 31, 381, 599, 66,
             "REPORT:\r"
             "After practising,  click \"Print Report\" to print a copy of the report. (Make sure the printer is "
             "on before doing this.) You can also print from the File Menu.\r"
             "\r"
             "To save a copy, click \"Print Report\", then choose \"Print to File (PDF)\".")
            .Tab(10),
        L::StaticText("StaticText12", 55, 163, 530, 35)
            .Text("[If the first answer you obtain exceeds 2 decimal places, use the original, rather than the "
                  "approximate answer, for calculating the second answer. This will help to avoid inaccurate "
                  "answers.]")
            .Font("Charcoal", 10).TextColor(24, 34, 205).LeftAligned().MultiLine().Tab(11),
        text("StaticText13", 31, 233, 509, 36,
             "SYSTEMATIC GUIDE:\r"
             "To get step by step interactive guide for the solution of a sum, click the \"Guide Me\" button.")
            .Tab(12),
    };
}

const Handlers<InfoBox>& InfoBox::handlers() {
    // Built once, on the first call, as a function-local static, so the reference returned stays
    // valid for the rest of the run. Only the OK button's action is bound; every other control has
    // no handler.
    static const Handlers<InfoBox> table = {
        {"AboutOKButton", Event::Action, &InfoBox::AboutOKButton_Action},
    };
    return table;
}

// The OK button is also the window's default and cancel button, so this one action serves the
// click, Return and Escape.
void InfoBox::AboutOKButton_Action() { Close(); }

// Any press closes the window wherever it lands, so the coordinates are never read. The result is
// false in every case.
bool InfoBox::Event_MouseDown(int x, int y) {
    Q_UNUSED(x);
    Q_UNUSED(y);
    Close();
    return false;
}
