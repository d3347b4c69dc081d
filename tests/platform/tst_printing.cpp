// Printing: the page setup and its text, the File menu's page setup, and
// page graphics on a real (PDF) printer, read back with poppler's tools so
// that positions, widths, fonts and pages are checked on paper.
#include "platform/printing.h"
#include "shell/PrintCommands.h"
#include "state/Module1.h"
#include "support/printedpages.h"
#include "support/testing.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <map>

using platform::PageSetup;

namespace {

// Margins are read in points, so every number in these tests is in points. For example, A4
// portrait (595 x 842) with 10 pt margins leaves a printable page of 575 x 822.
QPageLayout layoutOf(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation, QMarginsF margins) {
    return QPageLayout(QPageSize(paper), orientation, margins, QPageLayout::Point);
}

// The text of a freshly made PageSetup. The tests compare against it wherever the default page is
// expected.
QString defaultText() { return PageSetup().SetupString(); }

// A word of a PDF page as pdftotext -bbox reports it, in points from the
// top-left corner of the paper.
struct Word {
    // Counted from 1 by the page tags seen before the word, so the first page's words carry 1.
    int page;
    QString text;
    // The word's box as pdftotext gives it: left, top, right and bottom, in points from the
    // paper's top-left corner.
    double xMin, yMin, xMax, yMax;
};

// Looks only for pdftotext on the PATH. The tests that run pdffonts or pdfinfo rely on this same
// check.
bool havePoppler() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

// Runs pdftotext in bounding-box mode with its HTML sent to standard output ("-"), and waits at
// most 20 seconds. If the tool is missing or stops early, the output is empty and so is the list.
// Words keep the order in which the tool writes them.
std::vector<Word> wordsOf(const QString& pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    tool.waitForFinished(20000);
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    std::vector<Word> words;
    // One pattern with two alternatives: a bare page tag, or a word tag with its four coordinates
    // and its text. Because the coordinates must be digits and points, a word with a negative
    // coordinate does not match and is left out.
    static const QRegularExpression tag(QStringLiteral(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Capture 0 is the whole match. Only the page alternative is exactly this text, and it
        // moves the following words onto the next page.
        if (m.captured(0) == QStringLiteral("<page ")) {
            ++page;
            continue;
        }
        // Captures 1 to 4 are xMin, yMin, xMax and yMax, and capture 5 is the word's text.
        words.push_back({page, m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

// Builds the printer from a page setup holding the given layout, then sends it to a PDF file. The
// printer is handed to the page graphics, which owns it from then on; the file is written when the
// graphics is released or dropped.
std::unique_ptr<platform::PageGraphics> pdfGraphics(const QString& file, const QPageLayout& layout) {
    PageSetup setup;
    setup.setLayout(layout);
    std::unique_ptr<QPrinter> printer = platform::newPrinter(&setup);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    return platform::printerGraphics(std::move(printer));
}

}  // namespace

// Covers the page setup and its text, the File menu's page setup, PDF output read back with
// poppler's tools, and the platform's printer dialog answered by a timer.
class PrintingTest : public QObject {
    Q_OBJECT

private slots:
    // Clears any printer-dialog or page-setup-dialog hook before each test. A hook left by one
    // test would otherwise answer the next test's dialog.
    void init() {
        testing::freshStart();
        platform::setPrinterDialog(nullptr);
        platform::setPageSetupDialog(nullptr);
    }
    // Clears the hooks again after each test, so no lambda holding a finished test's locals stays
    // installed.
    void cleanup() {
        platform::setPrinterDialog(nullptr);
        platform::setPageSetupDialog(nullptr);
    }

    // The setup text
    void setupTextKeepsThePage_data();
    void setupTextKeepsThePage();
    void setupTextIsReadTolerantly_data();
    void setupTextIsReadTolerantly();
    void unreadableSetupTextGivesTheDefaultPage_data();
    void unreadableSetupTextGivesTheDefaultPage();
    void setupTextDoesNotFollowTheDecimalSeparator();

    // File > Page Setup...
    void choosingAPageSetup_data();
    void choosingAPageSetup();
    void pageSetupDialogOpensOnTheDefaultPage();

    // Page graphics on paper
    void textLandsAtItsPointsOnThePrintablePage();
    void stringWidthIsTheWidthOnPaper_data();
    void stringWidthIsTheWidthOnPaper();
    void wrapWidthBreaksLinesAtBlanks();
    void designedFontsMapOntoTheProgramFonts();
    void nextPageKeepsTheFontAndCountsPages();
    void pageSizeIsThePrintersOwn();
    void aJobThatCannotBeginFails();
    void droppingTheGraphicsEndsTheJob();

    // The platform's own printer dialog
    void printerDialogPrintsToAPdfFile();
    void cancelledPrinterDialogGivesNothing();
    void jobNameGivesThePdfFile_data();
    void jobNameGivesThePdfFile();
    void printerDialogOffersTheJobsFile();
};

// --- the setup text -----------------------------------------------------------------

void PrintingTest::setupTextKeepsThePage_data() {
    QTest::addColumn<QPageLayout>("layout");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // A4 is 595 x 842 points; removing 10 + 10 from each gives 575 x 822.
    QTest::newRow("A4 portrait, 10 pt margins")
        << layoutOf(QPageSize::A4, QPageLayout::Portrait, {10, 10, 10, 10}) << 575 << 822;
    // Letter is 612 x 792; turned landscape it is 792 x 612. Width is 792 - 36 - 30 = 726, and
    // height is 612 - 18 - 20 = 574.
    QTest::newRow("Letter landscape, uneven margins")
        << layoutOf(QPageSize::Letter, QPageLayout::Landscape, {36, 18, 30, 20}) << 726 << 574;
    // Qt's A5 is 420 x 595 points, so with no margins the whole paper is printable.
    QTest::newRow("A5, no margins") << layoutOf(QPageSize::A5, QPageLayout::Portrait, {0, 0, 0, 0}) << 420 << 595;
    // 595 - 56.7 = 538.3 and 842 - 56.7 = 785.3. Width and Height report whole points, 538 and
    // 785, while the text must still carry the fractional margins.
    QTest::newRow("fractional margins")
        << layoutOf(QPageSize::A4, QPageLayout::Portrait, {28.35, 28.35, 28.35, 28.35}) << 538 << 785;
    // A custom 500 x 700 size with an empty name and ExactMatch, so Qt does not snap it to a
    // standard paper. The text must still hold it: 500 - 40 = 460 and 700 - 40 = 660.
    QTest::newRow("paper without a name")
        << QPageLayout(QPageSize(QSizeF(500, 700), QPageSize::Point, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(20, 20, 20, 20), QPageLayout::Point)
        << 460 << 660;
}

// Writes a page to text and reads it into a fresh setup. The second text must equal the first, and
// the printable size must match. isEquivalentTo compares the paper's dimensions, not its name.
void PrintingTest::setupTextKeepsThePage() {
    QFETCH(QPageLayout, layout);
    QFETCH(int, width);
    QFETCH(int, height);
    PageSetup chosen;
    chosen.setLayout(layout);
    PageSetup read;
    read.SetSetupString(chosen.SetupString());
    QCOMPARE(read.SetupString(), chosen.SetupString());
    QCOMPARE(read.Width(), width);
    QCOMPARE(read.Height(), height);
    QVERIFY(read.layout().pageSize().isEquivalentTo(layout.pageSize()));
    QCOMPARE(read.layout().orientation(), layout.orientation());
}

void PrintingTest::setupTextIsReadTolerantly_data() {
    QTest::addColumn<QString>("text");
    // The form SetupString writes back: the parts in this order, with "; " between parts and bare
    // commas between margins.
    const QString letter = QStringLiteral("paper=Letter; orientation=landscape; margins=36,18,30,20");
    QTest::newRow("as written") << letter;
    // Blanks around names, values and separators are ignored, and so is letter case in names and
    // values.
    QTest::newRow("blanks and letter case") << QStringLiteral("  PAPER = letter ;Orientation=Landscape;  margins = 36 , 18, 30 ,20 ");
    QTest::newRow("parts in another order") << QStringLiteral("margins=36,18,30,20; paper=Letter; orientation=landscape");
    // An unknown part is skipped, and so is a trailing semicolon.
    QTest::newRow("an unknown part") << QStringLiteral("paper=Letter; colour=blue; orientation=landscape; margins=36,18,30,20;");
}

void PrintingTest::setupTextIsReadTolerantly() {
    QFETCH(QString, text);
    PageSetup setup;
    setup.SetSetupString(text);
    QCOMPARE(setup.SetupString(), QStringLiteral("paper=Letter; orientation=landscape; margins=36,18,30,20"));
    // Letter landscape is 792 points wide; the left and right margins take 36 + 30.
    QCOMPARE(setup.Width(), 792 - 66);
}

void PrintingTest::unreadableSetupTextGivesTheDefaultPage_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("not a setup text") << QStringLiteral("\x01\x02 print me");
    QTest::newRow("unknown paper") << QStringLiteral("paper=Napkin; orientation=portrait; margins=10,10,10,10");
    QTest::newRow("sideways") << QStringLiteral("paper=A5; orientation=sideways; margins=10,10,10,10");
    QTest::newRow("no margins") << QStringLiteral("paper=A5; orientation=portrait");
    QTest::newRow("three margins") << QStringLiteral("paper=A5; orientation=portrait; margins=10,10,10");
    QTest::newRow("negative margin") << QStringLiteral("paper=A5; orientation=portrait; margins=10,-5,10,10");
    QTest::newRow("margins wider than the paper") << QStringLiteral("paper=A5; orientation=portrait; margins=300,10,300,10");
    QTest::newRow("paper of no size") << QStringLiteral("paper=0x0; orientation=portrait; margins=0,0,0,0");
    // The semicolon splits this into "margins=10,5" and a part "10,10", so the margins part holds
    // only two numbers.
    QTest::newRow("a number with a comma") << QStringLiteral("paper=A5; orientation=portrait; margins=10,5;10,10");
}

void PrintingTest::unreadableSetupTextGivesTheDefaultPage() {
    QFETCH(QString, text);
    PageSetup setup;
    // Set to A3 landscape first. If an unreadable text simply left the earlier page in place, the
    // comparison with the default would then fail.
    setup.setLayout(layoutOf(QPageSize::A3, QPageLayout::Landscape, {50, 50, 50, 50}));  // not the default
    setup.SetSetupString(text);
    QCOMPARE(setup.SetupString(), defaultText());
}

void PrintingTest::setupTextDoesNotFollowTheDecimalSeparator() {
    // A text kept while the system writes "," must read back the same.
    testing::freshStart(QStringLiteral(","));
    QLocale::setDefault(QLocale(QLocale::German));
    PageSetup chosen;
    chosen.setLayout(layoutOf(QPageSize::A4, QPageLayout::Portrait, {12.5, 12.5, 12.5, 12.5}));
    const QString text = chosen.SetupString();
    // The C locale and a plain fresh start come back before reading, so the text is read under
    // different number settings from the ones it was written under.
    QLocale::setDefault(QLocale::c());
    testing::freshStart();
    // The margins must be written with points; a comma inside a number would split the margins
    // part into too many values.
    QVERIFY2(text.contains(QStringLiteral("12.5,12.5,12.5,12.5")), qPrintable(text));
    PageSetup read;
    read.SetSetupString(text);
    QCOMPARE(read.SetupString(), text);
}

// --- File > Page Setup... ---------------------------------------------------------------

void PrintingTest::choosingAPageSetup_data() {
    QTest::addColumn<QString>("storedBefore");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("storesTheChoice");
    const QString earlier = QStringLiteral("paper=A5; orientation=portrait; margins=10,10,10,10");
    // An empty stored text stands for no page setup stored yet.
    QTest::newRow("first time, confirmed") << QString() << true << true;
    QTest::newRow("first time, cancelled") << QString() << false << false;
    QTest::newRow("again, confirmed") << earlier << true << true;
    QTest::newRow("again, cancelled keeps the earlier page") << earlier << false << false;
}

void PrintingTest::choosingAPageSetup() {
    QFETCH(QString, storedBefore);
    QFETCH(bool, confirm);
    QFETCH(bool, storesTheChoice);
    // Module1::PageSetup is the stored setup text that shell::choosePageSetup reads and writes.
    Module1::PageSetup = storedBefore;
    const QPageLayout choice = layoutOf(QPageSize::Letter, QPageLayout::Landscape, {20, 20, 20, 20});
    // Stands in for the dialog. It changes the setup even when it then cancels, so the test shows
    // that a cancelled choice is never stored.
    platform::setPageSetupDialog([&](PageSetup& setup) {
        setup.setLayout(choice);  // what the pupil picks, confirmed or not
        return confirm;
    });
    shell::choosePageSetup();
    PageSetup chosen;
    chosen.setLayout(choice);
    // On confirm, the stored text is the chosen page's text; on cancel, it is exactly what was
    // stored before, even if that was empty.
    QCOMPARE(Module1::PageSetup, storesTheChoice ? chosen.SetupString() : storedBefore);
}

void PrintingTest::pageSetupDialogOpensOnTheDefaultPage() {
    // A stored A5 landscape page. The dialog must still open on the default page, not on this one.
    Module1::PageSetup = QStringLiteral("paper=A5; orientation=landscape; margins=40,40,40,40");
    QString shown;
    platform::setPageSetupDialog([&](PageSetup& setup) {
        shown = setup.SetupString();
        return false;
    });
    shell::choosePageSetup();
    QCOMPARE(shown, defaultText());
}

// --- page graphics on paper ----------------------------------------------------------------

void PrintingTest::textLandsAtItsPointsOnThePrintablePage() {
    if (!havePoppler()) QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("at.pdf"));
    // Left margin 36 and top margin 54, so the printable page's origin sits at (36, 54) on the
    // paper.
    auto g = pdfGraphics(file, layoutOf(QPageSize::A4, QPageLayout::Portrait, {36, 54, 36, 36}));
    g->SetTextFont(QStringLiteral("Times"));
    g->SetTextSize(12);
    // The y given is the baseline, measured from the printable page's top. At size 12, a baseline
    // of 12 puts the word's top near the margin.
    g->DrawString(QStringLiteral("Topleft"), 0, 12);
    g->DrawString(QStringLiteral("Middle"), 200, 300);
    QVERIFY(g->Release());

    const auto words = wordsOf(file);
    // "Topleft" and "Middle" are one word each, so two strings give exactly two words.
    QCOMPARE(int(words.size()), 2);
    // x from the margin; the baseline lies between the word's top and bottom,
    // nearer the bottom (a descent of about a fifth of the size).
    const struct { double x, baseline; } expected[] = {{36 + 0, 54 + 12}, {36 + 200, 54 + 300}};
    for (int i = 0; i < 2; ++i) {
        // A word's left edge must lie within a point of the margin plus the x given.
        QVERIFY2(qAbs(words[i].xMin - expected[i].x) < 1.0, qPrintable(words[i].text));
        // The top lies more than 6 points above the baseline. For the first word that is above 66,
        // within the 12-point text's ascent.
        QVERIFY(words[i].yMin < expected[i].baseline - 6);
        // The bottom lies below the baseline, but by less than 5 points of descent.
        QVERIFY(words[i].yMax > expected[i].baseline && words[i].yMax < expected[i].baseline + 5);
    }
}

void PrintingTest::stringWidthIsTheWidthOnPaper_data() {
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("text");
    QTest::newRow("Times 10") << "Times" << 10 << false << false << "Your ans: x = -12.75;";
    QTest::newRow("Times 12 bold") << "Times" << 12 << true << false << "RESULT: Sums done: 40;";
    QTest::newRow("Times 12 italic") << "Times" << 12 << false << true << "Solve the simultaneous equations.";
    QTest::newRow("Geneva 12") << "Geneva" << 12 << false << false << "Checkmarks";
}

void PrintingTest::stringWidthIsTheWidthOnPaper() {
    if (!havePoppler()) QSKIP("pdftotext is not installed");
    QFETCH(QString, font);
    QFETCH(int, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("width.pdf"));
    auto g = pdfGraphics(file, layoutOf(QPageSize::A4, QPageLayout::Portrait, {20, 20, 20, 20}));
    g->SetTextFont(font);
    g->SetTextSize(size);
    g->SetBold(bold);
    g->SetItalic(italic);
    // Measured before drawing, with the font, size, bold and italic just set.
    const double width = g->StringWidth(text);
    g->DrawString(text, 50, 100);
    QVERIFY(g->Release());
    // The width must also come from the stand-alone measure given the same font settings, not only
    // from the open graphics. QCOMPARE on doubles compares fuzzily.
    QCOMPARE(platform::printerTextWidth(text, font, size, bold, italic), width);

    const auto words = wordsOf(file);
    QVERIFY(!words.empty());
    // pdftotext splits the line at blanks, so the drawn width runs from the first word's left edge
    // to the last word's right edge.
    const double onPaper = words.back().xMax - words.front().xMin;
    QVERIFY2(qAbs(onPaper - width) < 1.0, qPrintable(QStringLiteral("measured %1, on paper %2").arg(width).arg(onPaper)));
    // Sizes are points on paper: the line box is a little over the size.
    const double height = words.front().yMax - words.front().yMin;
    // For size 12 the box must be over 12 points and under 16.2 points high.
    QVERIFY2(height > size && height < size * 1.35, qPrintable(QString::number(height)));
}

void PrintingTest::wrapWidthBreaksLinesAtBlanks() {
    if (!havePoppler()) QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("wrap.pdf"));
    // With no margins, positions on the printable page are positions on the paper.
    auto g = pdfGraphics(file, layoutOf(QPageSize::A4, QPageLayout::Portrait, {0, 0, 0, 0}));
    g->SetTextFont(QStringLiteral("Times"));
    g->SetTextSize(12);
    const QString text = QStringLiteral("Tandrel   Type: Challenging    Date: 12/03/2027   Class: 7B");
    const double wrap = 110;
    // The text is more than twice the wrap width, so it must break onto at least three lines.
    QVERIFY(g->StringWidth(text) > 2 * wrap);
    // The fourth argument is the wrap width in points. A width of 0, as in the next call, draws
    // one line however long.
    g->DrawString(text, 32, 50, int(wrap));
    g->DrawString(text, 32, 400, 0);  // no wrapping: one line, however long
    QVERIFY(g->Release());

    std::map<int, QStringList> linesByBottom;  // the words of each line, by the line's bottom
    for (const Word& w : wordsOf(file)) {
        // Words above 300 points belong to the wrapped copy drawn at 50; the rest belong to the
        // unwrapped copy at 400.
        if (w.yMax < 300) {
            // Every wrapped word stays within 32 to 142 points, allowing half a point either side.
            QVERIFY2(w.xMin >= 32 - 0.5 && w.xMax <= 32 + wrap + 0.5, qPrintable(w.text));
            // The words of one line share a bottom, so rounding yMax groups them into lines in
            // top-to-bottom order.
            linesByBottom[qRound(w.yMax)] << w.text;
        } else {
            QVERIFY2(qAbs(w.yMax - 400) < 5, qPrintable(w.text));
        }
    }
    QVERIFY2(linesByBottom.size() >= 3, qPrintable(QString::number(linesByBottom.size())));
    QCOMPARE(linesByBottom.begin()->second.first(), QStringLiteral("Tandrel"));
    // Lines follow one another a line height apart, the first at the baseline.
    QVERIFY(qAbs(linesByBottom.begin()->first - 53) <= 1);
    // The distance between the first two bottoms is the line height, and for size 12 it must lie
    // between 12 and 16.
    const int step = std::next(linesByBottom.begin())->first - linesByBottom.begin()->first;
    QVERIFY2(step >= 12 && step <= 16, qPrintable(QString::number(step)));
}

void PrintingTest::designedFontsMapOntoTheProgramFonts() {
    if (!havePoppler()) QSKIP("pdffonts is not installed");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fonts.pdf"));
    auto g = pdfGraphics(file, PageSetup::defaultLayout());
    g->SetTextFont(QStringLiteral("Times"));
    g->DrawString(QStringLiteral("serif"), 10, 20);
    g->SetTextFont(QStringLiteral("Geneva"));
    g->SetBold(true);
    g->DrawString(QStringLiteral("sans"), 10, 40);
    QVERIFY(g->Release());
    // pdffonts lists the fonts in the file. Times must appear as LiberationSerif, and bold Geneva
    // as LiberationSans-Bold.
    const QString fonts = printedpages::toolOutput(QStringLiteral("pdffonts"), {file});
    QVERIFY2(fonts.contains(QStringLiteral("LiberationSerif")), qPrintable(fonts));
    QVERIFY2(fonts.contains(QStringLiteral("LiberationSans-Bold")), qPrintable(fonts));
}

void PrintingTest::nextPageKeepsTheFontAndCountsPages() {
    if (!havePoppler()) QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pages.pdf"));
    auto g = pdfGraphics(file, PageSetup::defaultLayout());
    g->SetTextFont(QStringLiteral("Times"));
    g->SetTextSize(20);
    g->SetBold(true);
    g->DrawString(QStringLiteral("One"), 10, 40);
    // Starts a second page. The font, size and bold set before must carry over.
    g->NextPage();
    g->DrawString(QStringLiteral("Two"), 10, 40);
    g->NextPage();
    g->DrawString(QStringLiteral("Three"), 10, 40);
    QVERIFY(g->Release());
    const auto words = wordsOf(file);
    QCOMPARE(int(words.size()), 3);
    for (int i = 0; i < 3; ++i) {
        // Page numbers come from the counted page tags, so the three words must fall on pages 1, 2
        // and 3.
        QCOMPARE(words[i].page, i + 1);
        QVERIFY(words[i].yMax - words[i].yMin > 20);  // still size 20 on every page
    }
    // Bold also survives both page breaks.
    QVERIFY(printedpages::toolOutput(QStringLiteral("pdffonts"), {file}).contains(QStringLiteral("LiberationSerif-Bold")));
}

void PrintingTest::pageSizeIsThePrintersOwn() {
    // The graphics reports the page its printer was set to, not a stored one.
    QTemporaryDir dir;
    auto g = pdfGraphics(dir.filePath(QStringLiteral("size.pdf")),
                         layoutOf(QPageSize::A4, QPageLayout::Landscape, {20, 30, 20, 30}));
    // Landscape A4 is 842 wide and 595 high. The margins give 842 - 20 - 20 = 802 and 595 - 30 -
    // 30 = 535.
    QCOMPARE(g->Width(), 842 - 40);  // Qt's A4 is 595 x 842 points
    QCOMPARE(g->Height(), 595 - 60);
    QVERIFY(g->Release());
}

void PrintingTest::aJobThatCannotBeginFails() {
    QTemporaryDir dir;
    // The folder named in the path does not exist, so the PDF file cannot be opened and the job
    // fails from the start.
    auto g = pdfGraphics(dir.filePath(QStringLiteral("no such folder/report.pdf")), PageSetup::defaultLayout());
    QVERIFY(g->Failed());
    g->DrawString(QStringLiteral("lost"), 10, 10);  // does nothing, harms nothing
    g->NextPage();
    // Release reports failure, and a second Release reports it again.
    QVERIFY(!g->Release());
    QVERIFY(!g->Release());
}

void PrintingTest::droppingTheGraphicsEndsTheJob() {
    if (!havePoppler()) QSKIP("pdfinfo is not installed");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dropped.pdf"));
    {
        auto g = pdfGraphics(file, PageSetup::defaultLayout());
        g->DrawString(QStringLiteral("kept"), 10, 20);
        g->NextPage();
    }
    // Dropping the graphics still finishes the file with both pages: the one drawn on and the
    // empty one that NextPage began.
    QVERIFY(printedpages::toolOutput(QStringLiteral("pdfinfo"), {file}).contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))));
}

// --- the platform's own printer dialog ------------------------------------------------------

namespace {

// Answers the printer dialog once it is up: prints to `file`, or cancels.
// `offered` receives the file name the dialog offered.
void answerPrinterDialog(const QString& file, QString* offered = nullptr) {
    // Posted with no delay, so it runs from the event loop once the caller is blocked in the
    // dialog. If no QPrintDialog is the active modal widget yet, it posts itself again and tries
    // on a later turn.
    QTimer::singleShot(0, [file, offered] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            answerPrinterDialog(file, offered);  // not up yet
            return;
        }
        // Without a print server the dialog offers printing to a PDF file,
        // named in its "filename" line edit.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        // The offered name is recorded before deciding, so a cancelled dialog still reports what
        // it offered.
        if (offered && name) *offered = name->text();
        // An empty file name means cancel.
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        if (!name) {
            dialog->reject();  // no file name to give: the test then fails
            return;
        }
        // Replaces the offered name with the test's file, then accepts; the job then writes to
        // that file.
        name->setText(file);
        dialog->accept();
    });
}

}  // namespace

void PrintingTest::printerDialogPrintsToAPdfFile() {
    // With a real printer present, the dialog would choose it rather than a PDF file, and there
    // would be nothing to read back.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a print server is present; this checks the PDF fallback");
    if (!havePoppler()) QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dialog.pdf"));
    PageSetup setup;
    setup.SetSetupString(QStringLiteral("paper=A5; orientation=landscape; margins=20,20,20,20"));
    // Armed before OpenPrinterDialog blocks, since the answer can only run once the dialog's event
    // loop is turning.
    answerPrinterDialog(file);
    auto g = platform::OpenPrinterDialog(&setup);
    QVERIFY(g);
    QVERIFY(!g->Failed());
    // The graphics' page matches the A5 landscape page stored in the setup passed to the dialog.
    QCOMPARE(g->Width(), setup.Width());  // the dialog started from the stored page
    QCOMPARE(g->Height(), setup.Height());
    g->DrawString(QStringLiteral("Printed"), 10, 30);
    QVERIFY(g->Release());
    const auto words = wordsOf(file);
    QCOMPARE(int(words.size()), 1);
    QCOMPARE(words[0].text, QStringLiteral("Printed"));
}

void PrintingTest::cancelledPrinterDialogGivesNothing() {
    answerPrinterDialog(QString());
    // A cancelled dialog gives no graphics at all, and a null setup is accepted.
    QVERIFY(!platform::OpenPrinterDialog(nullptr));
}

namespace {

// The home folder (and the desktop's settings under it) moved to a folder of
// the test's own, for as long as it lives.
class OwnHome {
public:
    // Saves HOME, XDG_CONFIG_HOME and whether XDG_CONFIG_HOME was set at all. It then points HOME
    // at the temporary folder and unsets XDG_CONFIG_HOME, so the desktop's settings are looked for
    // under the new home. dir_ is declared first, so it exists before the body reads its path.
    OwnHome()
        : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")),
          hadConfig_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        qputenv("HOME", dir_.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
    }
    // Puts HOME back. XDG_CONFIG_HOME returns only if it was set before, so an unset variable
    // stays unset. The temporary folder goes after the body runs.
    ~OwnHome() {
        qputenv("HOME", home_);
        if (hadConfig_) qputenv("XDG_CONFIG_HOME", config_);
    }
    // Copying is off, so each instance restores the environment exactly once.
    OwnHome(const OwnHome&) = delete;
    OwnHome& operator=(const OwnHome&) = delete;
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray home_;
    QByteArray config_;
    bool hadConfig_;
};

}  // namespace

void PrintingTest::jobNameGivesThePdfFile_data() {
    QTest::addColumn<QString>("job");
    QTest::addColumn<bool>("documentsFolder");
    // Relative to the home folder. An empty value means no file is offered.
    QTest::addColumn<QString>("file");  // within the home folder; empty: none
    const QString ann = QStringLiteral("Tandrel - Ann Smith");
    // With a Documents folder in the home folder, the file goes there, named after the job with
    // ".pdf" appended.
    QTest::newRow("in the documents folder") << ann << true << "Documents/Tandrel - Ann Smith.pdf";
    QTest::newRow("in the home folder when there is none") << ann << false << "Tandrel - Ann Smith.pdf";
    // A slash in the job name becomes a hyphen, so it names no subfolder.
    QTest::newRow("a slash names no folder") << "Tandrel - Ann/Bo" << true << "Documents/Tandrel - Ann-Bo.pdf";
    QTest::newRow("full stops stay") << "Tandrel - J. R. Smith" << true << "Documents/Tandrel - J. R. Smith.pdf";
    // An empty job name gives an empty file name.
    QTest::newRow("no name, no file") << "" << true << "";
}

// A named job carries its name and, when only a PDF file can be printed,
// offers a file named after it.
void PrintingTest::jobNameGivesThePdfFile() {
    QFETCH(QString, job);
    QFETCH(bool, documentsFolder);
    QFETCH(QString, file);
    OwnHome home;
    // The Documents folder is made only for rows that want it; the home folder starts empty.
    if (documentsFolder) QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    const QString expected = file.isEmpty() ? QString() : QDir(home.path()).filePath(file);
    QCOMPARE(platform::pdfFileFor(job), expected);
    // A printer made with no page setup, only a job name.
    const std::unique_ptr<QPrinter> printer = platform::newPrinter(nullptr, job);
    QCOMPARE(printer->docName(), job);
    // When the printer falls back to PDF, it comes preset to the job's file. Otherwise a real
    // printer was chosen and no output file is set.
    if (printer->outputFormat() == QPrinter::PdfFormat) QCOMPARE(printer->outputFileName(), expected);
    else QVERIFY(printer->outputFileName().isEmpty());  // a real printer stays chosen
}

// What the pupil sees: Qt's dialog offers the job's file, not "print.pdf".
void PrintingTest::printerDialogOffersTheJobsFile() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a print server is present; this checks the PDF fallback");
    OwnHome home;
    QString offered;
    // Cancels the dialog but keeps the name it offered.
    answerPrinterDialog(QString(), &offered);
    QVERIFY(!platform::OpenPrinterDialog(nullptr, QStringLiteral("Tandrel - Ann Smith")));
    // No Documents folder was made, so the offered file lies directly in the home folder.
    QCOMPARE(offered, QDir(home.path()).filePath(QStringLiteral("Tandrel - Ann Smith.pdf")));
}

QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"
