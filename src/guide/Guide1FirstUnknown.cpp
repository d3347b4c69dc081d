// Step 3 of the elimination guide: the pupil keys in the unknown found first.
// A value with more than two decimals is taken to two decimals at once; the
// value to four decimals is answered by a second row that asks for two.
#include "guide/Guide1.h"

#include "guide/GuideFields.h"
#include "guide/SharedSteps.h"
#include "presentation/TextColours.h"
#include "rules/EntryRules.h"

using platform::TextField;

bool Guide1::Ans1EditField_KeyDown(const QString& key) {
    return guide::entryKeyDown(*this, field("Ans1EditField"), key, "PushButton4");
}
bool Guide1::Ans1EditField2_KeyDown(const QString& key) {
    return guide::entryKeyDown(*this, field("Ans1EditField2"), key, "PushButton9");
}
void Guide1::Ans1EditField_TextChange() { guide::entryTextChange(field("Ans1EditField")); }
void Guide1::Ans1EditField2_TextChange() { guide::entryTextChange(field("Ans1EditField2")); }

bool Guide1::secondFoundFirst() const {
    return label("Ans1StaticText").Text() == sum_.v2 + QStringLiteral(" =");
}

// A right first unknown: the choice of the equation it is put into.
void Guide1::offerChoiceOfEquation(const char* answerLabel) {
    label("AdviceText").SetText(QStringLiteral("Correct! Now select the equation for working out the next answer."));
    label("StaticText7").SetVisible(true);
    label(answerLabel).SetVisible(true);
    const QString& letter = secondFoundFirst() ? sum_.v2 : sum_.v1;
    label("StaticText7").SetText(QStringLiteral("Put ") + letter + QStringLiteral(" = ") + work_.LongAns1 +
                                 QStringLiteral(" in"));
    popup("PopupMenu1").SetVisible(true);
}

void Guide1::PushButton4_Action() {
    TextField& entry = field("Ans1EditField");
    const QString typed = entry.Text();
    label("AdviceText").SetTextColor(textcolours::guide::kAdvice);
    const auto refuse = [&](const QString& message) { guide::refuse(*this, entry, message); };
    if (guide::isNoAnswer(typed)) return refuse(guide::noAnswerMessage());
    const bool right = guide::isFinalAnswer(typed, work_.FirstAns1, work_.FirstExact);
    if (right && guide::decimalsOf(typed) > 2) return refuse(guide::tooManyDecimalsMessage());
    if (right) {
        offerChoiceOfEquation("AnswerText");
        button("PushButton4").SetVisible(false);
        entry.SetReadOnly(true);
        takeFocusFromControls();
        return;
    }
    // The value to four decimals: now to two.
    if (guide::isValueOf(typed, work_.LongAns1))
        return guide::askForTwoPlaces(*this, entry, "PushButton4", "PushButton9");
    refuse(QStringLiteral("Sorry, that's wrong. Please check carefully and try again."));
}

void Guide1::PushButton9_Action() {
    TextField& entry = field("Ans1EditField2");
    if (!guide::checkTwoPlaceAnswer(*this, entry, work_.FirstAns1, work_.FirstExact,
                                    QStringLiteral("Sorry, that's wrong. Please try again.")))
        return;
    offerChoiceOfEquation("AnswerText2");
    button("PushButton9").SetVisible(false);
    entry.SetReadOnly(true);
    takeFocusFromControls();
}
