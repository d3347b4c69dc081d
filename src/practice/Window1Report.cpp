// The printed report of the practice window: a header with the pupil's data,
// one row per sum done since the program started (the two equations, the
// expected answers, the pupil's answers and a tick or cross for each), and an
// end block with the legend of the marks, the results and the times. The
// headers, rows and page breaks are drawn as in every report (ReportPrinting.h).
#include "practice/Window1.h"

#include "base/numbers.h"
#include "platform/printing.h"
#include "presentation/ReportPrinting.h"
#include "state/Module1.h"

namespace {

// The average time per sum, to one decimal, split into whole minutes and the
// seconds over them.
void averageTime() {
    const double average =
        Module1::N > 0 ? platform::Round(Module1::TotalSec / Module1::N * 10) / 10 : 0.0;
    Module1::AveMin = int(average / 60);
    // 186.3 - 180 is not 6.3 in binary and would print as 6.30000000000001;
    // rounding the difference again keeps the one decimal.
    Module1::AveSec = platform::Round((average - 60 * Module1::AveMin) * 10) / 10;
}

// The total time as h:m:s, each without leading zeros, followed by ". ".
QString totalTime(double totalSec) {
    const int h = int(totalSec / 60 / 60);
    const int r = int(totalSec - 3600 * h);
    const int m = r / 60;
    const int s = r - 60 * m;
    return QStringLiteral("%1:%2:%3. ").arg(h).arg(m).arg(s);
}

// Whether a row of the report carries "G" or "H" below its number.
bool anyRowMarkedGOrH() {
    for (int i = 1; i <= Module1::N; ++i)
        if (!Module1::Indicator[i].isEmpty()) return true;
    return false;
}

// Every sum done since the program started, each under its own sum number,
// then the end block.
void drawReport(platform::PageGraphics& g, const Window1& window, const QString& totalTime) {
    report::Pages pages(g);
    const int W = pages.width();
    pages.setHeader(QStringLiteral("Name: ") + window.field(QStringLiteral("NameField")).Text(),
                    QStringLiteral("Tandrel   Type: ") + Module1::L + QStringLiteral("    Date: ") +
                        window.field(QStringLiteral("DateField")).Text());
    pages.measureAnswerColumn();
    pages.firstHeader(window.field(QStringLiteral("ClassField")).Text());
    pages.rows(Module1::QN[Module1::N], [](int k) { return k; }, [](int k) { return Module1::QN[k]; });

    // The legend of the marks, the results and the times, below the last row
    // or at the top of a page of their own.
    const report::EndBlock block = pages.placeEndBlock();
    pages.legend(block.note, 0);
    g.SetBold(true);
    g.DrawString(QStringLiteral("RESULT: Sums done: ") + QString::number(Module1::N) +
                     QStringLiteral("; Sums correct: ") + platform::Str(Module1::SumsCorrect) +
                     QStringLiteral("; Score: ") + platform::Str(Module1::score1) + QStringLiteral("/100 Marks."),
                 32, block.first, W - 52);
    QString average = platform::Str(Module1::AveSec) + QStringLiteral(" s.");
    if (Module1::AveMin != 0) average = QString::number(Module1::AveMin) + QStringLiteral(" min. ") + average;
    g.DrawString(QStringLiteral("Total time: ") + totalTime + QStringLiteral("Average time per sum: ") + average, 32,
                 block.second, W - 52);
    g.SetBold(false);

    // The note explains the letters, so it stands wherever a row carries
    // one: an all-wrong sum keeps its "H", though its help cost nothing.
    if (anyRowMarkedGOrH()) {
        g.SetItalic(true);
        g.SetTextSize(10);
        g.DrawString(QStringLiteral("(Below the number of a sum, G = Guide used; H = Help used successfully.)"), 32,
                     block.third, W - 52);
        g.SetItalic(false);
        g.SetTextSize(12);
    }
}

}  // namespace

void Window1::PrintButton_Action() {
    platform::PushButton& printButton = button(QStringLiteral("PrintButton"));
    platform::PushButton& continueButton = button(QStringLiteral("ContinueButton"));
    platform::PushButton& quitButton = button(QStringLiteral("QuitButton"));

    Module1::Count = 0;
    continueButton.SetVisible(false);
    quitButton.SetVisible(false);
    printButton.SetEnabled(false);

    averageTime();
    const QString T = totalTime(Module1::TotalSec);

    const bool printed = report::print(field(QStringLiteral("NameField")).Text(),
                                       [&](platform::PageGraphics& g) { drawReport(g, *this, T); });

    if (printed) {
        Module1::flag2 = 1;
        printButton.SetEnabled(false);
        continueButton.SetVisible(false);
        quitButton.SetVisible(true);
    } else {
        // Cancelled, or a job that failed: nothing counts as printed.
        printButton.SetEnabled(true);
        continueButton.SetVisible(Module1::N != Module1::MaxNo && Module1::flag2 != 1 && !sumInProgress());
        quitButton.SetVisible(true);
    }
    label(QStringLiteral("RorWStaticText"))
        .SetText(QStringLiteral("Your Score: ") + platform::Str(Module1::score1) + QStringLiteral("/100 Marks."));
}
