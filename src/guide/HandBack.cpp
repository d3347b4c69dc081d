#include "guide/HandBack.h"

#include "platform/Window.h"
#include "practice/Window1.h"
#include "state/Exact.h"
#include "state/Module1.h"

namespace guide {

bool stillCurrent(int sum) { return sum == Module1::N; }

bool awaitsAnswers(int sum) {
    const Window1* practice = Window1::existing();
    return stillCurrent(sum) && practice && practice->button("OKButton").Visible();
}

bool isFinished(const platform::Window& guide) {
    const auto shown = [&guide](const char* name) { return guide.find(QString::fromLatin1(name))->Visible(); };
    return (shown("StaticText12") && !shown("PushButton7")) || (shown("StaticText13") && !shown("PushButton8"));
}

QString expectedAnswerText(const QString& guideText) {
    const exact::Number value = exact::fromText(guideText);
    const QString text = exact::isWhole(value) ? guideText : exact::twoDecimalPlaces(value);
    return text == QStringLiteral("0") + Module1::DecPt + QStringLiteral("00") ? QStringLiteral("0") : text;
}

bool handBack(int sum, const GuidedAnswers& answers, bool done) {
    if (!awaitsAnswers(sum)) return false;
    if (done) {
        Module1::Ans1s[sum] = answers.expected1;
        Module1::Ans2s[sum] = answers.expected2;
    }
    Window1& practice = Window1::instance();
    practice.field("Answer1").SetText(answers.typed1);
    practice.field("Answer2").SetText(answers.typed2);
    practice.button("OKButton").Push();
    return true;
}

bool handBackFinished(const platform::Window& guide, const WorkingValues& work, int sum, const QString& firstTyped) {
    const QString firstAnswer = expectedAnswerText(work.FirstAns1);
    const QString secondAnswer = expectedAnswerText(work.SecondAns2);
    const QString lastRow = guide.field(QStringLiteral("EditField5")).Text();
    const QString secondTyped = lastRow.isEmpty() ? guide.field(QStringLiteral("EditField4")).Text() : lastRow;
    const bool firstIsV1 =
        guide.label(QStringLiteral("Ans1StaticText")).Text() == Module1::V1[sum] + QStringLiteral(" =");
    const GuidedAnswers answers = firstIsV1 ? GuidedAnswers{firstAnswer, secondAnswer, firstTyped, secondTyped}
                                            : GuidedAnswers{secondAnswer, firstAnswer, secondTyped, firstTyped};
    return handBack(sum, answers, guide.button(QStringLiteral("PushButton1")).Caption() == u"Done");
}

}  // namespace guide
