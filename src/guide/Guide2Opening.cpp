// The opening of the substitution guide: it works out the whole guided
// solution of the sum it was opened on, writes the row of the first unknown
// and prepares the rows of the substitution, which stay hidden until the
// first unknown is right. Opening it counts the sum as guided.
#include "guide/Guide2.h"

#include "guide/SubstitutionRules.h"

void Guide2::Event_Open() {
    label("Equ1").SetText(Module1::Eq1[sum_] + QStringLiteral(" .......... (1)"));
    label("Equ2").SetText(Module1::Eq2[sum_] + QStringLiteral(" .......... (2)"));

    // The guide shows the coefficient texts without a 1 but leaves the sum's
    // own texts alone, so that opening it again on the same sum shows the
    // same rows: rewritten once, a coefficient 1 would no longer be known as
    // such, and no "(Answer)" would stand beside the constant.
    using guide::substitution::CoefficientTexts;
    const guide::substitution::Opening o = guide::substitution::open(
        guide::sumAt(sum_), CoefficientTexts{Module1::As1, Module1::Bs1, Module1::As2, Module1::Bs2});
    work_ = o.work;
    if (o.oneDropped) label("Ans0Text").SetVisible(true);

    label("StaticText2").SetText(o.from);
    label("StaticText4").SetText(o.term);
    label("EqcText").SetText(o.constant);
    label("Ans1StaticText").SetText(o.letter + QStringLiteral(" ="));
    label("Ans1StaticText2").SetText(o.letter + QStringLiteral(" \u2248"));
    label("AdviceText").SetText(o.advice);

    label("StaticText7").SetText(o.put);
    label("StaticText8").SetText(o.rows.withValue);
    label("StaticText5").SetText(o.otherConstant);
    label("StaticText9").SetText(o.otherConstant);
    label("StaticText6").SetText(o.rows.withProduct);
    label("StaticText10").SetText(o.rows.unknownTerm);
    label("StaticText11").SetText(o.rows.unknownTerm);
    label("StaticText14").SetText(o.otherLetter);
    label("StaticText15").SetText(o.rightSide);

    if (o.entryNeeded) {
        label("Ans1StaticText").SetVisible(true);
        field("Ans1EditField").SetVisible(true);
        label("Ans0Text").SetVisible(false);
        label("DecimalText").SetText(guide::noteText(o.note));
    }
    button("PushButton2").SetVisible(true);
    Module1::GuideUse = 1;
}
