// The worked texts as the pages draw them with the program's own font: the
// lines kept exactly (runs of blanks, trailing blanks, tabs one blank wide,
// only the lines that fit the box), and every decimal-separator overlay
// found, in the rendered page, centred on the blank of its worked number and
// sitting on that line's baseline, with the digits beside it untouched.
#include "help/HelpPages.h"
#include "platform/fonts.h"
#include "support/helppages.h"
#include "support/practice.h"
#include "support/testing.h"

#include <QImage>
#include <QTest>

using platform::Window;

namespace {

Window& page(int n) {
    help::showPage(n);
    return *helppages::open(n);
}

const QColor kPaper(242, 242, 133);

bool inked(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return std::abs(c.red() - kPaper.red()) + std::abs(c.green() - kPaper.green()) +
               std::abs(c.blue() - kPaper.blue()) > 90;
}

}  // namespace

class WorkedTextsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshStart(); }

    void linesShownAsDesigned_data();
    void linesShownAsDesigned();
    void overlaysSitOnTheirBlanks_data();
    void overlaysSitOnTheirBlanks();
};

void WorkedTextsTest::linesShownAsDesigned_data() {
    QTest::addColumn<int>("pageNumber");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");  // from 1
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("lineCount");
    QTest::newRow("six tabs at the start of a line, one blank each")
        << 1 << "StaticText5" << 11 << "      x = 2 - 1" << 12;
    QTest::newRow("a trailing blank kept") << 2 << "StaticText6" << 7 << "           x - 2x = 1 " << 13;
    QTest::newRow("a line of forty blanks") << 2 << "StaticText15" << 8 << QString(40, u' ') << 13;
    QTest::newRow("fourteen tabs, a blank and a tab") << 2 << "StaticText6" << 9 << QString(16, u' ') + "   x = -1 Ans."
                                                       << 13;
    QTest::newRow("twenty tabs and a blank") << 3 << "StaticText8" << 9 << QString(21, u' ') + "7x = 21" << 11;
    QTest::newRow("two blanks kept inside a line") << 3 << "StaticText8" << 8
                                                   << "                     7x =  13 + 8" << 11;
    QTest::newRow("the division sign") << 5 << "StaticText11" << 5 << QString::fromUtf8("From (2) ÷ (-2),   -4x - 2y = -12")
                                       << 15;
    QTest::newRow("a box two lines high shows two of four") << 8 << "StaticText19" << 2 << "                   x =" << 2;
    QTest::newRow("a box one line high shows the first") << 8 << "StaticText26" << 1 << "   6x + 2y = 5" << 1;
    QTest::newRow("a one-line box over the second line") << 8 << "StaticText27" << 1 << " 6(   ) + 2y = 5" << 1;
}

void WorkedTextsTest::linesShownAsDesigned() {
    QFETCH(int, pageNumber);
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, shown);
    QFETCH(int, lineCount);
    practice::open();
    const QStringList lines = page(pageNumber).label(text).shownLines();
    QCOMPARE(lines.size(), lineCount);
    QCOMPARE(lines.at(line - 1), shown);
}

void WorkedTextsTest::overlaysSitOnTheirBlanks_data() { helppages::separatorRows(); }

void WorkedTextsTest::overlaysSitOnTheirBlanks() {
    QFETCH(QString, separator);
    testing::freshStart(separator);
    practice::open();
    int checked = 0;
    for (int n = 1; n <= 8; ++n) {
        Window& w = page(n);
        for (const helppages::Overlay& o : helppages::overlays(n)) {
            const QString where = QStringLiteral("page %1, %2 over %3").arg(n).arg(o.name, o.over);
            platform::StaticText& overlay = w.label(o.name);
            const platform::StaticText& text = w.label(o.over);
            const QImage with = w.surface()->grab().toImage();
            overlay.SetVisible(false);
            const QImage without = w.surface()->grab().toImage();
            overlay.SetVisible(true);

            // The line of the text that the overlay lies on, and its baseline.
            const int step = platform::lineHeight(text.font(), QStringLiteral("Helvetica Neue"));
            if (text.font().pixelSize() == 12) QCOMPARE(step, 14);  // the designed line spacing
            const int lineTop = text.y() + (overlay.y() - text.y()) / step * step;
            const int baseline = lineTop + QFontMetrics(text.font()).ascent();

            // The blank: the run of columns without ink in the digits' band of
            // that line, next to the overlay's middle.
            auto blankColumn = [&](int x) {
                for (int y = lineTop + 2; y < baseline; ++y)
                    if (inked(without, x, y)) return false;
                return true;
            };
            const int middle = overlay.x() + overlay.width() / 2;
            int left = middle;
            for (const int x : {middle, middle - 1, middle + 1, middle - 2, middle + 2})
                if (blankColumn(x)) {
                    left = x;
                    break;
                }
            QVERIFY2(blankColumn(left), qPrintable(where + ": no blank under the overlay"));
            int right = left;
            while (blankColumn(left - 1)) --left;
            while (blankColumn(right + 1)) ++right;
            QVERIFY2(right - left + 1 <= 6, qPrintable(where + ": not a single blank between two digits"));

            // The separator: what the overlay adds to the page.
            int inkLeft = INT_MAX, inkRight = INT_MIN, inkBottom = INT_MIN;
            for (int y = overlay.y(); y < overlay.y() + overlay.height(); ++y)
                for (int x = overlay.x(); x < overlay.x() + overlay.width(); ++x)
                    if (with.pixel(x, y) != without.pixel(x, y) && inked(with, x, y)) {
                        inkLeft = std::min(inkLeft, x);
                        inkRight = std::max(inkRight, x);
                        inkBottom = std::max(inkBottom, y);
                    }
            QVERIFY2(inkLeft != INT_MAX, qPrintable(where + ": no separator drawn"));
            // Nothing else changes: the digits beside the blank stay as they were.
            for (int y = overlay.y(); y < overlay.y() + overlay.height(); ++y)
                for (int x = overlay.x(); x < overlay.x() + overlay.width(); ++x)
                    if (x < inkLeft - 1 || x > inkRight + 1)
                        QVERIFY2(with.pixel(x, y) == without.pixel(x, y), qPrintable(where + ": covers the text beneath"));
            // Centred on the blank within the 2 pixels by which the program's
            // font sets a few numbers narrower than the designed one, and
            // reaching at most a pixel into a digit's edge.
            const double offCentre = (inkLeft + inkRight) / 2.0 - (left + right) / 2.0;
            QVERIFY2(std::abs(offCentre) <= 2 && inkLeft >= left - 1 && inkRight <= right + 1,
                     qPrintable(where + QStringLiteral(": separator ink %1..%2 over the blank %3..%4")
                                            .arg(inkLeft).arg(inkRight).arg(left).arg(right)));
            // On the baseline: a point ends on the row above it, a comma's tail
            // goes a row further; a few overlays are designed a pixel higher.
            const int lowest = separator == QStringLiteral(".") ? baseline - 1 : baseline + 1;
            QVERIFY2(inkBottom >= lowest - 1 && inkBottom <= lowest,
                     qPrintable(where + QStringLiteral(": separator ends on row %1, baseline %2").arg(inkBottom).arg(baseline)));
            ++checked;
        }
    }
    QCOMPARE(checked, 43);
}

QTEST_MAIN(WorkedTextsTest)
#include "tst_workedtexts.moc"
