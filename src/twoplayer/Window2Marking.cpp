// A player's OK: checking and marking the player's sum, then the player's
// scoreboard, percentage and message, and the hand-over of the keyboard to
// the other player.
#include "twoplayer/Window2.h"

#include "base/numbers.h"
#include "base/seams.h"
#include "presentation/TextColours.h"
#include "presentation/TypedAnswers.h"
#include "rules/Scores.h"
#include "rules/VerdictMessages.h"
#include "state/Module1.h"
#include "twoplayer/Window2Panels.h"

using namespace twoplayer;

void Window2::OKButton1_Action() { markFor(1); }
void Window2::OKButton2_Action() { markFor(2); }

void Window2::markFor(int player) {
    const Panel& p = panel(player);
    const Panel& other = panel(otherPlayer(player));
    // The player's own sum: the other player may have been served a later
    // one since, so Module1::N is not this sum's number.
    const int i = sumNumbers(player)[served(player)];

    const auto verdict = marking::takeTyped(field(p.answerX), field(p.answerY), label(p.message), i);
    if (!verdict) {
        Refresh();
        return;
    }
    const bool right1 = verdict->right1;
    const bool right2 = verdict->right2;

    button(p.okButton).SetVisible(false);
    field(p.answerX).SetEnabled(false);
    field(p.answerY).SetEnabled(false);
    if (!button(other.okButton).Visible()) button("PrintButton").SetVisible(true);
    if (Module1::flag2 == 1) {
        // No sum may be added to a printed report.
        button("ContinueButton1").SetVisible(false);
        button("ContinueButton2").SetVisible(false);
    } else {
        button(p.continueButton).SetVisible(true);
    }

    Module1::r1[i] = right1 ? Module1::Tik : Module1::Cros;
    Module1::r2[i] = right2 ? Module1::Tik : Module1::Cros;
    if (right1 && right2) {
        Module1::RorW = QStringLiteral("correct");
        sumsRightOf(player) += 1;
        pointsOf(player) += 2;
    } else if (right1 || right2) {
        Module1::RorW = QStringLiteral("only partly correct");
        sumsRightOf(player) += 0.5;
        pointsOf(player) += 1;
    } else {
        Module1::RorW = QStringLiteral("wrong");
    }

    showScoreAndMessage(player);
}

void Window2::showScoreAndMessage(int player) {
    const Panel& p = panel(player);
    const Panel& other = panel(otherPlayer(player));
    const int i = sumNumbers(player)[served(player)];

    int& board = scoreboardOf(player);
    board = pointsOf(player) * 5;
    double& percent = percentageOf(player);
    percent = scores::percentage(board, served(player));
    label(p.scoreboard).SetTextColor(percent >= 50 ? QColor(0, 0, 255) : QColor(255, 0, 0));

    Module1::R = int(platform::Rnd() * 6 + 1);
    Module1::RW = verdicts::message(Module1::RorW, Module1::R, i);

    label(p.scoreboard).SetText(platform::Str(board));
    label(p.message).SetTextColor(textcolours::message::kVerdict);
    label(p.message).SetText(Module1::RW);

    // The player's fields are disabled by now and may not have reported
    // losing the focus, so the label is put to rest here.
    setLook(player, false);
    if (field(other.answerX).Enabled()) field(other.answerX).SetFocus();
    if (!button(other.okButton).Visible()) button("QuitButton").SetVisible(true);
}
