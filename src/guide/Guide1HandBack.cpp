// "Exit Guide" / "Done": a finished guide hands its answers back to the
// practice window, which marks the sum with guide credit; the guide closes
// in every case.
#include "guide/Guide1.h"

#include "guide/HandBack.h"

void Guide1::PushButton1_Action() {
    if (guide::isFinished(*this)) {
        const QString firstAnswer = guide::expectedAnswerText(work_.FirstAns1);
        const QString secondAnswer = guide::expectedAnswerText(work_.SecondAns2);
        // The pupil's accepted entries: the two-decimal retry when it was
        // asked for, and the last row unless the right-hand side was already
        // the final answer.
        const auto entry = [this](const char* preferred, const char* otherwise) {
            const QString text = field(preferred).Text();
            return text.isEmpty() ? field(otherwise).Text() : text;
        };
        const QString firstTyped = entry("Ans1EditField2", "Ans1EditField");
        const QString secondTyped = entry("EditField5", "EditField4");
        const bool firstIsV1 = label("Ans1StaticText").Text() == Module1::V1[sum_] + QStringLiteral(" =");
        const guide::GuidedAnswers answers =
            firstIsV1 ? guide::GuidedAnswers{firstAnswer, secondAnswer, firstTyped, secondTyped}
                      : guide::GuidedAnswers{secondAnswer, firstAnswer, secondTyped, firstTyped};
        guide::handBack(sum_, answers, button("PushButton1").Caption() == u"Done");
    }
    Close();
}
