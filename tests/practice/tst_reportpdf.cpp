// The printed report on paper: a report of 40 sums printed to a PDF file and
// read back with poppler's tools, on the default page and on a page turned
// in the printer dialog.
#include "platform/printing.h"
#include "practice/Window1.h"
#include "state/Module1.h"
#include "support/printedpages.h"
#include "support/testing.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {


// One fixture row: the two equations, the expected answer texts, the pupil's answer texts and the
// Help/Guide indicator suffix, all as UTF-8 literals that fortySums converts.
struct Sum {
    const char* eq1;
    const char* eq2;
    const char* ans1;
    const char* ans2;
    const char* your1;
    const char* your2;
    const char* indicator;
};

// Sums as the practice window stores them (minus signs as en dashes).
const Sum kSums[] = {
    {"3x + 2y = 12", "x – y = –1", "2", "3", "2", "3", ""},
    {"–4x + 7y = 29", "5x – 2y = –4", "0", "4.14", "0", "4.1", " H"},
    {"1.5x + 2.5y = 10.25", "x + 0y = 3", "3", "2.30", "3", "2.30", " G"},
    {"12x – 5y = 100", "7x + 3y = –2", "4.76", "-8.57", "4.67", "-8.57", " HG"},
    {"x + y = 7", "x – y = 1", "4", "3", "-12345678", "12345678", ""},
};

// Fills Module1's per-sum arrays at indexes 1 to 40 by cycling through kSums, so sum i uses row (i
// - 1) % 5 and each row appears exactly eight times. For example, sums 1, 6, 11 and so on up to 36
// all get the first row. The end-block totals below are set directly and are not derived from the
// rows.
void fortySums() {
    Module1::N = 40;
    Module1::MaxNo = 200;
    for (int i = 1; i <= 40; ++i) {
        const Sum& s = kSums[(i - 1) % 5];
        Module1::QN[i] = i;
        Module1::Eq1[i] = QString::fromUtf8(s.eq1);
        Module1::Eq2[i] = QString::fromUtf8(s.eq2);
        Module1::V1[i] = QStringLiteral("x");
        Module1::V2[i] = QStringLiteral("y");
        Module1::Ans1s[i] = QString::fromUtf8(s.ans1);
        Module1::Ans2s[i] = QString::fromUtf8(s.ans2);
        Module1::Y1a[i] = QString::fromUtf8(s.your1);
        Module1::Y2a[i] = QString::fromUtf8(s.your2);
        // The mark comes from exact text comparison, so "4.1" against "4.14" or "4.67" against
        // "4.76" is a cross. Across the five rows this gives six ticks and four crosses, which the
        // default-page test multiplies by eight.
        Module1::r1[i] = Module1::Y1a[i] == Module1::Ans1s[i] ? printedpages::kTick : printedpages::kCross;
        Module1::r2[i] = Module1::Y2a[i] == Module1::Ans2s[i] ? printedpages::kTick : printedpages::kCross;
        Module1::Indicator[i] = QString::fromUtf8(s.indicator);
    }
    Module1::L = QStringLiteral("Challenging");
    // 1863 seconds is 31 minutes and 3 seconds, printed as "0:31:3", and 1863 / 40 = 46.575,
    // printed as an average of "46.6 s".
    Module1::TotalSec = 1863;
    Module1::SumsCorrect = 20;
    Module1::score1 = 47.5;
    Module1::Helpmarks = 8;
    Module1::GuideMarks = 16;
}


// Reads the number after "Pages:" in pdfinfo's output. When nothing matches, the empty capture
// converts to 0, so a failed tool run fails the page-count checks.
int pageCount(const QString& pdf) {
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(printedpages::toolOutput(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

}  // namespace

class ReportPdfTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Set in init to the current test function's name plus ".pdf" inside dir, so each test reads
    // back only the PDF it wrote.
    QString file;
    // What the pupil changes in the printer dialog, if anything.
    std::function<void(QPrinter&)> choiceInDialog;

private slots:
    // Skips before touching any state when either poppler tool is missing. Otherwise it resets the
    // program, replaces the printer dialog, fills the pupil's details and loads the forty sums, so
    // every test prints the same content.
    void init() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("poppler's pdftotext and pdfinfo are not installed");
        testing::freshStart();
        file = dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentTestFunction()));
        choiceInDialog = nullptr;
        platform::setPrinterDialog([this](const platform::PageSetup* setup, const QString& job) {
            std::unique_ptr<QPrinter> printer = platform::newPrinter(setup, job);
            if (choiceInDialog) choiceInDialog(*printer);
            // Output format and file are set after the test's choice has run, so a choice can
            // change the page layout but never where the PDF goes.
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file);
            return platform::printerGraphics(std::move(printer));
        });
        Window1& w = Window1::instance();
        // The marks stored with the sums and the marks the report prints with are the same
        // printedpages constants, so their counts can be matched in pdftotext's output.
        Module1::Fon = QStringLiteral("Zapf Dingbats");
        Module1::Tik = printedpages::kTick;
        Module1::Cros = printedpages::kCross;
        w.field(QStringLiteral("NameField")).SetText(QStringLiteral("Ann Smith"));
        w.field(QStringLiteral("DateField")).SetText(QStringLiteral("12/03/2027"));
        w.field(QStringLiteral("ClassField")).SetText(QStringLiteral("7B"));
        w.button(QStringLiteral("PrintButton")).SetVisible(true);
        fortySums();
    }
    // Drops the dialog replacement, whose lambda captures this test object.
    void cleanup() { platform::setPrinterDialog(nullptr); }

    void fortySumsOnTheDefaultPage();
    void pageTurnedInThePrinterDialog();
};

// "-layout" keeps each printed row on one text line, and "-" sends the text to standard output,
// where form feeds separate the pages.
void ReportPdfTest::fortySumsOnTheDefaultPage() {
    Window1::instance().button(QStringLiteral("PrintButton")).Push();
    QCOMPARE(Module1::flag2, 1);
    QVERIFY(QFile::exists(file));
    const QString text = printedpages::toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(pageCount(file), 2);  // 21 rows on page 1, 19 and the end block on page 2
    QCOMPARE(printedpages::pdfTitle(file), QStringLiteral("Tandrel - Ann Smith"));  // the job's name

    for (const QString& page : pages) QVERIFY(page.contains(QStringLiteral("Name: Ann Smith")));
    QVERIFY(pages[0].contains(QStringLiteral("Type: Challenging")));
    QCOMPARE(text.count(QStringLiteral("Class: 7B")), 1);
    QCOMPARE(text.count(QStringLiteral("Solve the simultaneous equations.")), 1);

    // Every row, in order, with its equations and answers.
    qsizetype at = 0;
    // Each search starts at the previous row's position, so the rows must appear in increasing
    // order. Requiring a start or whitespace before the number keeps "1." from matching inside
    // "21.".
    for (int i = 1; i <= 40; ++i) {
        const qsizetype row = text.indexOf(QRegularExpression(QStringLiteral("(^|\\s)%1\\.\\s").arg(i)), at);
        QVERIFY2(row >= 0, qPrintable(QStringLiteral("row %1").arg(i)));
        at = row;
    }
    // The second fixture row's first equation and the fifth row's full pupil answer each occur
    // once per five sums, eight times in all.
    QCOMPARE(text.count(QStringLiteral("–4x + 7y = 29")), 8);
    QCOMPARE(text.count(QStringLiteral("Answer:")), 40);
    QCOMPARE(text.count(QStringLiteral("Your ans: x = -12345678;")), 8);
    // Six ticks and four crosses in each five rows, and one of each in the legend.
    QCOMPARE(text.count(printedpages::kTick), 6 * 8 + 1);
    QCOMPARE(text.count(printedpages::kCross), 4 * 8 + 1);

    // simplified collapses the layout's column padding and line breaks, so each end-block sentence
    // can be matched as one string.
    const QString last = pages.last().simplified();
    QVERIFY(last.contains(QStringLiteral("RESULT: Sums done: 40; Sums correct: 20; Score: 47.5/100 Marks.")));
    QVERIFY(last.contains(QStringLiteral("Total time: 0:31:3. Average time per sum: 46.6 s.")));
    QVERIFY(last.contains(QStringLiteral("(Below the number of a sum, G = Guide used; H = Help used successfully.)")));
}

void ReportPdfTest::pageTurnedInThePrinterDialog() {
    // The stored page is A4 portrait; the pupil picks A5 landscape in the
    // printer dialog. Nothing may run off that page.
    Module1::PageSetup = QStringLiteral("paper=A4; orientation=portrait; margins=10,10,10,10");
    choiceInDialog = [](QPrinter& printer) {
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                          QPageLayout::Point));
    };
    Window1::instance().button(QStringLiteral("PrintButton")).Push();
    QCOMPARE(Module1::flag2, 1);
    const QString boxes = printedpages::toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    // Only the first page element is matched, so the size checked is that of page 1.
    static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    const QRegularExpressionMatch size = page.match(boxes);
    QVERIFY(size.hasMatch());
    QCOMPARE(qRound(size.captured(1).toDouble()), 595);  // A5 landscape
    static const QRegularExpression word(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)<"));
    int words = 0;
    for (auto it = word.globalMatch(boxes); it.hasNext(); ++words) {
        const QRegularExpressionMatch m = it.next();
        // Right and bottom word edges must stay inside the margins: 595 - 10 + 0.5 = 585.5 across
        // and 420 - 10 + 0.5 = 410.5 down, the half point allowing for rounding in the reported
        // boxes. Left and top edges are not checked.
        QVERIFY2(m.captured(1).toDouble() <= 595 - 10 + 0.5, qPrintable(m.captured(3)));
        QVERIFY2(m.captured(2).toDouble() <= 420 - 10 + 0.5, qPrintable(m.captured(3)));
    }
    // Keeps a nearly empty PDF from passing the edge checks with no words to test.
    QVERIFY(words > 400);
    QVERIFY(pageCount(file) >= 5);  // a short page: more pages than on A4
}

QTEST_MAIN(ReportPdfTest)
#include "tst_reportpdf.moc"
