// Steps 4 to 7 of the elimination guide: the pupil chooses the equation into
// which the unknown found first is put; the guide lays out the substitution
// and works out every later value; then the moved term, the right-hand side
// and the second unknown are keyed in (the steps both guides share).
#include "guide/Guide1.h"

#include "guide/GuideFields.h"
#include "guide/HandBack.h"
#include "guide/SharedSteps.h"
#include "presentation/TextColours.h"
#include "rules/SubstitutionRules.h"

using guide::Number;

bool Guide1::EditField3_KeyDown(const QString& key) {
    // Its step hides the field once its entry is right, so Return always pushes.
    return guide::entryKeyDown(*this, field("EditField3"), key, "PushButton6", true);
}
bool Guide1::EditField4_KeyDown(const QString& key) {
    return guide::entryKeyDown(*this, field("EditField4"), key, "PushButton7");
}
bool Guide1::EditField5_KeyDown(const QString& key) {
    return guide::entryKeyDown(*this, field("EditField5"), key, "PushButton8");
}
void Guide1::EditField3_TextChange() { guide::entryTextChange(field("EditField3")); }
void Guide1::EditField4_TextChange() { guide::entryTextChange(field("EditField4")); }
void Guide1::EditField5_TextChange() { guide::entryTextChange(field("EditField5")); }

void Guide1::PopupMenu1_Change() {
    if (guide::isFinished(*this)) return;
    // The coefficients as shown, without a 1; the sum's own texts stay as they are.
    const QString Bbs1 = guide::spacedSecond(sum_.Bs1);
    const QString Bbs2 = guide::spacedSecond(sum_.Bs2);
    QString As1 = sum_.As1, As2 = sum_.As2;
    guide::dropOne(As1);
    guide::dropOne(As2);
    const bool secondKnown = secondFoundFirst();
    const int chosen = popup("PopupMenu1").ListIndex();

    if (chosen == 1 || chosen == 2) {
        const guide::Sum& sum = sum_;
        const bool first = chosen == 1;
        const QString opening = first ? QStringLiteral("Eq (1),    ") : QStringLiteral("Eq (2),    ");
        const QString& F = first ? As1 : As2;
        const QString& S = first ? Bbs1 : Bbs2;
        const Number& a = first ? sum.a1 : sum.a2;
        const Number& b = first ? sum.b1 : sum.b2;
        const Number& C = first ? sum.c1 : sum.c2;
        const Number& P = secondKnown ? b : a;
        const Number& R = secondKnown ? a : b;
        const QString& other = secondKnown ? sum.v1 : sum.v2;
        const QString constant = guide::plainText(C);

        const guide::KnownTerm term = guide::knownTerm(P, work_.LongAns, secondKnown);
        work_.BbsA = term.BbsA;
        work_.EField3 = term.EField3;
        work_.EField4 = C + work_.EField3;
        work_.EField5 = work_.EField4 / R;
        const guide::SubstitutionRows rows =
            guide::substitutionRows(F, S, work_.LongAns1, work_.BbsA, sum.v1, sum.v2, secondKnown);

        label("StaticText8").SetVisible(true);
        label("StaticText8").SetText(opening + rows.withValue);
        label("StaticText5").SetText(constant);
        label("StaticText9").SetText(constant);
        label("StaticText6").SetText(rows.withProduct);
        // The term of the unknown still to find, alone on the left.
        const QString& unknownTerm = rows.unknownTerm;
        label("StaticText10").SetText(unknownTerm);
        label("StaticText11").SetText(unknownTerm);
        label("StaticText14").SetText(other + QStringLiteral(" ="));
        label("StaticText15").SetText(constant);

        const bool givesAnswer = unknownTerm == other + QStringLiteral(" =");
        work_.LongSecondAns1 = guide::rightHandSideText(work_.EField4, givesAnswer);
        work_.SecondAns2 = exact::expectedAnswer(work_.EField5);
    } else {
        label("StaticText8").SetVisible(false);
        label("StaticText5").SetText(QString());
        label("StaticText6").SetText(QString());
        label("StaticText9").SetText(QString());
    }

    if (popup("PopupMenu1").Text() == u"Select") {
        button("PushButton5").SetVisible(false);
        label("AdviceText").SetText(QStringLiteral("Please select the equation for working out the next answer."));
    } else {
        button("PushButton5").SetVisible(true);
        label("AdviceText").SetText(QStringLiteral("If you have decided to use this equation, click OK."));
    }
}

void Guide1::PushButton5_Action() {
    if (guide::isFinished(*this)) return;
    platform::StaticText& advice = label("AdviceText");
    advice.SetTextColor(textcolours::guide::kAdvice);
    const bool bare = guide::isBare(label("StaticText10").Text(), sum_.v1, sum_.v2);
    if (work_.EField3 != 0) {
        // The choice of equation is final once the term is to be moved.
        popup("PopupMenu1").SetEnabled(false);
        field("EditField3").SetVisible(true);
        field("EditField3").SetFocus();
        label("StaticText10").SetVisible(true);
        button("PushButton5").SetVisible(false);
        button("PushButton6").SetVisible(true);
        label("StaticText15").SetText(guide::rightSideBeforeMove(label("StaticText15").Text()));
        label("StaticText15").SetVisible(true);
        advice.SetText(QStringLiteral("Simplify the equation. Complete the equation by filling in the missing part "
                                      "on the right."));
        return;
    }
    // Nothing to move: the value put in was 0, and the next entry is the final answer.
    advice.SetText(QStringLiteral("OK. Now key in the final answer."));
    if (!bare) label("StaticText15").SetVisible(true);
    label("StaticText11").SetVisible(true);
    label("StaticText11").SetText(label("StaticText14").Text());
    if (!bare) label("StaticText10").SetVisible(true);
    field("EditField4").SetVisible(true);
    field("EditField4").SetFocus();
    field("EditField3").SetVisible(false);
    button("PushButton5").SetVisible(false);
    button("PushButton7").SetVisible(true);
    if (!bare && !exact::isWhole(work_.EField4 * 100))
        label("DecimalText2").SetText(guide::noteText(guide::Note::TwoPlaces));
}

void Guide1::PushButton6_Action() { guide::checkMovedTerm(*this, work_, sum_); }

void Guide1::PushButton7_Action() {
    guide::checkRightHandSide(*this, work_, sum_);
    endChoiceOnceFinished();
}

void Guide1::PushButton8_Action() {
    guide::checkSecondUnknown(*this, work_,
                              QStringLiteral("Good! That's the correct answer. Click 'Done' to proceed."));
    endChoiceOnceFinished();
}

// After a skipped move the choice of equation stays open, and a new choice
// shows step 4's OK again. Once the final answer is in, neither may change
// anything: step 4's OK would open the final answer's row again under
// "Done", and "Done" would then find the guide unfinished and hand nothing
// back. So the choice is locked and its OK goes, also from Return (which
// pushes the first default button on view), and both handlers leave a
// finished guide alone.
void Guide1::endChoiceOnceFinished() {
    if (!guide::isFinished(*this)) return;
    popup("PopupMenu1").SetEnabled(false);
    button("PushButton5").SetVisible(false);
}
