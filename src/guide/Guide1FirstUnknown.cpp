// Step 3 of the elimination guide: the pupil keys in the unknown found first.
// A value with more than two decimals is taken to two decimals at once; the
// value to four decimals is answered by a second row that asks for two.
#include "guide/Guide1.h"

#include "guide/EntryRules.h"
#include "guide/GuideFields.h"
#include "guide/SharedSteps.h"

using platform::TextField;

namespace {

const QColor kGreen(0, 128, 0);
const QString kNoAnswer = QStringLiteral("No answer? Please key in your answer.");
const QString kTooManyDecimals = QStringLiteral("Your answer is not acceptable because it exceeds two decimal places.");

}  // namespace

bool Guide1::Ans1EditField_KeyDown(const QString& key) {
    return guide::entryKeyDown(*this, field("Ans1EditField"), key, "PushButton4");
}
bool Guide1::Ans1EditField2_KeyDown(const QString& key) {
    return guide::entryKeyDown(*this, field("Ans1EditField2"), key, "PushButton9");
}
void Guide1::Ans1EditField_TextChange() { guide::entryTextChange(field("Ans1EditField")); }
void Guide1::Ans1EditField2_TextChange() { guide::entryTextChange(field("Ans1EditField2")); }

bool Guide1::secondFoundFirst() const {
    return label("Ans1StaticText").Text() == Module1::V2[sum_] + QStringLiteral(" =");
}

// A right first unknown: the choice of the equation it is put into.
void Guide1::offerChoiceOfEquation(const char* answerLabel) {
    label("AdviceText").SetText(QStringLiteral("Correct! Now select the equation for working out the next answer."));
    label("StaticText7").SetVisible(true);
    label(answerLabel).SetVisible(true);
    const QString letter = secondFoundFirst() ? Module1::V2[sum_] : Module1::V1[sum_];
    label("StaticText7").SetText(QStringLiteral("Put ") + letter + QStringLiteral(" = ") + work_.LongAns1 +
                                 QStringLiteral(" in"));
    popup("PopupMenu1").SetVisible(true);
}

void Guide1::PushButton4_Action() {
    TextField& entry = field("Ans1EditField");
    const QString typed = guide::entryText(entry.Text());
    platform::StaticText& advice = label("AdviceText");
    advice.SetTextColor(kGreen);
    const auto refuse = [&](const QString& message) { guide::refuse(*this, entry, message); };
    if (guide::isNoAnswer(entry.Text())) return refuse(kNoAnswer);
    const bool right = typed == guide::numberText(work_.FirstAns1);
    if (right && guide::decimalsOf(entry.Text()) > 2) return refuse(kTooManyDecimals);
    if (right) {
        offerChoiceOfEquation("AnswerText");
        button("PushButton4").SetVisible(false);
        entry.SetReadOnly(true);
        takeFocusFromControls();
        return;
    }
    if (typed == work_.LongAns1) {
        // The value to four decimals: now to two.
        label("Ans1StaticText2").SetVisible(true);
        field("Ans1EditField2").SetVisible(true);
        field("Ans1EditField2").SetFocus();
        button("PushButton9").SetVisible(true);
        entry.SetReadOnly(true);
        advice.SetText(QStringLiteral("Good! Please give the answer correct to two decimal places."));
        label("DecimalText").SetText(guide::noteText(guide::Note::TwoPlaces));
        button("PushButton4").SetVisible(false);
        return;
    }
    refuse(QStringLiteral("Sorry, that's wrong. Please check carefully and try again."));
}

void Guide1::PushButton9_Action() {
    TextField& entry = field("Ans1EditField2");
    platform::StaticText& advice = label("AdviceText");
    advice.SetTextColor(kGreen);
    const auto refuse = [&](const QString& message) { guide::refuse(*this, entry, message); };
    if (guide::isNoAnswer(entry.Text())) return refuse(kNoAnswer);
    const bool right = guide::numberText(entry.Text()) == guide::numberText(work_.FirstAns1);
    if (right && guide::decimalsOf(entry.Text()) > 2) return refuse(kTooManyDecimals);
    if (!right) return refuse(QStringLiteral("Sorry, that's wrong. Please try again."));
    offerChoiceOfEquation("AnswerText2");
    button("PushButton9").SetVisible(false);
    entry.SetReadOnly(true);
    takeFocusFromControls();
}
