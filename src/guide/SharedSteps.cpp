/*
 * Carries out the steps both guides share by showing, hiding and locking named controls of the
 * guide window, with verdicts and texts from the step rules. Each check first sets AdviceText back
 * to the advice colour, gets a verdict on the entry's text, then either refuses the entry or opens
 * the next row and hides the button just used. A right moved term opens the right-hand-side row; a
 * right-hand side either ends the guide as the final answer or opens the second-unknown row, whose
 * right answer ends it. Ending captions PushButton1 "Done" and takes focus from the controls.
 */
#include "guide/SharedSteps.h"

#include "platform/Window.h"
#include "presentation/TextColours.h"
#include "rules/EntryRules.h"

namespace guide {

namespace {

// Note::Unchanged leaves DecimalText2 as it stands, so a step with no new note keeps the one
// already shown.
void writeNote(platform::Window& guide, Note note) {
    if (note != Note::Unchanged) guide.label("DecimalText2").SetText(noteText(note));
}

}  // namespace

void refuse(platform::Window& guide, platform::TextField& entry, const QString& message) {
    platform::StaticText& advice = guide.label("AdviceText");
    advice.SetTextColor(textcolours::guide::kError);
    advice.SetText(message);
    entry.SetFocus();
}

void askForTwoPlaces(platform::Window& guide, platform::TextField& entry, const char* button,
                     const char* retryButton) {
    guide.label("Ans1StaticText2").SetVisible(true);
    guide.field("Ans1EditField2").SetVisible(true);
    guide.field("Ans1EditField2").SetFocus();
    guide.button(QString::fromLatin1(retryButton)).SetVisible(true);
    // The first answer's field is locked so its four-place answer stays as given while the
    // two-place row is open.
    entry.SetReadOnly(true);
    guide.label("AdviceText").SetText(QStringLiteral("Good! Please give the answer correct to two decimal places."));
    // This note goes into DecimalText, a label apart from the DecimalText2 that writeNote fills.
    guide.label("DecimalText").SetText(noteText(Note::TwoPlaces));
    guide.button(QString::fromLatin1(button)).SetVisible(false);
}

bool checkTwoPlaceAnswer(platform::Window& guide, platform::TextField& entry, const QString& working,
                         const QString& exact, const QString& wrong) {
    guide.label("AdviceText").SetTextColor(textcolours::guide::kAdvice);
    // Only Right returns true; every other verdict keeps the entry for a retry, with its own
    // message.
    switch (judgeTwoPlaceAnswer(entry.Text(), working, exact)) {
    case TwoPlaceAnswer::NoAnswer: refuse(guide, entry, noAnswerMessage()); return false;
    case TwoPlaceAnswer::TooManyDecimals: refuse(guide, entry, tooManyDecimalsMessage()); return false;
    case TwoPlaceAnswer::Wrong: refuse(guide, entry, wrong); return false;
    case TwoPlaceAnswer::Right: break;
    }
    return true;
}

void checkMovedTerm(platform::Window& guide, const WorkingValues& work, const Sum& sum) {
    platform::TextField& entry = guide.field("EditField3");
    guide.label("AdviceText").SetTextColor(textcolours::guide::kAdvice);
    // The expected term depends on the typed text as well as on BbsA and EField3.
    const QString expected = expectedMovedTerm(work.BbsA, work.EField3, entry.Text());
    if (isNoAnswer(entry.Text())) return refuse(guide, entry, noAnswerMessage());
    if (!isMovedTerm(entry.Text(), expected))
        return refuse(guide, entry,
                      QStringLiteral("Sorry, wrong answer. Please check and be sure to include the correct sign."));

    guide.label("AdviceText").SetText(
        QStringLiteral("Good. Next calculate the value of the right-hand side of the equation."));
    platform::StaticText& rightSide = guide.label("StaticText15");
    // StaticText15 gets the moved term as shownMovedTerm gives it, so the right-hand side reads
    // complete before EditField4 asks for its value.
    rightSide.SetText(rightSideAfterMove(rightSide.Text(), shownMovedTerm(expected)));
    guide.label("StaticText11").SetVisible(true);
    guide.field("EditField4").SetVisible(true);
    guide.field("EditField4").SetFocus();
    // The field is hidden rather than locked, which is why its key filter pushes on Return even
    // when read-only.
    entry.SetVisible(false);
    guide.button("PushButton6").SetVisible(false);
    guide.button("PushButton7").SetVisible(true);
    // The bare test reads the label just shown against the two letters and chooses the decimals
    // note.
    const bool bare = isBare(guide.label("StaticText11").Text(), sum.v1, sum.v2);
    writeNote(guide, movedTermNote(bare, work.LongSecondAns1));
}

void checkRightHandSide(platform::Window& guide, const WorkingValues& work, const Sum& sum,
                        const RightHandSideRules& rules) {
    platform::TextField& entry = guide.field("EditField4");
    guide.label("AdviceText").SetTextColor(textcolours::guide::kAdvice);
    const QString &v1 = sum.v1, &v2 = sum.v2;
    const QString label = guide.label("StaticText11").Text();
    // The bare test decides whether the value is judged as the final answer or as a right-hand
    // side; rules lets a guide change that judgement.
    const RightHandSide verdict = judgeRightHandSide(entry.Text(), isBare(label, v1, v2), work, rules);
    switch (verdict) {
    // Hiding PushButton7 with StaticText12 shown is the first of the two states isFinished looks
    // for.
    case RightHandSide::FinalAnswer:
        guide.label("AdviceText").SetText(messageOf(verdict));
        guide.button("PushButton7").SetVisible(false);
        guide.label("StaticText12").SetVisible(true);
        entry.SetReadOnly(true);
        guide.button("PushButton1").SetCaption(QStringLiteral("Done"));
        guide.takeFocusFromControls();
        return;
    case RightHandSide::Right:
        guide.label("AdviceText").SetText(messageOf(verdict));
        guide.button("PushButton7").SetVisible(false);
        guide.label("StaticText14").SetVisible(true);
        entry.SetReadOnly(true);
        guide.field("EditField5").SetVisible(true);
        guide.field("EditField5").SetFocus();
        guide.button("PushButton8").SetVisible(true);
        // The note follows LongSecondAns1 and the divisor read from the label.
        writeNote(guide, rightHandSideNote(work.LongSecondAns1, divisorOf(label, v1, v2)));
        return;
    default:
        return refuse(guide, entry, messageOf(verdict));
    }
}

void checkSecondUnknown(platform::Window& guide, const WorkingValues& work, const QString& praise) {
    platform::TextField& entry = guide.field("EditField5");
    // The working's two-place answer and the exact one are both accepted.
    if (!checkTwoPlaceAnswer(
            guide, entry, work.SecondAns2, work.SecondExact,
            QStringLiteral("Oh no! You've got it wrong. Please check. Hint: Divide each side by a number.")))
        return;
    guide.label("AdviceText").SetText(praise);
    guide.label("StaticText13").SetVisible(true);
    // StaticText13 shown with PushButton8 hidden is the second state isFinished looks for.
    guide.button("PushButton8").SetVisible(false);
    guide.button("PushButton1").SetCaption(QStringLiteral("Done"));
    entry.SetReadOnly(true);
    guide.takeFocusFromControls();
}

}  // namespace guide
