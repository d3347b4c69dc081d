// The printed two-player report and the Print button's hover texts.
//
// Player 1's pages come first, then Player 2's from a new page. Each player's
// pages carry the player's own sums, numbered 1, 2, 3 ... whatever their sum
// numbers, and end with both players' results, that player's line first, and
// the one winner's line. Headers, rows and page breaks are drawn as in the
// practice report (presentation/ReportPrinting.h).
#include "twoplayer/Window2.h"

#include "base/numbers.h"
#include "presentation/ReportPrinting.h"
#include "state/Module1.h"
#include "twoplayer/Window2Panels.h"

using namespace twoplayer;

namespace {

// The points alone decide; equal points are a draw, whatever the sums right
// or the percentages.
QString winnerLine(const Window2& w) {
    if (w.points(1) < w.points(2)) return QStringLiteral("Winner: ") + w.playerName(2);
    if (w.points(2) < w.points(1)) return QStringLiteral("Winner: ") + w.playerName(1);
    return QStringLiteral("Winner: Draw (No Winner)");
}

QString resultLine(const Window2& w, int player) {
    return w.playerName(player) + QStringLiteral(". RESULT: Sums done: ") + platform::Str(w.sumsServed(player)) +
           QStringLiteral("; Sums correct: ") + platform::Str(w.sumsRight(player)) + QStringLiteral("; Score: ") +
           platform::Str(w.scoreboard(player)) + QStringLiteral(" (") + platform::Str(w.percentage(player)) +
           QStringLiteral("/100 Marks).");
}

QString scoreLine(const Window2& w, int player) {
    return QStringLiteral("Your Score: ") + platform::Str(w.percentage(player)) + QStringLiteral("/100 Marks.");
}

void drawReport(platform::PageGraphics& g, const Window2& w, const QString& winner) {
    report::Pages pages(g);
    const int W = pages.width();
    // One answer column for both players, from the widest equation of all.
    pages.measureAnswerColumn();

    for (const int player : {1, 2}) {
        pages.setHeader(QStringLiteral("Name: ") + w.playerName(player),
                        QStringLiteral("Tandrel   Type: ") + Module1::L + QStringLiteral("    Date: ") + Module1::DateS);
        if (player == 2) {
            Module1::Count = 0;
            g.NextPage();
        }
        pages.firstHeader(w.playerClass(player));
        pages.rows(w.sumsServed(player), [&w, player](int k) { return w.sumNumber(player, k); },
                   [](int k) { return k; });

        const report::EndBlock block = pages.placeEndBlock();
        // Under the rows the cross alone is given a wrap width; being one
        // character, it is one line either way.
        pages.legend(block.note, block.ownPage ? 0 : W - 20);
        g.SetBold(true);
        g.DrawString(resultLine(w, player), 32, block.first, W - 52);
        g.DrawString(resultLine(w, otherPlayer(player)), 32, block.second, W - 52);
        g.DrawString(winner, 32, block.third, W - 52);
        g.SetBold(false);
    }
}

}  // namespace

void Window2::PrintButton_Action() {
    platform::PushButton& printButton = button("PrintButton");
    const QString winner = winnerLine(*this);
    Module1::Count = 0;
    button("ContinueButton1").SetVisible(false);
    button("ContinueButton2").SetVisible(false);
    button("QuitButton").SetVisible(false);
    printButton.SetEnabled(false);

    const bool printed = report::print(playerName(1) + QStringLiteral(" and ") + playerName(2),
                                       [&](platform::PageGraphics& g) { drawReport(g, *this, winner); });

    if (printed) {
        printButton.SetEnabled(false);
        button("ContinueButton1").SetVisible(false);
        button("ContinueButton2").SetVisible(false);
        button("QuitButton").SetVisible(true);
        Module1::flag2 = 1;
    } else {
        // Cancelled, or a job that failed: nothing counts as printed. No sum
        // may be added once the limit is reached or a report was printed.
        printButton.SetEnabled(true);
        const bool moreSums = Module1::N != Module1::MaxNo && Module1::flag2 != 1;
        button("ContinueButton1").SetVisible(moreSums);
        button("ContinueButton2").SetVisible(moreSums);
        button("QuitButton").SetVisible(true);
    }
    label("RorWStaticText1").SetText(scoreLine(*this, 1));
    label("RorWStaticText2").SetText(scoreLine(*this, 2));
}

// Once printing has left the button disabled, it sends the players to the
// File menu; leaving it brings their scores back.
void Window2::PrintButton_MouseEnter() {
    if (button("PrintButton").Enabled()) return;
    label("RorWStaticText1").SetText(QStringLiteral("Please print from the File Menu."));
    label("RorWStaticText2").SetText(QStringLiteral("Please print from the File Menu."));
}

void Window2::PrintButton_MouseExit() {
    if (button("PrintButton").Enabled()) return;
    label("RorWStaticText1").SetText(scoreLine(*this, 1));
    label("RorWStaticText2").SetText(scoreLine(*this, 2));
}
