// The two-player report on paper: a game of Challenging sums played through
// the window, printed to a PDF file and read back with poppler's tools.
#include "platform/desktopseams.h"
#include "platform/printing.h"
#include "state/Module1.h"
#include "support/printedpages.h"
#include "support/testing.h"
#include "support/twoplayer.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {



// Rows "1." to "n." in this order in a text.
bool rowsInOrder(const QString& text, int n) {
    qsizetype at = 0;
    for (int i = 1; i <= n; ++i) {
        at = text.indexOf(QRegularExpression(QStringLiteral("(^|\\s)%1\\.\\s").arg(i)), at);
        if (at < 0) return false;
    }
    return !text.contains(QRegularExpression(QStringLiteral("(^|\\s)%1\\.\\s").arg(n + 1)));
}

}  // namespace

class Window2ReportPdfTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void init() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler's pdftotext is not installed");
        testing::freshStart();
    }
    void cleanupTestCase() { platform::Windows::discardAll(); }

    void aGamePrinted();
};

void Window2ReportPdfTest::aGamePrinted() {
    const QString file = dir.filePath(QStringLiteral("game.pdf"));
    platform::setPrinterDialog([&file](const platform::PageSetup* setup, const QString& job) {
        std::unique_ptr<QPrinter> printer = platform::newPrinter(setup, job);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        return platform::printerGraphics(std::move(printer));
    });
    platform::setInstalledFonts([] { return QStringList{QStringLiteral("Zapf Dingbats")}; });

    // Ada answers 25 sums and Bo 8, in turns: Ada has the points (30 to 10),
    // Bo the better percentage (62.5 to 60).
    Window2& w = twoplayer::openFromPractice(2, QStringLiteral("Ada"), QStringLiteral("7B"));
    twoplayer::enterPlayer2(w, QStringLiteral("Bo"));
    QTest::mouseClick(&w.button("StartButton"), Qt::LeftButton);
    const QStringList ada = {"RR", "RW", "WR", "WW", "RR"};  // 6 of 10 answers right
    const QStringList bo = {"RR", "RR", "WW", "RW"};         // 5 of 8
    for (int i = 0; i < 25; ++i) {
        if (i > 0) twoplayer::next(w, 1);
        twoplayer::mark(w, 1, ada[i % 5].at(0) == u'R', ada[i % 5].at(1) == u'R');
        if (i >= 8) continue;
        if (i > 0) twoplayer::next(w, 2);
        twoplayer::mark(w, 2, bo[i % 4].at(0) == u'R', bo[i % 4].at(1) == u'R');
    }
    QTest::mouseClick(&w.button("PrintButton"), Qt::LeftButton);
    QCOMPARE(Module1::flag2, 1);
    QVERIFY(QFile::exists(file));

    const QString text = printedpages::toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    // Ada's 25 rows do not fit one page; Bo's 8 rows follow on a page of their own.
    QCOMPARE(pages.size(), 3);
    QCOMPARE(printedpages::pdfTitle(file), QStringLiteral("Tandrel - Ada and Bo"));  // the job's name
    QVERIFY(pages[0].contains(QStringLiteral("Name: Ada")) && pages[1].contains(QStringLiteral("Name: Ada")));
    QVERIFY(pages[2].contains(QStringLiteral("Name: Bo")));
    const QString adas = pages[0] + pages[1];
    const QString bos = pages[2];

    QVERIFY(pages[0].contains(QStringLiteral("Type: Challenging")));
    QCOMPARE(text.count(QStringLiteral("Class: 7B")), 1);
    QVERIFY(pages[0].contains(QStringLiteral("Class: 7B")));
    QVERIFY(pages[0].contains(QStringLiteral("Solve the simultaneous equations.")));
    QVERIFY(bos.contains(QStringLiteral("Solve the simultaneous equations.")));
    QVERIFY(!pages[1].contains(QStringLiteral("Solve the simultaneous equations.")));

    // Each player's own sums, numbered from 1.
    QVERIFY(rowsInOrder(adas, 25));
    QVERIFY(rowsInOrder(bos, 8));
    // pdftotext reads the narrow blanks of a short equation ("x + y = 9") as
    // no blanks at all, so the equations are looked for without their blanks
    // (tst_window2_report checks the very texts drawn).
    const auto unspaced = [](QString text) { return text.remove(u' '); };
    const QString adasRows = unspaced(adas);
    const QString bosRows = unspaced(bos);
    for (int k = 1; k <= 25; ++k) {
        const QString equation = Module1::Eq1[w.sumNumber(1, k)];
        QVERIFY2(adasRows.contains(unspaced(equation)),
                 qPrintable(QStringLiteral("Ada's sum %1: %2 not printed").arg(k).arg(equation)));
    }
    for (int k = 1; k <= 8; ++k) {
        const QString equation = Module1::Eq2[w.sumNumber(2, k)];
        QVERIFY2(bosRows.contains(unspaced(equation)),
                 qPrintable(QStringLiteral("Bo's sum %1: %2 not printed").arg(k).arg(equation)));
    }
    QCOMPARE(text.count(QStringLiteral("Answer:")), 33);
    // The marks of 30 + 10 right and 20 + 6 wrong answers, and each end
    // block's legend.
    QCOMPARE(text.count(printedpages::kTick), 40 + 2);
    QCOMPARE(text.count(printedpages::kCross), 26 + 2);

    const QString adaResult = QStringLiteral("Ada. RESULT: Sums done: 25; Sums correct: 15; Score: 150 (60/100 Marks).");
    const QString boResult = QStringLiteral("Bo. RESULT: Sums done: 8; Sums correct: 5; Score: 50 (62.5/100 Marks).");
    const QString winner = QStringLiteral("Winner: Ada");
    for (const auto& [page, first, second] :
         {std::tuple{pages[1].simplified(), adaResult, boResult}, std::tuple{bos.simplified(), boResult, adaResult}}) {
        const qsizetype a = page.indexOf(first), b = page.indexOf(second), c = page.indexOf(winner);
        QVERIFY2(a >= 0 && a < b && b < c, qPrintable(page.right(300)));
    }
    QCOMPARE(w.label("RorWStaticText1").Text(), QStringLiteral("Your Score: 60/100 Marks."));
    QCOMPARE(w.label("RorWStaticText2").Text(), QStringLiteral("Your Score: 62.5/100 Marks."));
}

QTEST_MAIN(Window2ReportPdfTest)
#include "tst_window2_reportpdf.moc"
