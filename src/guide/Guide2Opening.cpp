// The opening of the substitution guide: it works out the whole guided
// solution of the sum it was opened on, writes the row of the first unknown
// and prepares the rows of the substitution, which stay hidden until the
// first unknown is right. Opening it counts the sum as guided.
#include "guide/Guide2.h"

#include "rules/SubstitutionRules.h"
#include "state/Module1.h"

void Guide2::Event_Open() {
    label("Equ1").SetText(sum_.eq1 + QStringLiteral(" .......... (1)"));
    label("Equ2").SetText(sum_.eq2 + QStringLiteral(" .......... (2)"));

    const guide::substitution::Opening o = guide::substitution::open(sum_);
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
