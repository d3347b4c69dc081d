#pragma once
// What the report tests share: the marks as the reports print them, a width
// rule simple enough to work positions out by hand, the check of one drawn
// text, and poppler's tools for reading a printed PDF back.
#include "platform/printrecorder.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace printedpages {

inline const QString kTick = QString(QChar(0x2713));
inline const QString kCross = QString(QChar(0x2717));
// A font for the marks that tests report as installed.
inline const QString kMarks = QStringLiteral("Zapf Dingbats");
inline const QColor kBlack(0, 0, 0);
inline const QColor kRed(220, 0, 0);

// In "Times" a character is 0.55 of the size wide, in any other font 0.8.
double measureByRule(const QString& text, const QString& font, int size, bool bold, bool italic);

// One text of a row as it must be drawn: plain (neither bold nor italic)
// and on one line (wrap width 0).
struct PlainText {
    QString text;
    QString font;
    int size;
    QColor color;
    int x, y;
};

// Empty when `got` is `want`; else what differs.
QString mismatch(const platform::DrawnText& got, const PlainText& want);

// What a report drew: on one page (every page for 0), the texts that start
// with a prefix, and the rows as (page, top) of their numbers, in order.
std::vector<platform::DrawnText> onPage(const platform::PrintRecord& record, int page);
std::vector<platform::DrawnText> startingWith(const platform::PrintRecord& record, const QString& prefix);
QList<QPoint> rowTops(const platform::PrintRecord& record);

// A printer dialog scripted for a report test: it notes what the window
// showed while the dialog was open, then cancels or hands in recording page
// graphics of the given size that may fail. A test class derives from it
// (after QObject) and calls installPrinter() in its init().
struct ScriptedPrinter {
    std::shared_ptr<platform::PrintRecord> record;
    int pageWidth = 575;
    int pageHeight = 700;
    platform::RecordingGraphics::Failure failure = platform::RecordingGraphics::Failure::None;
    bool cancel = false;
    int dialogs = 0;
    bool dialogHadSetup = false;
    QString dialogSetupText;
    QString dialogJobName;
    QStringList stateDuringDialog;

    // Back to a page of 575 by 700 that prints, with nothing recorded;
    // `observe` gives the window's state while the dialog is open.
    void installPrinter(std::function<QStringList()> observe);

    std::vector<platform::DrawnText> drawn(int page = 0) const { return onPage(*record, page); }
    std::vector<platform::DrawnText> startingWith(const QString& prefix) const {
        return printedpages::startingWith(*record, prefix);
    }
    QList<QPoint> rowTops() const { return printedpages::rowTops(*record); }
};

// The first two rows of a report of sums whose texts are all alike: equations
// "3x + 2y = 12" and "x – y = –1", answers x = 2 and y = 3, typed x = 2 and
// y = `secondAnswer` in the first row and y = 4 in the second, marks a tick
// and a cross. `rows` holds the texts drawn after the page header, in order;
// `row1` gives the first row's answer x, second answer x, answer line y and
// its two marks' x; the second row's top is `row2Top`, its answers at the
// answer column 136. Empty when both rows are drawn so; else what differs.
QString twoRowsMismatch(const QList<platform::DrawnText>& rows, const QString& indicator,
                        const QString& secondAnswer, const QList<int>& row1, int row2Top);

// The standard output of a poppler tool (pdftotext, pdfinfo) run on a file.
QString toolOutput(const QString& tool, const QStringList& arguments);
// The title a printed PDF carries: its print job's name.
QString pdfTitle(const QString& pdf);

}  // namespace printedpages
