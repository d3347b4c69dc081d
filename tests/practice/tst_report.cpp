// The printed report of the practice window, drawn on recording page
// graphics: rows, page breaks, headers, the end block, and the window's
// buttons after printing, cancelling or a failed job.
//
// Widths are measured by a simple rule so that every position can be worked
// out by hand: in "Times" a character is 0.55 of the size wide, in any other
// font 0.8 of it.
#include "platform/desktopseams.h"
#include "base/numbers.h"
#include "base/seams.h"
#include "platform/printrecorder.h"
#include "practice/Window1.h"
#include "presentation/TextColours.h"
#include "state/Module1.h"
#include "platform/menus.h"
#include "support/practice.h"
#include "support/printedpages.h"
#include "support/shellfixture.h"
#include "support/testing.h"

#include <QTest>

using platform::DrawnText;
using platform::PageSetup;
using platform::RecordingGraphics;
using namespace printedpages;

namespace {


// Sums 1 to n as the practice window leaves them once marked. Equation texts
// are 12 and 10 characters (66 and 55 points wide in Times 10), so the answer
// column X is 136; "Your ans: x = 2;" is 88 wide and "y = 4" 27.5.
void markedSums(int n) {
    Module1::N = n;
    Module1::MaxNo = 200;
    for (int i = 1; i <= n; ++i) {
        Module1::QN[i] = i;
        Module1::Eq1[i] = QStringLiteral("3x + 2y = 12");
        Module1::Eq2[i] = QStringLiteral("x – y = –1");
        Module1::V1[i] = QStringLiteral("x");
        Module1::V2[i] = QStringLiteral("y");
        Module1::Ans1s[i] = QStringLiteral("2");
        Module1::Ans2s[i] = QStringLiteral("3");
        Module1::Y1a[i] = QStringLiteral("2");
        Module1::Y2a[i] = QStringLiteral("4");
        Module1::r1[i] = kTick;
        Module1::r2[i] = kCross;
        Module1::Indicator[i] = QString();
    }
    Module1::Indicator[1] = QStringLiteral(" H");  // the help point taken below
    Module1::L = QStringLiteral("Average");
    Module1::TotalSec = 30.0 * n;
    Module1::SumsCorrect = n / 2.0;
    Module1::score1 = 50;
    Module1::Helpmarks = 1;
    Module1::GuideMarks = 0;
}

const QString kProduct = QStringLiteral("Tandrel   Type: Average    Date: 12/03/2027");

}  // namespace

class ReportTest : public QObject, public printedpages::ScriptedPrinter {
    Q_OBJECT

    Window1& window() { return Window1::instance(); }

    void print() { window().button(QStringLiteral("PrintButton")).Push(); }
    void installScriptedPrinter();
    // The whole program as a pupil finds it, menus and all, with this test's
    // printer.
    Window1& startProgram();
    // File > Print from its shortcut, which the menus' rules allow or refuse
    // as they stand.
    void printFromTheMenu(Window1& w) { QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier); }


private slots:
    void init();
    void cleanup() { platform::setPrinterDialog(nullptr); }

    // Rows and pages
    void rowsAndPageBreaks_data();
    void rowsAndPageBreaks();
    void rowLayout_data();
    void rowLayout();
    void answerColumnFollowsTheWidestEquation();
    void headers_data();
    void headers();

    // The end block
    void endBlockLayout_data();
    void endBlockLayout();
    void resultAndTimeLines_data();
    void resultAndTimeLines();
    void legendWhereARowIsMarkedGOrH_data();
    void legendWhereARowIsMarkedGOrH();

    // Page setup and the printer's page
    void storedPageSetupReachesTheDialog_data();
    void storedPageSetupReachesTheDialog();
    void jobIsNamedAfterThePupil();
    void layoutFollowsThePrintersPage();

    // The window afterwards
    void buttonsDuringTheDialog();
    void buttonsAfterwards_data();
    void buttonsAfterwards();

    // Printed from the File menu by a pupil
    void fileMenuPrintsOnlySumsDone();
    void cancelledFromTheFileMenuLeavesPrintUsable();
};

void ReportTest::installScriptedPrinter() {
    installPrinter([this] {
        Window1& w = window();
        return QStringList{
            w.button(QStringLiteral("ContinueButton")).Visible() ? QStringLiteral("continue shown") : QStringLiteral("continue hidden"),
            w.button(QStringLiteral("QuitButton")).Visible() ? QStringLiteral("quit shown") : QStringLiteral("quit hidden"),
            w.button(QStringLiteral("PrintButton")).Enabled() ? QStringLiteral("print enabled") : QStringLiteral("print disabled"),
            QStringLiteral("count %1").arg(Module1::Count)};
    });
}

Window1& ReportTest::startProgram() {
    Window1& w = testing::startProgram();
    installScriptedPrinter();
    return w;
}

void ReportTest::init() {
    testing::freshStart();
    installScriptedPrinter();

    Window1& w = window();  // its Open event runs before the test's data goes in
    Module1::Fon = kMarks;
    Module1::Tik = kTick;
    Module1::Cros = kCross;
    w.field(QStringLiteral("NameField")).SetText(QStringLiteral("Ann Smith"));
    w.field(QStringLiteral("DateField")).SetText(QStringLiteral("12/03/2027"));
    w.field(QStringLiteral("ClassField")).SetText(QString());
    // As a marked sum leaves them.
    w.button(QStringLiteral("OKButton")).SetVisible(false);
    w.button(QStringLiteral("EqButton")).SetVisible(false);
    w.button(QStringLiteral("PrintButton")).SetVisible(true);
    w.button(QStringLiteral("PrintButton")).SetEnabled(true);
    w.button(QStringLiteral("ContinueButton")).SetVisible(true);
    w.button(QStringLiteral("QuitButton")).SetVisible(true);
}

// --- rows and pages ------------------------------------------------------------------

void ReportTest::rowsAndPageBreaks_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("sums");
    QTest::addColumn<QList<int>>("rowsPerPage");  // rows at 88, 121, ... on page 1, 73, 106, ... after
    QTest::addColumn<int>("endPage");
    QTest::addColumn<int>("noteY");

    QTest::newRow("700 high, 14 sums: end block under the rows") << 700 << 14 << QList<int>{14} << 1 << 550;
    QTest::newRow("700 high, 17 sums: end block on a page of its own") << 700 << 17 << QList<int>{17} << 2 << 93;
    QTest::newRow("700 high, 36 sums: later pages take 18 rows") << 700 << 36 << QList<int>{17, 18, 1} << 3 << 106;
    QTest::newRow("a row at H - 66 is drawn") << 220 << 3 << QList<int>{3} << 2 << 93;
    QTest::newRow("a row at H - 65 goes to the next page") << 219 << 3 << QList<int>{2, 1} << 2 << 106;
    QTest::newRow("end block stays with its row at H - 131") << 285 << 3 << QList<int>{3} << 1 << 187;
    QTest::newRow("end block moves at H - 130") << 284 << 3 << QList<int>{3} << 2 << 93;
    QTest::newRow("page too short for a row: one a page, and it ends") << 100 << 3 << QList<int>{1, 1, 1} << 4 << 93;
    QTest::newRow("page too short, one sum") << 60 << 1 << QList<int>{1} << 2 << 93;
}

void ReportTest::rowsAndPageBreaks() {
    QFETCH(int, height);
    QFETCH(int, sums);
    QFETCH(QList<int>, rowsPerPage);
    QFETCH(int, endPage);
    QFETCH(int, noteY);
    pageHeight = height;
    markedSums(sums);
    print();

    QList<QPoint> expected;
    for (int page = 1; page <= rowsPerPage.size(); ++page)
        for (int k = 0; k < rowsPerPage[page - 1]; ++k) expected << QPoint(page, (page == 1 ? 88 : 73) + 33 * k);
    QCOMPARE(rowTops(), expected);
    QCOMPARE(Module1::Count, sums);

    const auto notes = startingWith(QStringLiteral("Note: "));
    QCOMPARE(int(notes.size()), 1);
    QCOMPARE(notes[0].page, endPage);
    QCOMPARE(notes[0].y, noteY);
    QCOMPARE(record->pages, endPage);  // nothing after the end block
    QVERIFY(record->released);
}

void ReportTest::rowLayout_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("secondAnswer");  // the pupil's second answer of sum 1
    QTest::addColumn<QList<int>>("row1");  // x of the answers, y of the first answer line, x of the marks
    QTest::addColumn<int>("row2Top");

    // "y = 40" is 33 wide: its mark would start at 136 + 135 + 33 = 304.
    QTest::newRow("ordinary row") << 575 << "40" << QList<int>{136, 261, 88, 234, 304} << 121;
    QTest::newRow("second mark ends at W - 40: still ordinary") << 344 << "40" << QList<int>{136, 261, 88, 234, 304} << 121;
    QTest::newRow("second mark past W - 40: answers go below") << 343 << "40" << QList<int>{45, 170, 112, 143, 213} << 145;
    // "y = 4" is 27.5 wide: the mark stands at the whole part of 298.5.
    QTest::newRow("fractional width is cut, not rounded") << 575 << "4" << QList<int>{136, 261, 88, 234, 298} << 121;
}

void ReportTest::rowLayout() {
    QFETCH(int, width);
    QFETCH(QString, secondAnswer);
    QFETCH(QList<int>, row1);
    QFETCH(int, row2Top);
    pageWidth = width;
    markedSums(2);
    Module1::Y2a[1] = secondAnswer;
    Module1::Indicator[1] = QStringLiteral(" HG");
    print();

    // After the header (name, type line, instruction) come the rows.
    const auto texts = drawn(1);
    const QList<DrawnText> rows(texts.begin() + std::min<qsizetype>(3, texts.size()), texts.end());
    const QString fault = twoRowsMismatch(rows, QStringLiteral(" HG"), secondAnswer, row1, row2Top);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void ReportTest::answerColumnFollowsTheWidestEquation() {
    // One long equation, in the last sum, moves the answers of every row.
    markedSums(3);
    Module1::Eq2[3] = QStringLiteral("12.5x – 0.75y = –1234.875");  // 25 characters, 137.5 wide
    print();
    const auto answers = startingWith(QStringLiteral("Answer:"));
    QCOMPARE(int(answers.size()), 3);
    for (const DrawnText& a : answers) QCOMPARE(a.x, 137 + 70);
}

void ReportTest::headers_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("sums");
    QTest::addColumn<int>("pages");
    QTest::newRow("no class, rows over three pages") << "" << 40 << 3;
    QTest::newRow("a class, rows over three pages") << "7B" << 40 << 3;
    QTest::newRow("a class, end block alone on page 2") << "7B" << 17 << 2;
}

void ReportTest::headers() {
    QFETCH(QString, className);
    QFETCH(int, sums);
    QFETCH(int, pages);
    window().field(QStringLiteral("ClassField")).SetText(className);
    markedSums(sums);
    print();
    QCOMPARE(record->pages, pages);

    for (int page = 1; page <= pages; ++page) {
        const auto texts = drawn(page);
        QVERIFY(texts.size() >= 2);
        const DrawnText& name = texts[0];
        const DrawnText& product = texts[1];
        QCOMPARE(name.text, QStringLiteral("Name: Ann Smith"));
        QCOMPARE(QPoint(name.x, name.y), QPoint(32, 36));
        QCOMPARE(name.wrap, 0);
        const QString wanted =
            page == 1 && !className.isEmpty() ? kProduct + QStringLiteral("   Class: ") + className : kProduct;
        QCOMPARE(product.text, wanted);
        QCOMPARE(QPoint(product.x, product.y), QPoint(32, 50));
        QCOMPARE(product.wrap, pageWidth - 52);
        for (const DrawnText* t : {&name, &product}) {
            QCOMPARE(t->font, QStringLiteral("Times"));
            QCOMPARE(t->size, 12);
            QVERIFY(t->bold && !t->italic);
            QCOMPARE(t->color, kBlack);
        }
    }
    const auto instructions = startingWith(QStringLiteral("Solve the simultaneous equations."));
    QCOMPARE(int(instructions.size()), 1);
    const DrawnText& instruction = instructions[0];
    QCOMPARE(instruction.page, 1);
    QCOMPARE(QPoint(instruction.x, instruction.y), QPoint(32, 73));
    QVERIFY(instruction.italic && !instruction.bold);
    QCOMPARE(instruction.size, 12);
}

// --- the end block --------------------------------------------------------------------

void ReportTest::endBlockLayout_data() {
    QTest::addColumn<int>("sums");
    QTest::addColumn<QList<int>>("lines");  // y of the note, result, time and legend lines
    QTest::newRow("under the last row") << 14 << QList<int>{550, 564, 588, 612};
    QTest::newRow("on a new page") << 17 << QList<int>{93, 107, 133, 159};
}

void ReportTest::endBlockLayout() {
    QFETCH(int, sums);
    QFETCH(QList<int>, lines);
    markedSums(sums);
    print();
    const int note = lines[0];
    struct Expected {
        QString text;  // the start of the text
        QString font;
        int size;
        bool bold, italic;
        QColor color;
        int x, y, wrap;
    };
    const int wrap = pageWidth - 52;
    const QList<Expected> expected = {
        {QStringLiteral("Note: "), QStringLiteral("Times"), 12, false, false, kBlack, 32, note, 0},
        {kTick, kMarks, 12, false, false, kRed, 62, note, 0},
        {kCross, kMarks, 12, false, false, kRed, 134, note, 0},
        {QStringLiteral("= correct; "), QStringLiteral("Times"), 12, false, false, kBlack, 77, note, 0},
        {QStringLiteral("= wrong."), QStringLiteral("Times"), 12, false, false, kBlack, 148, note, 0},
        {QStringLiteral("RESULT: "), QStringLiteral("Times"), 12, true, false, kBlack, 32, lines[1], wrap},
        {QStringLiteral("Total time: "), QStringLiteral("Times"), 12, true, false, kBlack, 32, lines[2], wrap},
        {QStringLiteral("(Below the number"), QStringLiteral("Times"), 10, false, true, kBlack, 32, lines[3], wrap},
    };
    const auto texts = drawn(record->pages);
    QVERIFY(texts.size() >= std::size_t(expected.size()));
    QList<DrawnText> block(texts.end() - expected.size(), texts.end());
    for (int i = 0; i < expected.size(); ++i) {
        const DrawnText& got = block[i];
        const Expected& want = expected[i];
        const QString where = QStringLiteral("\"%1\" drawn as \"%2\" at %3, %4").arg(want.text, got.text).arg(got.x).arg(got.y);
        QVERIFY2(got.text.startsWith(want.text), qPrintable(where));
        QVERIFY2(got.font == want.font && got.size == want.size, qPrintable(where));
        QVERIFY2(got.bold == want.bold && got.italic == want.italic && got.color == want.color, qPrintable(where));
        QVERIFY2(got.x == want.x && got.y == want.y && got.wrap == want.wrap, qPrintable(where));
    }
    if (note == 93) {  // the end block's own page has the later pages' header
        const auto page = drawn(record->pages);
        QCOMPARE(int(page.size()), 2 + expected.size());
        QCOMPARE(page[1].text, kProduct);
    }
}

void ReportTest::resultAndTimeLines_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("totalSec");
    QTest::addColumn<int>("sums");
    QTest::addColumn<double>("sumsCorrect");
    QTest::addColumn<double>("score");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("time");

    QTest::newRow("under a minute a sum") << "." << 100.0 << 3 << 2.5 << 62.5
        << "RESULT: Sums done: 3; Sums correct: 2.5; Score: 62.5/100 Marks."
        << "Total time: 0:1:40. Average time per sum: 33.3 s.";
    QTest::newRow("a minute or more a sum") << "." << 750.0 << 10 << 7.5 << 70.0
        << "RESULT: Sums done: 10; Sums correct: 7.5; Score: 70/100 Marks."
        << "Total time: 0:12:30. Average time per sum: 1 min. 15 s.";
    QTest::newRow("over an hour, no leading zeros") << "." << 3725.0 << 10 << 10.0 << 100.0
        << "RESULT: Sums done: 10; Sums correct: 10; Score: 100/100 Marks."
        << "Total time: 1:2:5. Average time per sum: 6 min. 12.5 s.";
    QTest::newRow("seconds over the minutes keep one decimal") << "." << 1863.0 << 10 << 0.0 << 0.0
        << "RESULT: Sums done: 10; Sums correct: 0; Score: 0/100 Marks."
        << "Total time: 0:31:3. Average time per sum: 3 min. 6.3 s.";
    QTest::newRow("exactly a minute") << "." << 60.0 << 1 << 1.0 << 100.0
        << "RESULT: Sums done: 1; Sums correct: 1; Score: 100/100 Marks."
        << "Total time: 0:1:0. Average time per sum: 1 min. 0 s.";
    QTest::newRow("decimal comma") << "," << 100.0 << 3 << 2.5 << 62.5
        << "RESULT: Sums done: 3; Sums correct: 2,5; Score: 62,5/100 Marks."
        << "Total time: 0:1:40. Average time per sum: 33,3 s.";
}

void ReportTest::resultAndTimeLines() {
    QFETCH(QString, separator);
    QFETCH(double, totalSec);
    QFETCH(int, sums);
    QFETCH(double, sumsCorrect);
    QFETCH(double, score);
    QFETCH(QString, result);
    QFETCH(QString, time);
    platform::setSystemDecimalSeparator(separator);
    markedSums(sums);
    Module1::TotalSec = totalSec;
    Module1::SumsCorrect = sumsCorrect;
    Module1::score1 = score;
    print();
    const auto results = startingWith(QStringLiteral("RESULT: "));
    const auto times = startingWith(QStringLiteral("Total time: "));
    QCOMPARE(int(results.size()), 1);
    QCOMPARE(int(times.size()), 1);
    QCOMPARE(results[0].text, result);
    QCOMPARE(times[0].text, time);
}

// The note explains the letters below the sums' numbers, so it stands
// wherever a row carries one. Help on a sum answered all wrong costs
// nothing (Helpmarks takes it back), but its row keeps the "H".
void ReportTest::legendWhereARowIsMarkedGOrH_data() {
    QTest::addColumn<QStringList>("indicators");  // of rows 1 and 2
    QTest::addColumn<int>("helpmarks");
    QTest::addColumn<int>("guideMarks");
    QTest::addColumn<bool>("legend");
    QTest::newRow("neither") << QStringList{"", ""} << 0 << 0 << false;
    QTest::newRow("help") << QStringList{" H", ""} << 1 << 0 << true;
    QTest::newRow("guide") << QStringList{" G", " G"} << 0 << 2 << true;
    QTest::newRow("both") << QStringList{" HG", " H"} << 2 << 1 << true;
    QTest::newRow("help on a sum all wrong") << QStringList{" H", ""} << 0 << 0 << true;
}

void ReportTest::legendWhereARowIsMarkedGOrH() {
    QFETCH(QStringList, indicators);
    QFETCH(int, helpmarks);
    QFETCH(int, guideMarks);
    QFETCH(bool, legend);
    markedSums(2);
    Module1::Indicator[1] = indicators[0];
    Module1::Indicator[2] = indicators[1];
    Module1::Helpmarks = helpmarks;
    Module1::GuideMarks = guideMarks;
    print();
    const auto legends = startingWith(QStringLiteral("(Below"));
    QCOMPARE(int(legends.size()), legend ? 1 : 0);
    if (legend)
        QCOMPARE(legends[0].text, QStringLiteral("(Below the number of a sum, G = Guide used; H = Help used successfully.)"));
}

// --- page setup and the printer's page ----------------------------------------------------

void ReportTest::storedPageSetupReachesTheDialog_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("withSetup");
    QTest::addColumn<QString>("given");
    const QString letter = QStringLiteral("paper=Letter; orientation=landscape; margins=36,18,30,20");
    QTest::newRow("none chosen: dialog without a setup") << "" << false << "";
    QTest::newRow("a chosen page") << letter << true << letter;
    QTest::newRow("an unreadable text: the default page") << "garbled" << true << PageSetup().SetupString();
}

void ReportTest::storedPageSetupReachesTheDialog() {
    QFETCH(QString, stored);
    QFETCH(bool, withSetup);
    QFETCH(QString, given);
    Module1::PageSetup = stored;
    markedSums(1);
    print();
    QCOMPARE(dialogs, 1);
    QCOMPARE(dialogHadSetup, withSetup);
    QCOMPARE(dialogSetupText, given);
    QCOMPARE(Module1::PageSetup, stored);  // printing never changes it
}

// The job carries the program's and the pupil's names, which the printer
// dialog offers as the PDF file's name.
void ReportTest::jobIsNamedAfterThePupil() {
    markedSums(1);
    print();
    QCOMPARE(dialogJobName, QStringLiteral("Tandrel - Ann Smith"));
}

void ReportTest::layoutFollowsThePrintersPage() {
    // The stored page is A4 portrait; in the printer dialog the pupil turns
    // the page: breaks and wraps follow the printer's page, 760 x 500.
    Module1::PageSetup = QStringLiteral("paper=A4; orientation=portrait; margins=10,10,10,10");
    pageWidth = 760;
    pageHeight = 500;
    markedSums(12);
    print();
    QCOMPARE(startingWith(QStringLiteral("Tandrel"))[0].wrap, 760 - 52);
    QCOMPARE(startingWith(QStringLiteral("RESULT"))[0].wrap, 760 - 52);
    // Rows while the top is at most 434: 88 to 418 on page 1 (11 rows).
    QCOMPARE(rowTops().at(10), QPoint(1, 418));
    QCOMPARE(rowTops().at(11), QPoint(2, 73));
}

// --- the window afterwards ----------------------------------------------------------------

void ReportTest::buttonsDuringTheDialog() {
    markedSums(3);
    Module1::Count = 7;  // left by an earlier report
    print();
    QCOMPARE(stateDuringDialog, QStringList({"continue hidden", "quit hidden", "print disabled", "count 0"}));
    QCOMPARE(Module1::AveSec, 30.0);  // worked out before the dialog opens
}

void ReportTest::buttonsAfterwards_data() {
    QTest::addColumn<QString>("outcome");  // printed, cancelled, cannot begin, job error
    QTest::addColumn<int>("sums");
    QTest::addColumn<int>("flag2Before");
    QTest::addColumn<QString>("sumInProgress");  // the button that shows a sum in progress, if any
    QTest::addColumn<bool>("printEnabled");
    QTest::addColumn<bool>("continueShown");
    QTest::addColumn<int>("flag2After");
    QTest::addColumn<int>("beeps");

    QTest::newRow("printed") << "printed" << 3 << 0 << "" << false << false << 1 << 0;
    QTest::newRow("printed again") << "printed" << 3 << 1 << "" << false << false << 1 << 0;
    QTest::newRow("cancelled") << "cancelled" << 3 << 0 << "" << true << true << 0 << 0;
    QTest::newRow("cancelled at sum 200") << "cancelled" << 200 << 0 << "" << true << false << 0 << 0;
    QTest::newRow("cancelled after a printed report") << "cancelled" << 3 << 1 << "" << true << false << 1 << 0;
    QTest::newRow("cancelled while a sum awaits its answers") << "cancelled" << 3 << 0 << "OKButton" << true << false << 0 << 0;
    QTest::newRow("cancelled while a pair is keyed in") << "cancelled" << 3 << 0 << "EqButton" << true << false << 0 << 0;
    QTest::newRow("painting cannot begin") << "cannot begin" << 3 << 0 << "" << true << true << 0 << 1;
    QTest::newRow("the job reports an error") << "job error" << 3 << 0 << "" << true << true << 0 << 1;
    QTest::newRow("job error after a printed report") << "job error" << 3 << 1 << "" << true << false << 1 << 1;
}

void ReportTest::buttonsAfterwards() {
    QFETCH(QString, outcome);
    QFETCH(int, sums);
    QFETCH(int, flag2Before);
    QFETCH(QString, sumInProgress);
    QFETCH(bool, printEnabled);
    QFETCH(bool, continueShown);
    QFETCH(int, flag2After);
    QFETCH(int, beeps);
    markedSums(sums);
    Module1::score1 = 62.5;
    Module1::flag2 = flag2Before;
    cancel = outcome == QStringLiteral("cancelled");
    if (outcome == QStringLiteral("cannot begin")) failure = RecordingGraphics::Failure::AtStart;
    if (outcome == QStringLiteral("job error")) failure = RecordingGraphics::Failure::AtEnd;
    Window1& w = window();
    if (!sumInProgress.isEmpty()) w.button(sumInProgress).SetVisible(true);
    platform::StaticText& message = w.label(QStringLiteral("RorWStaticText"));
    message.SetTextColor(textcolours::message::kVerdict);
    const int beepsBefore = platform::beepCount();

    print();

    const platform::PushButton& printButton = w.button(QStringLiteral("PrintButton"));
    QCOMPARE(printButton.Enabled(), printEnabled);
    QVERIFY(printButton.Visible());
    QCOMPARE(w.button(QStringLiteral("ContinueButton")).Visible(), continueShown);
    QVERIFY(w.button(QStringLiteral("QuitButton")).Visible());
    QCOMPARE(Module1::flag2, flag2After);
    QCOMPARE(platform::beepCount() - beepsBefore, beeps);
    QCOMPARE(message.Text(), QStringLiteral("Your Score: 62.5/100 Marks."));
    QCOMPARE(message.TextColor(), textcolours::message::kVerdict);
    if (outcome == QStringLiteral("cancelled")) QCOMPARE(Module1::Count, 0);
    if (outcome == QStringLiteral("cannot begin")) QVERIFY(record->texts.empty());
    if (outcome != QStringLiteral("cancelled")) QVERIFY(record->released);
}

// --- printed from the File menu -------------------------------------------------------

// While a pair is keyed in, File > Print waits as the Print button does: the
// pair has no equations or answers yet, and after a refused pair the arrays
// hold the refused numbers. The report then holds the sums done, each with
// its equations, and its figures agree with its rows.
void ReportTest::fileMenuPrintsOnlySumsDone() {
    Window1& w = startProgram();
    practice::startPractice(w, 3);
    printFromTheMenu(w);  // the first pair: not even a type of sums is marked yet
    QCOMPARE(dialogs, 0);
    practice::keyInPair(w, {"2", "3", "12", "4", "-3", "6"});
    w.button(QStringLiteral("EqButton")).Push();
    practice::answer(w, QStringLiteral("3"), QStringLiteral("2"));
    w.button(QStringLiteral("ContinueButton")).Push();
    printFromTheMenu(w);
    QCOMPARE(dialogs, 0);
    practice::keyInPair(w, {"1", "1", "2", "2", "2", "4"});  // no single solution: refused
    w.button(QStringLiteral("EqButton")).Push();
    QVERIFY(w.button(QStringLiteral("EqButton")).Visible());
    printFromTheMenu(w);
    QCOMPARE(dialogs, 0);

    practice::keyInPair(w, {"1", "1", "5", "1", "-1", "1"});
    w.button(QStringLiteral("EqButton")).Push();
    practice::answer(w, QStringLiteral("3"), QStringLiteral("2"));
    printFromTheMenu(w);
    QCOMPARE(dialogs, 1);
    QCOMPARE(int(rowTops().size()), 2);
    const QString dash(QChar(0x2013));
    QStringList equations;
    for (const DrawnText& t : drawn())
        if (t.x == 60) equations << t.text;
    QCOMPARE(equations, QStringList({"2x + 3y = 12", "4x " + dash + " 3y = 6", "x + y = 5", "x " + dash + " y = 1"}));
    QCOMPARE(int(startingWith(QStringLiteral("Answer:")).size()), 2);
    QCOMPARE(startingWith(QStringLiteral("RESULT"))[0].text,
             QStringLiteral("RESULT: Sums done: 2; Sums correct: 2; Score: 100/100 Marks."));
    QVERIFY(drawn(1)[1].text.startsWith(QStringLiteral("Tandrel   Type: Sums by User    Date: ")));
    QCOMPARE(w.label(QStringLiteral("RorWStaticText")).Text(), QStringLiteral("Your Score: 100/100 Marks."));
}

// A cancelled File > Print leaves the window as a cancelled click of Print
// does: the button usable, so that on the next sum the pointer passing over
// it leaves the verdict and its right answers alone. A printed report
// disables it for good, File > Print cancelled after it too.
void ReportTest::cancelledFromTheFileMenuLeavesPrintUsable() {
    Window1& w = startProgram();
    platform::PushButton& printButton = w.button(QStringLiteral("PrintButton"));
    platform::StaticText& message = w.label(QStringLiteral("RorWStaticText"));
    practice::startPractice(w, 1);
    practice::answerRight(w);
    cancel = true;
    printFromTheMenu(w);
    QCOMPARE(dialogs, 1);
    QVERIFY(printButton.Visible() && printButton.Enabled());
    QVERIFY(w.button(QStringLiteral("ContinueButton")).Visible());

    w.button(QStringLiteral("ContinueButton")).Push();
    platform::scriptRandom({0.5});  // the fourth opening
    practice::answerWrong(w);
    const QString verdict = QStringLiteral("Oh no! The answers are: x = ") + Module1::Ans1s[2] +
                            QStringLiteral("; y = ") + Module1::Ans2s[2];
    QCOMPARE(message.Text(), verdict);
    printButton.MouseEnter();
    QCOMPARE(message.Text(), verdict);
    printButton.MouseExit();
    QCOMPARE(message.Text(), verdict);

    cancel = false;
    printFromTheMenu(w);
    QCOMPARE(dialogs, 2);
    QCOMPARE(Module1::flag2, 1);
    QVERIFY(!printButton.Enabled());
    cancel = true;
    printFromTheMenu(w);
    QCOMPARE(dialogs, 3);
    QVERIFY(!printButton.Enabled());
}

QTEST_MAIN(ReportTest)
#include "tst_report.moc"
