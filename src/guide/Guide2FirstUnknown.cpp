// The first step of the substitution guide: the pupil keys in the unknown
// that the equation lacking the other one gives, or only confirms it when
// the constant shown already is its value. A value with more than two
// decimals is first given to four, then again to two in a second row.
#include "guide/Guide2.h"

#include "guide/GuideFields.h"
#include "guide/SharedSteps.h"
#include "presentation/TextColours.h"
#include "rules/EntryRules.h"

using platform::TextField;

namespace {

const QString kCorrect =
    QStringLiteral("Correct! We substitute the value into the other equation. Please fill in the missing part.");

}  // namespace

bool Guide2::Ans1EditField_KeyDown(const QString& key) {
    return guide::entryKeyDown(*this, field("Ans1EditField"), key, "PushButton2");
}
bool Guide2::Ans1EditField2_KeyDown(const QString& key) {
    return guide::entryKeyDown(*this, field("Ans1EditField2"), key, "PushButton3");
}
void Guide2::Ans1EditField_TextChange() { guide::entryTextChange(field("Ans1EditField")); }
void Guide2::Ans1EditField2_TextChange() { guide::entryTextChange(field("Ans1EditField2")); }

void Guide2::PushButton2_Action() {
    TextField& entry = field("Ans1EditField");
    const QString typed = entry.Text();
    platform::StaticText& advice = label("AdviceText");
    advice.SetTextColor(textcolours::guide::kAdvice);
    const bool noEntryAsked = label("Ans0Text").Visible();
    const bool twoPlaces = guide::isFinalAnswer(typed, work_.FirstAns1, work_.FirstExact);
    const bool longValue = guide::isValueOf(typed, work_.LongAns1);  // the value to at most four decimals
    // Under a coefficient of 1 the constant shown is the value, so the value
    // to two decimals is right at once; otherwise a value with more than two
    // decimals is asked for to four first, and this step takes no value to
    // two decimals, however many are typed.
    const bool bare = guide::isBare(label("StaticText4").Text(), sum_.v1, sum_.v2);
    const bool asksForFour = !bare && guide::decimalsOf(work_.LongAns1) > 2;
    const auto refuse = [&](const QString& message) { guide::refuse(*this, entry, message); };
    if (guide::isNoAnswer(typed) && !noEntryAsked) return refuse(guide::noAnswerMessage());
    if (twoPlaces && !asksForFour && guide::decimalsOf(typed) > 2) return refuse(guide::tooManyDecimalsMessage());

    const bool right = noEntryAsked || (longValue && guide::decimalsOf(work_.LongAns1) <= 2) || (bare && twoPlaces);
    if (right) {
        if (noEntryAsked) {
            advice.SetText(QStringLiteral(
                "Next, we substitute the value into the other equation. Please fill in the missing part."));
        } else {
            advice.SetText(kCorrect);
            label("AnswerText").SetVisible(true);
        }
        button("PushButton2").SetVisible(false);
        if (work_.EField3 == 0) openFinalAnswer(entry);
        else openSubstitution(entry);
    } else if (longValue && label("EqcText").Text() != typed) {
        // The value to four decimals: now to two.
        guide::askForTwoPlaces(*this, entry, "PushButton2", "PushButton3");
    } else {
        return refuse(QStringLiteral("Sorry, that's wrong. Please check carefully and try again."));
    }
    fromOtherEquation();
}

void Guide2::PushButton3_Action() {
    TextField& entry = field("Ans1EditField2");
    if (!guide::checkTwoPlaceAnswer(*this, entry, work_.FirstAns1, work_.FirstExact,
                                    QStringLiteral("Uh-oh, that's the wrong answer. Please try again.")))
        return;
    label("AnswerText2").SetVisible(true);
    button("PushButton3").SetVisible(false);
    if (work_.EField3 == 0) {
        openFinalAnswer(entry);
    } else {
        label("AdviceText").SetText(kCorrect);
        openSubstitution(entry);
    }
    fromOtherEquation();
}

void Guide2::openSubstitution(TextField& accepted) {
    for (const char* name : {"StaticText5", "StaticText6", "StaticText9", "StaticText7", "StaticText8",
                             "StaticText10", "StaticText15"})
        label(name).SetVisible(true);
    field("EditField3").SetVisible(true);
    button("PushButton6").SetVisible(true);
    accepted.SetReadOnly(true);
    field("EditField3").SetFocus();
}

// Nothing to move (the value put in is 0, or the other equation lacks its
// unknown): the right-hand side row asks for the other unknown itself.
void Guide2::openFinalAnswer(TextField& accepted) {
    accepted.SetReadOnly(true);
    label("AdviceText").SetText(QStringLiteral("Good. Now key in the final answer."));
    for (const char* name : {"StaticText5", "StaticText6", "StaticText9", "StaticText7", "StaticText8"})
        label(name).SetVisible(true);
    label("StaticText15").SetText(label("StaticText9").Text());
    label("StaticText15").SetVisible(true);
    label("StaticText11").SetVisible(true);
    label("StaticText11").SetText(label("StaticText14").Text());
    label("StaticText10").SetVisible(true);
    field("EditField4").SetVisible(true);
    field("EditField4").SetFocus();
    field("EditField3").SetVisible(false);
    button("PushButton7").SetVisible(true);
    label("DecimalText2").SetText(guide::noteText(guide::Note::TwoPlaces));
    // Under a coefficient of 1 the row above would only repeat the answer row.
    if (guide::isBare(label("StaticText10").Text(), sum_.v1, sum_.v2)) {
        label("StaticText10").SetVisible(false);
        label("StaticText15").SetVisible(false);
        label("DecimalText2").SetVisible(false);
    }
}

bool Guide2::eachEquationLacksOne() const {
    return (sum_.a1 == 0 && sum_.b2 == 0) || (sum_.a2 == 0 && sum_.b1 == 0);
}

void Guide2::fromOtherEquation() {
    if (!eachEquationLacksOne() || !label("StaticText7").Visible()) return;
    label("AdviceText").SetText(QStringLiteral("Right! We calculate the second answer from the other equation."));
    platform::StaticText& heading = label("StaticText7");
    heading.SetText(QStringLiteral("From ") + heading.Text().right(8));
    for (const char* name : {"StaticText5", "StaticText6", "StaticText8", "StaticText9"})
        label(name).SetVisible(false);
}
