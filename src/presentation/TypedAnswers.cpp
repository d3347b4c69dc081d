/*
 * Reads both answer fields into Module1::Y1 and Y2, refuses an incomplete pair with a pink
 * message, and otherwise normalises, records and judges each answer with the answers rules.
 */
#include "presentation/TypedAnswers.h"

#include "platform/StaticText.h"
#include "platform/TextField.h"
#include "presentation/TextColours.h"
#include "rules/AnswerRules.h"
#include "state/Module1.h"

namespace marking {

std::optional<Verdict> takeTyped(platform::TextField& x, platform::TextField& y, platform::StaticText& message, int sum) {
    Module1::Y1 = x.Text();
    Module1::Y2 = y.Text();
    if (Module1::Y1.isEmpty() || Module1::Y2.isEmpty()) {
        // Focus goes to y first and then to x, so with both empty x ends up focused.
        if (Module1::Y2.isEmpty()) y.SetFocus();
        if (Module1::Y1.isEmpty()) x.SetFocus();
        message.SetTextColor(textcolours::message::kWarning);
        message.SetText(QStringLiteral("Please key in both answers."));
        return std::nullopt;
    }
    Module1::Y1 = answers::normalised(Module1::Y1);
    Module1::Y2 = answers::normalised(Module1::Y2);
    Module1::Y1a[sum] = Module1::Y1;
    Module1::Y2a[sum] = Module1::Y2;
    return Verdict{answers::isRight(Module1::Y1, Module1::Ans1s[sum]), answers::isRight(Module1::Y2, Module1::Ans2s[sum])};
}

}  // namespace marking
