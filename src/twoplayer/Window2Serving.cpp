// Serving sums: each player's Continue asks for the player's next sum, held
// to the one limit of sums that both players share.
#include "twoplayer/Window2.h"

#include "platform/desktopseams.h"
#include "base/numbers.h"
#include "presentation/TextColours.h"
#include "rules/AnswerRules.h"
#include "state/Module1.h"
#include "twoplayer/Window2Panels.h"

using namespace twoplayer;

void Window2::ContinueButton1_Action() { continueFor(1); }
void Window2::ContinueButton2_Action() { continueFor(2); }

void Window2::continueFor(int player) {
    const Panel& p = panel(player);
    // GetSums reads the player from Que rather than from an argument, so Que must be set first.
    // The pushed ContinueButton2 below sets it to 2 before this call ends.
    Module1::Que = player;
    int& count = served(player);
    ++count;
    // N counts the sums of both players together, so the limit, 200 once Start is clicked, is
    // shared. At the limit, the count just raised is lowered again, e.g. from 8 back to 7, so the
    // player's tally is unchanged.
    if (Module1::N == Module1::MaxNo) {
        platform::Beep();
        --count;
        label(p.message).SetText(QString::fromUtf8(p.limitMessage));
        button(p.continueButton).SetVisible(false);
        return;
    }

    // The player's own count, not the shared sum number.
    label(p.equationNumber).SetText(platform::Str(count));
    button("PrintButton").SetVisible(false);
    button(p.continueButton).SetVisible(false);
    button("QuitButton").SetVisible(false);
    for (const char* name : {p.answerX, p.answerY}) {
        field(name).SetReadOnly(false);
        field(name).SetText(QString());
    }
    // GetSums files the new sum number under the already raised count, which is where markFor
    // later reads it back, so the increment must come before this call.
    GetSums();

    // At the start of play Player 2 has no sum yet: Player 1's first sum
    // takes the lower number and Player 2's follows at once.
    if (player == 1 && Sn2 == 0) button("ContinueButton2").Push();

    button(p.okButton).SetVisible(true);
    for (const char* name : {p.answerX, p.answerY}) {
        field(name).SetEnabled(true);
        field(name).SetVisible(true);
    }
    field(p.answerX).SetFocus();
    for (const char* name : {p.solveLabel, p.questionLabel, p.answerHeading, p.xLabel, p.yLabel})
        label(name).SetVisible(true);
    Module1::HelpUse = 0;
}

// Raises the shared N and fills slot N of the Module1 arrays. A Level other than 1 or 2 runs
// neither generator, leaving that slot's equations and answers as they were.
void Window2::GetSums() {
    Module1::N = Module1::N + 1;
    const int n = Module1::N;
    Module1::QN[n] = n;
    Module1::V1[n] = QStringLiteral("x");
    Module1::V2[n] = QStringLiteral("y");
    if (Module1::Level == 1) {
        Module1::NQ = 10;
        Module1::AverageSums();
    } else if (Module1::Level == 2) {
        Module1::NQ = 8;
        Module1::ChallengingSums();
    }

    const int player = Module1::Que;
    const Panel& p = panel(player);
    sumNumbers(player)[served(player)] = n;
    Module1::Eq1[n] = answers::withEnDashes(Module1::Eq1[n]);
    Module1::Eq2[n] = answers::withEnDashes(Module1::Eq2[n]);
    label(p.equation1).SetText(Module1::Eq1[n]);
    label(p.equation2).SetText(Module1::Eq2[n]);
    // The equations are rewritten with en dashes before they are shown, and the expected answers
    // are kept as text beside the numeric ones.
    Module1::Ans1s[n] = answers::expectedText(Module1::Ans1[n]);
    Module1::Ans2s[n] = answers::expectedText(Module1::Ans2[n]);

    for (const char* name : {p.answerX, p.answerY}) field(name).SetVisible(true);
    for (const char* name : {p.answerX, p.answerY}) field(name).SetEnabled(true);
    button(p.okButton).SetVisible(true);
    for (const char* name : {p.xLabel, p.answerHeading, p.yLabel}) label(name).SetVisible(true);
    label(p.message).SetTextColor(textcolours::message::kPrompt);
    label(p.message).SetText(QStringLiteral("Type in your answers."));
    field(p.answerX).SetFocus();
}
