// The level explainer of the help window's Practice page. Its three radio
// buttons only explain: a click describes that type of sums beside the panel
// and highlights its label; resting the pointer on one highlights its label
// and colours the headings while the pointer stays. Nothing is stored
// outside the window.
#include "help/MainHelp.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 38);
const QColor kGrey(200, 200, 200);

// The three types of sums follow one pattern and differ only in these values.
struct Level {
    const char* radio;
    const char* label;
    QColor highlight;
    QColor headings;  // colour of both headings while this type is shown
    QString (*description)();
};

QString averageNotes() {
    return QStringLiteral(
        "Select this option to practice solving simultaneous equations ranging from easy to average "
        "difficulty. This is suitable for beginners who have not learnt to solve equations with decimal "
        "coefficients.");
}

QString challengingNotes() {
    return QStringLiteral(
        "Select this option to practice solving the full range of simultaneous equations available in "
        "Tandrel, including those with decimal coefficients.");
}

// Paragraphs joined by the platform's own line break.
QString byUserNotes() {
    return QStringLiteral(
               "This option is for you to provide your own equations for practice. You may also key in your "
               "homework and use the guide to help you solve them.\n"
               "You can change the variables x and y to other letters by typing over them.\n\n") +
           QStringLiteral("(The 2-player mode is not available for this type of sums.)");
}

const Level kLevels[] = {
    {"RadioButton1", "StaticText7", kWhite, kYellow, &averageNotes},
    {"RadioButton2", "StaticText8", kWhite, kYellow, &challengingNotes},
    {"RadioButton3", "StaticText9", kYellow, kGrey, &byUserNotes},
};

const Level& level(int member) { return kLevels[member - 1]; }

}  // namespace

void MainHelp::levelChosen(int member) {
    const Level& chosen = level(member);
    if (!radio(chosen.radio).Value()) return;
    label(chosen.label).SetTextColor(chosen.highlight);
    for (const Level& other : kLevels)
        if (&other != &chosen) label(other.label).SetTextColor(kGrey);
    // Only "Sums By User" greys the headings; the other two leave them as the
    // pointer's resting on the button has just coloured them.
    if (member == 3) {
        label("StaticText6").SetTextColor(kGrey);
        label("StaticText10").SetTextColor(kGrey);
    }
    label("StaticText4").SetText(chosen.description());
}

// While the pointer rests on a button, the panel shows that type of sums.
void MainHelp::levelEntered(int member) {
    const Level& pointed = level(member);
    if (!radio(pointed.radio).Enabled()) return;
    label(pointed.label).SetTextColor(pointed.highlight);
    for (const Level& other : kLevels)
        if (&other != &pointed) label(other.label).SetTextColor(kGrey);
    label("StaticText6").SetTextColor(pointed.headings);
    label("StaticText10").SetTextColor(pointed.headings);
}

// Once it has left, the labels show the chosen button again.
void MainHelp::levelLeft(int member) {
    const Level& left = level(member);
    if (!radio(left.radio).Enabled()) return;
    for (const Level& each : kLevels) label(each.label).SetTextColor(kGrey);
    for (const Level& each : kLevels) {
        if (radio(each.radio).Value()) {
            label(each.label).SetTextColor(each.highlight);
            break;
        }
    }
    const bool byComputer = radio("RadioButton1").Value() || radio("RadioButton2").Value();
    if (member != 3 && !byComputer && radio("RadioButton3").Value()) {
        label("StaticText6").SetTextColor(kGrey);
        label("StaticText10").SetTextColor(kGrey);
    }
    if (member == 3 && !radio("RadioButton3").Value()) {
        label("StaticText6").SetTextColor(kYellow);
        label("StaticText10").SetTextColor(kYellow);
    }
}

void MainHelp::RadioButton1_MouseExit() { levelLeft(1); }
void MainHelp::RadioButton1_MouseEnter() { levelEntered(1); }
void MainHelp::RadioButton1_Action() { levelChosen(1); }
void MainHelp::RadioButton2_MouseExit() { levelLeft(2); }
void MainHelp::RadioButton2_MouseEnter() { levelEntered(2); }
void MainHelp::RadioButton2_Action() { levelChosen(2); }
void MainHelp::RadioButton3_MouseExit() { levelLeft(3); }
void MainHelp::RadioButton3_MouseEnter() { levelEntered(3); }
void MainHelp::RadioButton3_Action() { levelChosen(3); }
