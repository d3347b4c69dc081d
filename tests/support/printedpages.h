#pragma once
// What the report tests share: the marks as the reports print them, a width
// rule simple enough to work positions out by hand, the check of one drawn
// text, and poppler's tools for reading a printed PDF back.
#include "platform/printrecorder.h"

#include <QColor>
#include <QString>
#include <QStringList>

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

}  // namespace printedpages
