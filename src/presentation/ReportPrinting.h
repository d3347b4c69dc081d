#pragma once
// What the practice report and the two-player report print alike: the job
// itself (the printer dialog on the stored page setup, a job that fails), the
// answer column, the page headers, the rows of sums with their page breaks,
// and the place and legend of the end block.
//
// Positions are points from the top-left of the printable page; the y of a
// text is its baseline. A row is two lines 12 apart, rows 33 apart.
#include "platform/printing.h"

#include <QString>
#include <functional>

namespace report {

// Opens the printer dialog on the page chosen with File > Page Setup (the
// default page when none was chosen), draws the report on the job unless it
// could not begin, and ends the job. True when the report was printed; false
// when the dialog was cancelled or the job failed, which beeps.
// The job is named "Tandrel - " and `pupils`, so that reports printed to
// files are told apart.
bool print(const QString& pupils, const std::function<void(platform::PageGraphics&)>& draw);

// Where the four lines of an end block go.
struct EndBlock {
    int note;  // the legend of the marks
    int first;
    int second;
    int third;
    bool ownPage;  // moved to a new page, below the later pages' header
};

class Pages {
public:
    // The page size is that of the printer the dialog returned, so that a
    // paper or orientation chosen in the dialog itself is laid out right.
    explicit Pages(platform::PageGraphics& g);

    int width() const { return W_; }
    int height() const { return H_; }

    // The name line and the product line at the top of every page.
    void setHeader(const QString& nameLine, const QString& productLine);

    // The answers start 10 points right of the widest equation of sums 1 to
    // Module1::N (equations are drawn from x 60), on every row of the report.
    void measureAnswerColumn();

    // The first page's header: the class, when there is one, and the
    // instruction line are printed on it only. Rows start at 88.
    void firstHeader(const QString& className);
    // A new page with the name and product lines only.
    void laterPage();

    // Rows Module1::Count + 1 to `last`, counted with Module1::Count: the
    // k-th row shows sum `sumOf(k)` under the number `numberOf(k)`. A row is
    // drawn while its top is at most H - 66, and every page takes at least
    // one, so a page too short for a row still ends the report. y is left at
    // the top of the last row.
    void rows(int last, const std::function<int(int)>& sumOf, const std::function<int(int)>& numberOf);

    // Below the last row when its last line stays 36 above the page's
    // bottom, else on a new page of its own. Text size 12, bold off.
    EndBlock placeEndBlock();
    // "Note: ✓= correct; ✗= wrong." at y; the cross with the given wrap width.
    void legend(int y, int crossWrap);

private:
    void row(int number, int P);

    platform::PageGraphics& g_;
    const int W_;
    const int H_;
    QString nameLine_;
    QString productLine_;
    int X_ = 0;   // answer column
    int y_ = 88;  // top of the current row
};

}  // namespace report
