// The printed report of the practice window: a header with the pupil's data,
// one row per sum done since the program started (the two equations, the
// expected answers, the pupil's answers and a tick or cross for each), and an
// end block with the legend of the marks, the results and the times.
//
// Positions are points from the top-left of the printable page; the y of a
// text is its baseline. A row is two lines 12 apart, rows 33 apart.
#include "practice/Window1.h"

#include "platform/numbers.h"
#include "platform/printing.h"
#include "platform/seams.h"
#include "state/Module1.h"

namespace {

const QString kTimes = QStringLiteral("Times");
const QColor kBlack(0, 0, 0);
const QColor kMarkRed(220, 0, 0);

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

class Report {
public:
    Report(platform::PageGraphics& g, const Window1& window)
        : g_(g),
          W_(g.Width()),
          H_(g.Height()),
          nameLine_(QStringLiteral("Name: ") + window.field(QStringLiteral("NameField")).Text()),
          productLine_(QStringLiteral("Tandrel   Type: ") + Module1::L + QStringLiteral("    Date: ") +
                       window.field(QStringLiteral("DateField")).Text()),
          className_(window.field(QStringLiteral("ClassField")).Text()) {}

    void print(const QString& totalTime) {
        measureAnswerColumn();
        firstHeader();
        rows();
        endBlock(totalTime);
    }

private:
    // The answers start 10 points right of the widest equation of the whole
    // report (equations are drawn from x 60).
    void measureAnswerColumn() {
        g_.SetTextFont(kTimes);
        g_.SetTextSize(10);
        g_.SetBold(false);
        g_.SetItalic(false);
        X_ = 0;
        for (int i = 1; i <= Module1::N; ++i) {
            for (const QString& equation : {Module1::Eq1[i], Module1::Eq2[i]}) {
                const double width = g_.StringWidth(equation);
                if (X_ < width) X_ = int(width);
            }
        }
        X_ += 70;
    }

    void firstHeader() {
        g_.SetTextFont(kTimes);
        g_.SetTextSize(12);
        g_.SetBold(true);
        g_.DrawString(nameLine_, 32, 36);
        const QString product =
            className_.isEmpty() ? productLine_ : productLine_ + QStringLiteral("   Class: ") + className_;
        g_.DrawString(product, 32, 50, W_ - 52);
        g_.SetBold(false);
        g_.SetItalic(true);
        g_.DrawString(QStringLiteral("Solve the simultaneous equations."), 32, 73);
        g_.SetItalic(false);
    }

    // Later pages carry only the name and the product line, never the class.
    void nextPageHeader() {
        g_.NextPage();
        g_.SetTextSize(12);
        g_.SetBold(true);
        g_.DrawString(nameLine_, 32, 36);
        g_.DrawString(productLine_, 32, 50, W_ - 52);
        g_.SetBold(false);
    }

    void rows() {
        const int last = Module1::QN[Module1::N];
        y_ = 88;
        while (Module1::Count < last) {
            // A row fits while its top is at most H - 66. Every page takes at
            // least one row, so a page too short for one still ends the report.
            for (bool first = true; Module1::Count < last && (first || H_ - y_ - 35 >= 31); first = false) {
                row();
                if (Module1::Count < last) y_ += 33;
            }
            if (Module1::Count < last) {
                nextPageHeader();
                y_ = 73;
            }
        }
    }

    void row() {
        int D = 0;
        const int c = ++Module1::Count;
        g_.SetTextSize(10);
        const QString yours1 = QStringLiteral("Your ans: ") + Module1::V1[c] + QStringLiteral(" = ") + Module1::Y1a[c] + u';';
        const QString yours2 = Module1::V2[c] + QStringLiteral(" = ") + Module1::Y2a[c];
        const double w1 = g_.StringWidth(yours1);
        const double w2 = g_.StringWidth(yours2);
        const int P1 = int(w1 + X_ + 10);
        const int P2 = int(w2 + X_ + 135);

        g_.DrawString(QString::number(Module1::QN[c]) + u'.', 32, y_);
        g_.DrawString(Module1::Eq1[c], 60, y_);
        g_.DrawString(Module1::Eq2[c], 60, y_ + 12);
        g_.DrawString(Module1::Indicator[c], 35, y_ + 12);

        // A second answer too long for the page moves this row's answers
        // below its equations, from the left; the extra 24 points stay.
        if (W_ - 40 < w2 + X_ + 135) {
            D = 45 - X_;
            y_ += 24;
        }
        g_.DrawString(QStringLiteral("Answer:   ") + Module1::V1[c] + QStringLiteral(" = ") + Module1::Ans1s[c] + u';',
                      X_ + D, y_);
        g_.DrawString(Module1::V2[c] + QStringLiteral(" = ") + Module1::Ans2s[c], X_ + 125 + D, y_);
        g_.DrawString(yours1, X_ + D, y_ + 12);
        g_.DrawString(yours2, X_ + 125 + D, y_ + 12);

        // Each mark stands 10 points right of the answer it marks.
        g_.SetTextFont(Module1::Fon);
        g_.SetTextSize(12);
        g_.SetForeColor(kMarkRed);
        g_.DrawString(Module1::r1[c], P1 + D, y_ + 12);
        g_.DrawString(Module1::r2[c], P2 + D, y_ + 12);
        g_.SetTextFont(kTimes);
        g_.SetTextSize(10);
        g_.SetForeColor(kBlack);
    }

    // The legend of the marks, the results and the times, below the last row
    // (y is that row's top) or at the top of a page of their own.
    void endBlock(const QString& totalTime) {
        int note = y_ + 33, result = y_ + 47, time = y_ + 71, legend = y_ + 95;
        if (H_ - 36 < y_ + 95) {
            nextPageHeader();
            note = 93;
            result = 107;
            time = 133;
            legend = 159;
        } else {
            g_.SetBold(false);
        }
        g_.SetTextSize(12);
        g_.DrawString(QStringLiteral("Note: "), 32, note);
        g_.SetTextFont(Module1::Fon);
        g_.SetForeColor(kMarkRed);
        g_.DrawString(Module1::Tik, 62, note);
        g_.DrawString(Module1::Cros, 134, note);
        g_.SetTextFont(kTimes);
        g_.SetForeColor(kBlack);
        g_.DrawString(QStringLiteral("= correct; "), 77, note);
        g_.DrawString(QStringLiteral("= wrong."), 148, note);

        g_.SetBold(true);
        g_.DrawString(QStringLiteral("RESULT: Sums done: ") + QString::number(Module1::N) +
                          QStringLiteral("; Sums correct: ") + platform::Str(Module1::SumsCorrect) +
                          QStringLiteral("; Score: ") + platform::Str(Module1::score1) + QStringLiteral("/100 Marks."),
                      32, result, W_ - 52);
        QString average = platform::Str(Module1::AveSec) + QStringLiteral(" s.");
        if (Module1::AveMin != 0) average = QString::number(Module1::AveMin) + QStringLiteral(" min. ") + average;
        g_.DrawString(QStringLiteral("Total time: ") + totalTime + QStringLiteral("Average time per sum: ") + average, 32,
                      time, W_ - 52);
        g_.SetBold(false);

        if (Module1::Helpmarks > 0 || Module1::GuideMarks > 0) {
            g_.SetItalic(true);
            g_.SetTextSize(10);
            g_.DrawString(QStringLiteral("(Below the number of a sum, G = Guide used; H = Help used successfully.)"), 32,
                          legend, W_ - 52);
            g_.SetItalic(false);
            g_.SetTextSize(12);
        }
    }

    platform::PageGraphics& g_;
    const int W_;
    const int H_;
    const QString nameLine_;
    const QString productLine_;
    const QString className_;
    int X_ = 0;   // answer column
    int y_ = 88;  // top of the current row
};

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

    // The printer dialog starts from the stored page setup; the page size is
    // then read from the printer it returns, so that a paper or orientation
    // chosen in the dialog itself is laid out right.
    platform::PageSetup setup;
    std::unique_ptr<platform::PageGraphics> g;
    if (!Module1::PageSetup.isEmpty()) {
        setup.SetSetupString(Module1::PageSetup);
        g = platform::OpenPrinterDialog(&setup);
    } else {
        g = platform::OpenPrinterDialog(nullptr);
    }

    bool printed = false;
    if (g && !g->Failed()) {
        Report(*g, *this).print(T);
        printed = g->Release();
    } else if (g) {
        g->Release();
    }

    if (printed) {
        Module1::flag2 = 1;
        printButton.SetEnabled(false);
        continueButton.SetVisible(false);
        quitButton.SetVisible(true);
    } else {
        // Cancelled, or a job that failed: nothing counts as printed.
        if (g) platform::Beep();
        printButton.SetEnabled(true);
        continueButton.SetVisible(Module1::N != Module1::MaxNo && Module1::flag2 != 1 && !sumInProgress());
        quitButton.SetVisible(true);
    }
    label(QStringLiteral("RorWStaticText"))
        .SetText(QStringLiteral("Your Score: ") + platform::Str(Module1::score1) + QStringLiteral("/100 Marks."));
}
