// The last steps of the substitution guide, which it shares with the
// elimination guide: the term moved to the right-hand side, the right-hand
// side (already the final answer under a coefficient of 1, or when nothing
// was moved) and the second unknown.
#include "guide/Guide2.h"

#include "guide/GuideFields.h"
#include "guide/SharedSteps.h"

bool Guide2::EditField3_KeyDown(const QString& key) {
    // Its step hides the field once its entry is right, so Return always pushes.
    return guide::entryKeyDown(*this, field("EditField3"), key, "PushButton6", true);
}
bool Guide2::EditField4_KeyDown(const QString& key) {
    return guide::entryKeyDown(*this, field("EditField4"), key, "PushButton7");
}
bool Guide2::EditField5_KeyDown(const QString& key) {
    return guide::entryKeyDown(*this, field("EditField5"), key, "PushButton8");
}
void Guide2::EditField3_TextChange() { guide::entryTextChange(field("EditField3")); }
void Guide2::EditField4_TextChange() { guide::entryTextChange(field("EditField4")); }
void Guide2::EditField5_TextChange() { guide::entryTextChange(field("EditField5")); }

void Guide2::PushButton6_Action() { guide::checkMovedTerm(*this, work_, sum_); }

void Guide2::PushButton7_Action() {
    // Where nothing was moved this row already asks for the other unknown
    // under its bare letter, so a first unknown of 0 needs no test of its
    // own. The hints on adding up and on decimals do not fit there, nor where
    // the other equation gives the answer straight away: a wrong value is
    // only told so.
    guide::RightHandSideRules rules;
    rules.finalAnswerWhenFirstIsZero = false;
    rules.plainRetry = (work_.EField3 == 0 && work_.FirstAns1 == u"0") || eachEquationLacksOne();
    guide::checkRightHandSide(*this, work_, sum_, rules);
}

void Guide2::PushButton8_Action() {
    guide::checkSecondUnknown(*this, work_, QStringLiteral("Yes! That's the correct answer. Click 'Done' to proceed."));
}
