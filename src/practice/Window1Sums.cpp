// Setting up a sum: "Practise Now" and Continue, the answer fields and the
// clock of the current sum.
#include "practice/Window1.h"

#include "platform/desktopseams.h"
#include "base/keys.h"
#include "base/numbers.h"
#include "base/seams.h"
#include "presentation/TextColours.h"
#include "rules/AnswerRules.h"
#include "rules/HelpPageCase.h"
#include "state/Module1.h"

namespace {

// Shown by both Start and Continue when a new sum would go past the last one the per-sum arrays
// hold.
const QString kLimitMessage = QStringLiteral("Maximum number of sums reached. Please print report.");

}  // namespace

const QString Window1::kAnswersPrompt = QStringLiteral("Type in your answers.");

// True while a sum awaits the pupil's answers (OK showing) or the pupil's own pair of equations
// (EqButton showing); the report's print path uses it to decide whether Continue may reappear.
bool Window1::sumInProgress() const {
    return button("OKButton").Visible() || button("EqButton").Visible();
}

// Continue also lands here, by pushing this button, so every new sum is set up by this method.
void Window1::StartButton_Action() {
    // The per-sum arrays end at 200: no sum 201 is ever started.
    if (Module1::N >= 200) {
        platform::Beep();
        label("RorWStaticText").SetText(kLimitMessage);
        button("ContinueButton").SetVisible(false);
        return;
    }

    // A. For every type of sums.
    button("HelpButton").SetCaption(QStringLiteral("Help Me"));
    // The labels of the types not chosen are greyed out.
    const QColor grey(200, 200, 200);
    if (radio("RadioButton1").Value()) {
        label("StaticText8").SetTextColor(grey);
        label("StaticText9").SetTextColor(grey);
    } else if (radio("RadioButton2").Value()) {
        label("StaticText7").SetTextColor(grey);
        label("StaticText9").SetTextColor(grey);
    } else if (radio("RadioButton3").Value()) {
        for (const char* name : {"StaticText6", "StaticText7", "StaticText8", "StaticText10"})
            label(name).SetTextColor(grey);
    }
    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"}) radio(name).SetEnabled(false);
    field("DateField").SetEnabled(false);
    Module1::Name = field("NameField").Text();
    label("RorWStaticText").SetText(QString());
    button("StartButton").SetVisible(false);
    field("NameField").SetEnabled(false);
    field("ClassField").SetEnabled(false);
    label("StaticText12").SetVisible(false);
    field("Answer1").SetEnabled(false);
    field("Answer2").SetEnabled(false);
    for (const char* name : {"StaticText2", "StaticText14", "StaticText15", "StaticText19", "StaticText20"})
        label(name).SetVisible(true);
    label("StaticText5").SetText(QStringLiteral("Name:"));
    button("PushButton1").SetVisible(false);

    // N is raised before use, so the per-sum arrays are filled from index 1, and N is both the
    // count of sums done and the index of the current one.
    Module1::MaxNo = 200;
    Module1::N = Module1::N + 1;
    const int n = Module1::N;
    // The report draws its rows from QN, so each sum is listed under its own number.
    Module1::QN[n] = n;
    Module1::V1[n] = QStringLiteral("x");
    Module1::V2[n] = QStringLiteral("y");

    // The pupil sets the sum, so no expected answers are stored, Help is off and the clock is not
    // started here.
    if (Module1::Level == 3) {
        // B. The pupil keys in the pair; the entry takes it from here.
        Module1::NQ = 10;
        field("EditField8").SetText(Module1::V1[n]);
        field("EditField9").SetText(Module1::V2[n]);
        field("EditField8").SetVisible(true);
        field("EditField9").SetVisible(true);
        button("HelpButton").SetEnabled(false);
        label("EquationNumber").SetText(platform::Str(n));
        label("EqText1").SetText(QStringLiteral("="));
        label("EqText2").SetText(Module1::V1[n]);
        label("EqText3").SetText(Module1::V2[n]);
        for (const char* name : {"EqText1", "EqText2", "EqText3", "EqText4"}) label(name).SetVisible(true);
        field("EditField2").SetVisible(true);
        field("EditField3").SetVisible(true);
        field("EditField3").SetText(QStringLiteral("+"));
        field("EditField4").SetVisible(true);
        field("EditField5").SetVisible(true);
        field("EditField6").SetVisible(true);
        field("EditField6").SetText(QStringLiteral("+"));
        field("EditField7").SetVisible(true);
        field("EditField2").SetFocus();
        label("StaticText2").SetText(QStringLiteral("Please key in the equations:"));
        const QString v1 = Module1::V1[n];
        const QString v2 = Module1::V2[n];
        label("StaticText11").SetText(QStringLiteral("[If there is no ") + v1 + QStringLiteral(" term, key in 0") + v1 +
                                      QStringLiteral("; if there is no ") + v2 + QStringLiteral(" term, key in 0") + v2 +
                                      QStringLiteral(".]"));
        for (const char* name : {"StaticText15", "StaticText19", "StaticText20"}) label(name).SetVisible(false);
        button("EqButton").SetVisible(true);
        label("TimerText").SetText(QStringLiteral("0 : 00"));
        return;
    }

    // C. A sum set by the computer.
    if (Module1::Level == 1) {
        // NQ is the base step for awards and bombs in the marking: with fewer than 2 held, an
        // award comes every 10 right sums here, or every 8 in the branch below.
        Module1::NQ = 10;
        Module1::AverageSums();
    } else {
        Module1::NQ = 8;
        Module1::ChallengingSums();
    }
    label("StaticText6").SetText(QStringLiteral("Type of Sums"));
    button("GuideButton").SetEnabled(true);
    // The help page case is worked out from N, so it comes after N is raised.
    setHelpPageCase();
    label("EquationNumber").SetText(platform::Str(n));
    // This reads Ans1[n] and Ans2[n], so it runs after AverageSums or ChallengingSums has set the
    // sum.
    storeExpectedAnswers();
    // The sum is shown, the answers are enabled and the clock starts last, so time counts only
    // once the sum is on screen.
    showSumForAnswers(QStringLiteral("0:00"));
}

void Window1::setHelpPageCase() { Module1::w = helppage::caseOfSum(Module1::N); }

// Eq1[n] and Eq2[n] are rewritten in place, so the displayed text and the stored text are the
// same.
void Window1::storeEquationTexts() {
    const int n = Module1::N;
    Module1::Eq1[n] = answers::withEnDashes(Module1::Eq1[n]);
    Module1::Eq2[n] = answers::withEnDashes(Module1::Eq2[n]);
}

void Window1::storeExpectedAnswers() {
    const int n = Module1::N;
    Module1::Ans1s[n] = answers::expectedText(Module1::Ans1[n]);
    Module1::Ans2s[n] = answers::expectedText(Module1::Ans2[n]);
}

void Window1::showSumForAnswers(const QString& clockText) {
    const int n = Module1::N;
    storeEquationTexts();
    label("EquationField1").SetText(Module1::Eq1[n]);
    label("EquationField2").SetText(Module1::Eq2[n]);
    field("Answer1").SetEnabled(true);
    field("Answer2").SetEnabled(true);
    // Showing OK is what lets the marking and the clock tick run; both do nothing while it is
    // hidden.
    button("OKButton").SetVisible(true);
    label("RorWStaticText").SetTextColor(textcolours::message::kPrompt);
    label("RorWStaticText").SetText(kAnswersPrompt);
    field("Answer1").SetFocus();
    label("TimerText").SetText(clockText);
    startClock();
}

void Window1::startClock() {
    // Ticks divided by 60 gives the seconds the clock counts in; Timer1_Action measures from this
    // start.
    Module1::s = int(double(platform::Ticks()) / 60);
    // Without this a sum marked before the clock's first tick would add the
    // previous sum's seconds to the total time.
    Module1::s1 = 0;
}

void Window1::ContinueButton_Action() {
    // Both limits are checked, since MaxNo is first set only when a sum is started.
    if (Module1::N >= Module1::MaxNo || Module1::N >= 200) {
        platform::Beep();
        label("RorWStaticText").SetText(kLimitMessage);
        button("ContinueButton").SetVisible(false);
        return;
    }
    // The pupil's own equation fields are emptied, ready for the next pair.
    if (Module1::Level == 3) {
        for (const char* name : {"EditField2", "EditField3", "EditField4", "EditField5", "EditField6", "EditField7"})
            field(name).SetText(QString());
    }
    button("PrintButton").SetVisible(false);
    button("ContinueButton").SetVisible(false);
    button("QuitButton").SetVisible(false);
    button("StartButton").SetEnabled(true);
    label("EquationField1").SetText(QString());
    label("EquationField2").SetText(QString());
    for (const char* name : {"Answer1", "Answer2"}) {
        field(name).SetReadOnly(false);
        field(name).SetText(QString());
    }
    label("RorWStaticText").SetText(QString());
    Refresh();
    // The push runs StartButton_Action, which sets up the next sum.
    button("StartButton").Push();
    // Help is cleared after the set-up, so the next sum is marked as unhelped unless Help is used
    // on it.
    Module1::HelpUse = 0;
}

// Only what can form a number reaches an answer field; Return marks the sum.
bool Window1::answerKeyDown(platform::TextField& answer, const QString& key) {
    const QString separator = Module1::DecPt;
    // A second decimal separator is swallowed; returning true means the key does not reach the
    // field.
    if (answer.Text().contains(separator) && key == separator) return true;
    const int code = platform::keyCode(key);
    // Digits, the separator, signs and editing keys return false and are typed as usual.
    if ((code >= '0' && code <= '9') || key == separator || code == '+' || code == '-' ||
        code == platform::Key::Backspace || code == platform::Key::Tab || code == platform::Key::Left ||
        code == platform::Key::Right || code == platform::Key::Delete)
        return false;
    // Return marks the sum through the OK button, which ignores the push when no sum awaits
    // answers; any other key is swallowed.
    if (code == platform::Key::Return) button("OKButton").Push();
    return true;
}

bool Window1::Answer1_KeyDown(const QString& key) { return answerKeyDown(field("Answer1"), key); }
bool Window1::Answer2_KeyDown(const QString& key) { return answerKeyDown(field("Answer2"), key); }

void Window1::Answer1_GotFocus() {
    // Between sums the answer field is disabled, so focus is moved off the controls.
    if (!field("Answer1").Enabled()) takeFocusFromControls();
    Refresh();
}

void Window1::Answer2_GotFocus() { Refresh(); }

void Window1::Timer1_Action() {
    // s is zero before any sum's clock has started; once OK is hidden, s1 stays at the value the
    // marking added to the total time.
    if (Module1::s == 0 || !button("OKButton").Visible()) return;
    Module1::s1 = int(double(platform::Ticks()) / 60 - Module1::s);
    // For example, s1 = 135 gives m = 2 and shows "2:15", the seconds padded to two digits.
    Module1::m = int(Module1::s1 / 60.0);
    label("TimerText").SetText(platform::Str(Module1::m) + QStringLiteral(":") +
                               platform::Format(Module1::s1 - 60 * Module1::m, QStringLiteral("00")));
}
