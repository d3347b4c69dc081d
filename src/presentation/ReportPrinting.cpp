/*
 * Runs a report's print job and lays out its pages. print opens the dialog, draws through the
 * caller's callback, and ends the job. Pages then works in order: setHeader before any header is
 * drawn, measureAnswerColumn before rows because each row places its answers at X_, firstHeader,
 * then rows, placeEndBlock and legend. rows advances the shared Module1::Count and leaves y_ at
 * the last row for placeEndBlock.
 */
#include "presentation/ReportPrinting.h"

#include "platform/desktopseams.h"
#include "state/Module1.h"

namespace report {

namespace {

const QString kTimes = QStringLiteral("Times");
const QColor kBlack(0, 0, 0);
const QColor kMarkRed(220, 0, 0);

}  // namespace

bool print(const QString& pupils, const std::function<void(platform::PageGraphics&)>& draw) {
    const QString job = QStringLiteral("Tandrel - ") + pupils;
    // The page last confirmed in Page Setup, else the printer's default page.
    const bool stored = !Module1::PageSetup.isEmpty();
    platform::PageSetup setup;
    if (stored) setup.SetSetupString(Module1::PageSetup);
    const std::unique_ptr<platform::PageGraphics> g = platform::OpenPrinterDialog(stored ? &setup : nullptr, job);
    // A null result is a dialog that gave no job, as when cancelled: false comes back without the
    // beep.
    if (!g) return false;

    bool printed = false;
    // A job that could not begin is still released, but draw never runs and it counts as not
    // printed.
    if (!g->Failed()) {
        draw(*g);
        printed = g->Release();
    } else {
        g->Release();
    }
    // A job that fails is not a printed report; the pupil hears that
    // something went wrong and may print again.
    if (!printed) platform::Beep();
    return printed;
}

Pages::Pages(platform::PageGraphics& g) : g_(g), W_(g.Width()), H_(g.Height()) {}

void Pages::setHeader(const QString& nameLine, const QString& productLine) {
    nameLine_ = nameLine;
    productLine_ = productLine;
}

void Pages::measureAnswerColumn() {
    g_.SetTextFont(kTimes);
    g_.SetTextSize(10);
    g_.SetBold(false);
    g_.SetItalic(false);
    X_ = 0;
    // Both equations of every sum count, so one long equation widens the answer column on every
    // row.
    for (int i = 1; i <= Module1::N; ++i) {
        for (const QString& equation : {Module1::Eq1[i], Module1::Eq2[i]}) {
            const double width = g_.StringWidth(equation);
            if (X_ < width) X_ = int(width);
        }
    }
    // Equations are drawn from x 60, so adding 70 puts the answers 10 points right of the widest;
    // a widest equation of 120 gives X_ 190.
    X_ += 70;
}

void Pages::firstHeader(const QString& className) {
    g_.SetTextFont(kTimes);
    g_.SetTextSize(12);
    g_.SetBold(true);
    g_.DrawString(nameLine_, 32, 36);
    const QString product =
        className.isEmpty() ? productLine_ : productLine_ + QStringLiteral("   Class: ") + className;
    g_.DrawString(product, 32, 50, W_ - 52);
    g_.SetBold(false);
    g_.SetItalic(true);
    g_.DrawString(QStringLiteral("Solve the simultaneous equations."), 32, 73);
    g_.SetItalic(false);
    // Rows on the first page start below the instruction line at 73.
    y_ = 88;
}

void Pages::laterPage() {
    g_.NextPage();
    g_.SetTextSize(12);
    g_.SetBold(true);
    g_.DrawString(nameLine_, 32, 36);
    g_.DrawString(productLine_, 32, 50, W_ - 52);
    g_.SetBold(false);
}

void Pages::rows(int last, const std::function<int(int)>& sumOf, const std::function<int(int)>& numberOf) {
    while (Module1::Count < last) {
        // The first row on each page is always drawn; further rows only while H_ - y_ - 35 >= 31,
        // that is y_ <= H_ - 66. With H_ 720, a row at y_ 654 is drawn, one at 655 moves to the
        // next page.
        for (bool first = true; Module1::Count < last && (first || H_ - y_ - 35 >= 31); first = false) {
            const int k = ++Module1::Count;
            row(numberOf(k), sumOf(k));
            // y_ moves on only when another row follows, so it is left at the top of the last row.
            if (Module1::Count < last) y_ += 33;
        }
        if (Module1::Count < last) {
            laterPage();
            // Later pages have only the two header lines, so rows start higher than the first
            // page's 88.
            y_ = 73;
        }
    }
}

void Pages::row(int number, int P) {
    int D = 0;
    g_.SetTextSize(10);
    const QString yours1 = QStringLiteral("Your ans: ") + Module1::V1[P] + QStringLiteral(" = ") + Module1::Y1a[P] + u';';
    const QString yours2 = Module1::V2[P] + QStringLiteral(" = ") + Module1::Y2a[P];
    const double w1 = g_.StringWidth(yours1);
    const double w2 = g_.StringWidth(yours2);
    // Each mark goes 10 points right of its answer: the first answer starts at X_, the second at
    // X_ + 125, hence 10 and 135.
    const int P1 = int(w1 + X_ + 10);
    const int P2 = int(w2 + X_ + 135);

    g_.DrawString(QString::number(number) + u'.', 32, y_);
    g_.DrawString(Module1::Eq1[P], 60, y_);
    g_.DrawString(Module1::Eq2[P], 60, y_ + 12);
    g_.DrawString(Module1::Indicator[P], 35, y_ + 12);

    // A second answer too long for the page moves this row's answers
    // below its equations, from the left; the extra 24 points stay.
    if (W_ - 40 < w2 + X_ + 135) {
        // With D = 45 - X_, X_ + D is 45, so the answers start at x 45 under the equations.
        D = 45 - X_;
        y_ += 24;
    }
    g_.DrawString(QStringLiteral("Answer:   ") + Module1::V1[P] + QStringLiteral(" = ") + Module1::Ans1s[P] + u';',
                  X_ + D, y_);
    g_.DrawString(Module1::V2[P] + QStringLiteral(" = ") + Module1::Ans2s[P], X_ + 125 + D, y_);
    g_.DrawString(yours1, X_ + D, y_ + 12);
    g_.DrawString(yours2, X_ + 125 + D, y_ + 12);

    // Each mark stands 10 points right of the answer it marks.
    g_.SetTextFont(Module1::Fon);
    g_.SetTextSize(12);
    g_.SetForeColor(kMarkRed);
    g_.DrawString(Module1::r1[P], P1 + D, y_ + 12);
    g_.DrawString(Module1::r2[P], P2 + D, y_ + 12);
    g_.SetTextFont(kTimes);
    g_.SetTextSize(10);
    g_.SetForeColor(kBlack);
}

EndBlock Pages::placeEndBlock() {
    // The block's lines sit 33, 47, 71 and 95 below the last row's top; the last must stay at
    // least 36 above the bottom.
    EndBlock block{y_ + 33, y_ + 47, y_ + 71, y_ + 95, false};
    if (H_ - 36 < y_ + 95) {
        laterPage();
        // On its own page the block takes fixed places below the later pages' header.
        block = {93, 107, 133, 159, true};
    } else {
        g_.SetBold(false);
    }
    g_.SetTextSize(12);
    return block;
}

void Pages::legend(int y, int crossWrap) {
    g_.DrawString(QStringLiteral("Note: "), 32, y);
    g_.SetTextFont(Module1::Fon);
    g_.SetForeColor(kMarkRed);
    // The marks are drawn in Module1::Fon in red, then the font and colour go back to Times and
    // black before the words.
    g_.DrawString(Module1::Tik, 62, y);
    g_.DrawString(Module1::Cros, 134, y, crossWrap);
    g_.SetTextFont(kTimes);
    g_.SetForeColor(kBlack);
    g_.DrawString(QStringLiteral("= correct; "), 77, y);
    g_.DrawString(QStringLiteral("= wrong."), 148, y);
}

}  // namespace report
