// Checking the pupil's answers and scoring the sum: marks, points,
// percentage, awards and bombs, and the feedback message.
#include "practice/Window1.h"

#include "base/numbers.h"
#include "base/seams.h"
#include "presentation/Pictures.h"
#include "presentation/TextColours.h"
#include "presentation/TypedAnswers.h"
#include "rules/Scores.h"
#include "rules/VerdictMessages.h"
#include "state/Module1.h"

namespace {

// The step of the next award or bomb grows with the awards or bombs held.
int step(int held) {
    if (held < 2) return Module1::NQ;
    if (held <= 4) return Module1::NQ + 8;
    return Module1::NQ + 15;
}

bool isWholeMultiple(int count, int of) {
    const double quotient = double(count) / of;
    return platform::IsWhole(quotient);
}

}  // namespace

void Window1::OKButton_Action() {
    // A push while no sum awaits its answers (a stale guide, say) would mark
    // the sum twice.
    if (!button("OKButton").Visible()) return;

    const int n = Module1::N;
    const auto verdict = marking::takeTyped(field("Answer1"), field("Answer2"), label("RorWStaticText"), n);
    if (!verdict) {
        Refresh();
        return;
    }
    const bool right1 = verdict->right1;
    const bool right2 = verdict->right2;

    if (Module1::Level == 1) Module1::L = QStringLiteral("Average");
    if (Module1::Level == 2) Module1::L = QStringLiteral("Challenging");
    if (Module1::Level == 3) Module1::L = QStringLiteral("Sums by User");

    button("OKButton").SetVisible(false);  // also stops the clock
    field("Answer1").SetEnabled(false);
    field("Answer2").SetEnabled(false);
    button("PrintButton").SetVisible(true);
    button("ContinueButton").SetVisible(Module1::flag2 != 1);
    button("QuitButton").SetVisible(true);

    const bool guided = Module1::GuideUse == 1;
    const bool helped = Module1::HelpUse == 1;
    if (guided) ++Module1::GuideMarks;
    if (helped) ++Module1::Helpmarks;
    Module1::Indicator[n] = guided && helped ? QStringLiteral(" HG")
                            : helped         ? QStringLiteral(" H")
                            : guided         ? QStringLiteral(" G")
                                             : QString();

    Module1::r1[n] = right1 ? Module1::Tik : Module1::Cros;
    Module1::r2[n] = right2 ? Module1::Tik : Module1::Cros;
    if (right1 && right2) {
        Module1::RorW = QStringLiteral("correct");
        Module1::SumsCorrect += 1;
        Module1::Score += guided ? 1 : 2;
    } else if (right1 || right2) {
        Module1::RorW = QStringLiteral("only partly correct");
        Module1::SumsCorrect += 0.5;
        Module1::Score += guided ? 0.6 : 1;
    } else {
        Module1::RorW = QStringLiteral("wrong");
        if (helped) --Module1::Helpmarks;  // help costs nothing on a sum that is all wrong
    }

    if (Module1::RorW == QStringLiteral("correct")) {
        Module1::NQ1 = step(Module1::NAwards);
        if (!guided) {
            ++Module1::Score2;
        } else {
            // Two guided right sums count as one.
            Module1::Hold += 0.5;
            if (Module1::Hold >= 1.0) {
                Module1::Hold = 0;
                ++Module1::Score2;
            }
        }
        if (Module1::Score2 != 0 && isWholeMultiple(Module1::Score2, Module1::NQ1)) {
            Module1::Score2 = 0;
            Module1::NAwards = std::min(Module1::NAwards + 1, 6);
            const int held = Module1::NAwards;
            well("ImageWell1", held).SetPicture(held <= 2 ? Pictures::star() : held <= 5 ? Pictures::Medal() : Pictures::Cup());
            if (Module1::NBombs > 0) --Module1::NBombs;
        }
    } else if (Module1::RorW == QStringLiteral("wrong")) {
        Module1::NQ2 = step(Module1::NBombs);
        ++Module1::Wrong;
        if (isWholeMultiple(Module1::Wrong, Module1::NQ2)) {
            Module1::Wrong = 0;
            Module1::NBombs = std::min(Module1::NBombs + 1, 6);
            // A bomb takes the latest award back, or else fills a well of its own.
            if (Module1::NAwards > 0) {
                well("ImageWell1", Module1::NAwards).SetPicture(Pictures::bomb());
                --Module1::NAwards;
            } else {
                well("ImageWell1", Module1::NBombs).SetPicture(Pictures::bomb());
            }
        }
    }

    // Every credit times 5 is whole (10, 5 or 3 points), so the points are
    // whole; credits of 0.6 leave rounding noise in the sum, which the
    // rounding takes away before the percentage is worked out on them.
    Module1::SBoard = platform::Round(Module1::Score * 5) - Module1::Helpmarks;
    Module1::score1 = scores::percentage(static_cast<long long>(Module1::SBoard), n);
    label("ScoreText").SetTextColor(Module1::score1 >= 50 ? QColor(0, 0, 255) : QColor(255, 0, 0));

    Module1::R = 1 + int(platform::Rnd() * 6);
    Module1::RW = verdicts::message(Module1::RorW, Module1::R, n);

    Module1::TotalSec += Module1::s1;
    label("ScoreText").SetText(platform::Str(Module1::SBoard));
    label("RorWStaticText").SetTextColor(textcolours::message::kVerdict);
    label("RorWStaticText").SetText(Module1::RW);
    Module1::DateS = field("DateField").Text();
    Module1::GuideUse = 0;
    button("GuideButton").SetEnabled(false);
    Refresh();
}
