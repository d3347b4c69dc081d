// The level explainer of the help window's Practice page. Its three radio
// buttons only explain: a click describes that type of sums beside the panel
// and highlights its label; resting the pointer on one highlights its label
// and colours the headings while the pointer stays. Nothing is stored
// outside the window.
#include "help/MainHelp.h"

#include "presentation/LevelPanel.h"

namespace {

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

// The description of each type of sums, by the number of its radio button.
QString notes(int member) {
    switch (member) {
    case 1: return averageNotes();
    case 2: return challengingNotes();
    default: return byUserNotes();
    }
}

}  // namespace

// A click describes the type beside the panel.
void MainHelp::levelChosen(int member) {
    if (!radio(QStringLiteral("RadioButton%1").arg(member)).Value()) return;
    levelpanel::chosen(*this, member);
    label("StaticText4").SetText(notes(member));
}

void MainHelp::RadioButton1_MouseExit() { levelpanel::pointerLeft(*this, 1); }
void MainHelp::RadioButton1_MouseEnter() { levelpanel::pointerEntered(*this, 1); }
void MainHelp::RadioButton1_Action() { levelChosen(1); }
void MainHelp::RadioButton2_MouseExit() { levelpanel::pointerLeft(*this, 2); }
void MainHelp::RadioButton2_MouseEnter() { levelpanel::pointerEntered(*this, 2); }
void MainHelp::RadioButton2_Action() { levelChosen(2); }
void MainHelp::RadioButton3_MouseExit() { levelpanel::pointerLeft(*this, 3); }
void MainHelp::RadioButton3_MouseEnter() { levelpanel::pointerEntered(*this, 3); }
void MainHelp::RadioButton3_Action() { levelChosen(3); }
