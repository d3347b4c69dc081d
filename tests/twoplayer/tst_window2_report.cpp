// The printed two-player report, drawn on recording page graphics after
// games played through the window: each player's rows and page breaks, the
// headers, the end blocks with both results and the winner, the printer's
// page, the window after printing, cancelling or a failed job, and the hover
// texts of the Print button.
//
// Widths are measured by a simple rule so that every position can be worked
// out by hand: in "Times" a character is 0.55 of the size wide, in any other
// font 0.8 of it.
#include "platform/desktopseams.h"
#include "platform/menus.h"
#include "base/numbers.h"
#include "platform/printrecorder.h"
#include "presentation/TextColours.h"
#include "state/Module1.h"
#include "support/printedpages.h"
#include "support/shellfixture.h"
#include "support/testing.h"
#include "support/twoplayer.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QTest>

using platform::DrawnText;
using platform::PageSetup;
using platform::RecordingGraphics;
using namespace printedpages;

namespace {

const QColor kFeedback = textcolours::message::kVerdict;

QStringList times(int n, const QString& pattern) {
    QStringList patterns;
    for (int i = 0; i < n; ++i) patterns << pattern;
    return patterns;
}

// A game played through the window by "Ada" and "Bo", who answer their sums
// in turns; each sum is marked by a pattern such as "RW" (R a right answer,
// W a wrong one), and each player answers at least the first sum that
// "Start" serves. With no patterns at all the players are entered but
// "Start" is never pressed, so that neither has a sum.
Window2& play(const QStringList& p1, const QStringList& p2, const QString& class1 = QString(),
              const QString& class2 = QString()) {
    platform::setInstalledFonts([] { return QStringList{kMarks}; });
    Window2& w = twoplayer::openFromPractice(1, QStringLiteral("Ada"), class1);
    twoplayer::enterPlayer2(w, QStringLiteral("Bo"), class2);
    if (p1.isEmpty() && p2.isEmpty()) return w;
    QTest::mouseClick(&w.button("StartButton"), Qt::LeftButton);
    for (qsizetype i = 0; i < std::max(p1.size(), p2.size()); ++i) {
        for (const int player : {1, 2}) {
            const QStringList& patterns = player == 1 ? p1 : p2;
            if (i >= patterns.size()) continue;
            if (i > 0) twoplayer::next(w, player);
            twoplayer::mark(w, player, patterns[i].at(0) == u'R', patterns[i].at(1) == u'R');
        }
    }
    return w;
}

// The same texts for every sum dealt, so that positions can be worked out:
// equations 12 and 10 characters (66 and 55 points wide in Times 10), so the
// answer column X is 136; "Your ans: x = 2;" is 88 wide and "y = 4" 27.5.
// The marks stay as the game left them.
void sameTexts() {
    for (int i = 1; i <= Module1::N; ++i) {
        Module1::Eq1[i] = QStringLiteral("3x + 2y = 12");
        Module1::Eq2[i] = QStringLiteral("x – y = –1");
        Module1::Ans1s[i] = QStringLiteral("2");
        Module1::Ans2s[i] = QStringLiteral("3");
        Module1::Y1a[i] = QStringLiteral("2");
        Module1::Y2a[i] = QStringLiteral("4");
    }
}

QString typeLine() { return QStringLiteral("Tandrel   Type: Average    Date: ") + Module1::DateS; }

QString describe(const DrawnText& t) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7,%8|%9|p%10")
        .arg(t.text, t.font)
        .arg(t.size)
        .arg(t.bold)
        .arg(t.italic)
        .arg(t.color.name())
        .arg(t.x)
        .arg(t.y)
        .arg(t.wrap)
        .arg(t.page);
}

void hover(platform::PushButton& button, bool enter) {
    if (enter) {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&button, &event);
    } else {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(&button, &event);
    }
}

}  // namespace

class Window2ReportTest : public QObject, public printedpages::ScriptedPrinter {
    Q_OBJECT

    // What the window shows while the printer dialog is open.
    static QStringList windowState() {
        Window2& w = Window2::instance();
        auto shown = [&w](const char* name) { return w.button(name).Visible() ? QStringLiteral("shown") : QStringLiteral("hidden"); };
        return QStringList{QStringLiteral("continue %1 %2").arg(shown("ContinueButton1"), shown("ContinueButton2")),
                             QStringLiteral("quit ") + shown("QuitButton"),
                             QStringLiteral("print ") + shown("PrintButton") +
                                 (w.button("PrintButton").Enabled() ? QStringLiteral(" enabled") : QStringLiteral(" disabled")),
                             QStringLiteral("count %1").arg(Module1::Count)};
    }

    static void print(Window2& w) { w.button("PrintButton").Push(); }

    // The page on which Player 1's pages end.
    int lastPageOfPlayer1() const { return startingWith(QStringLiteral("Note: ")).at(0).page; }
    // The eight texts of an end block, at the end of the given page.
    QList<DrawnText> endBlockOn(int page) const {
        const auto texts = drawn(page);
        return texts.size() < 8 ? QList<DrawnText>() : QList<DrawnText>(texts.end() - 8, texts.end());
    }

private slots:
    void init();
    void cleanupTestCase() { platform::Windows::discardAll(); }

    // Rows and pages
    void rowsAndPageBreaks_data();
    void rowsAndPageBreaks();
    void rowLayout_data();
    void rowLayout();
    void rowsAreThePlayersOwnSums();
    void answerColumnFollowsTheWidestEquationOfEitherPlayer();
    void headers_data();
    void headers();
    void layoutFollowsThePrintersPage();

    // The end blocks
    void endBlockLayout_data();
    void endBlockLayout();
    void resultsAndWinner_data();
    void resultsAndWinner();

    // The window around the report
    void jobIsNamedAfterBothPlayers();
    void buttonsDuringTheDialog();
    void buttonsAfterwards_data();
    void buttonsAfterwards();
    void printedAgainFromTheFileMenu();
    void hoverTextsOnceTheButtonIsDisabled();
};

void Window2ReportTest::init() {
    testing::freshStart();
    installPrinter(windowState);
}

// --- rows and pages ------------------------------------------------------------------

void Window2ReportTest::rowsAndPageBreaks_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("sums1");
    QTest::addColumn<int>("sums2");
    // Rows on each of the player's pages: at 88, 121, ... on the player's
    // first page, at 73, 106, ... on a later one.
    QTest::addColumn<QList<int>>("rows1");
    QTest::addColumn<QPoint>("note1");  // page and y of the player's "Note: "
    QTest::addColumn<QList<int>>("rows2");
    QTest::addColumn<QPoint>("note2");

    QTest::newRow("both end blocks under their rows")
        << 700 << 2 << 1 << QList<int>{2} << QPoint(1, 154) << QList<int>{1} << QPoint(2, 121);
    QTest::newRow("17 rows fill the first page, end block on a page of its own")
        << 700 << 17 << 1 << QList<int>{17} << QPoint(2, 93) << QList<int>{1} << QPoint(3, 121);
    QTest::newRow("later pages take 18 rows, the last at 634")
        << 700 << 36 << 18 << QList<int>{17, 18, 1} << QPoint(3, 106) << QList<int>{17, 1} << QPoint(5, 106);
    QTest::newRow("a row at H - 66 is drawn")
        << 220 << 3 << 1 << QList<int>{3} << QPoint(2, 93) << QList<int>{1} << QPoint(3, 121);
    // Player 2's block: 88 + 95 is exactly H - 36, and the block fits.
    QTest::newRow("a row at H - 65 goes to the next page")
        << 219 << 3 << 1 << QList<int>{2, 1} << QPoint(2, 106) << QList<int>{1} << QPoint(3, 121);
    QTest::newRow("end block stays with its row at H - 131")
        << 285 << 3 << 3 << QList<int>{3} << QPoint(1, 187) << QList<int>{3} << QPoint(2, 187);
    QTest::newRow("end block moves at H - 130")
        << 284 << 3 << 3 << QList<int>{3} << QPoint(2, 93) << QList<int>{3} << QPoint(4, 93);
    QTest::newRow("page too short for a row: one a page, and it ends")
        << 100 << 3 << 2 << QList<int>{1, 1, 1} << QPoint(4, 93) << QList<int>{1, 1} << QPoint(7, 93);
    QTest::newRow("no sums: headers and end blocks only")
        << 700 << 0 << 0 << QList<int>{0} << QPoint(1, 121) << QList<int>{0} << QPoint(2, 121);
}

void Window2ReportTest::rowsAndPageBreaks() {
    QFETCH(int, height);
    QFETCH(int, sums1);
    QFETCH(int, sums2);
    QFETCH(QList<int>, rows1);
    QFETCH(QPoint, note1);
    QFETCH(QList<int>, rows2);
    QFETCH(QPoint, note2);
    pageHeight = height;
    Window2& w = play(times(sums1, QStringLiteral("RW")), times(sums2, QStringLiteral("WR")));
    sameTexts();
    print(w);

    QList<QPoint> expected;
    auto addRows = [&expected](int firstPage, const QList<int>& rows) {
        for (int k = 0; k < rows.size(); ++k)
            for (int r = 0; r < rows[k]; ++r) expected << QPoint(firstPage + k, (k == 0 ? 88 : 73) + 33 * r);
    };
    addRows(1, rows1);
    addRows(note1.x() + 1, rows2);  // Player 2 always from a new page
    QCOMPARE(rowTops(), expected);
    QCOMPARE(Module1::Count, sums2);

    const auto notes = startingWith(QStringLiteral("Note: "));
    QCOMPARE(int(notes.size()), 2);
    QCOMPARE(QPoint(notes[0].page, notes[0].y), note1);
    QCOMPARE(QPoint(notes[1].page, notes[1].y), note2);
    QCOMPARE(record->pages, note2.x());  // nothing after Player 2's end block
    QVERIFY(record->released);
}

void Window2ReportTest::rowLayout_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("secondAnswer");  // Player 1's second answer of the first sum
    QTest::addColumn<QList<int>>("row1");  // x of the answers, y of the first answer line, x of the marks
    QTest::addColumn<int>("row2Top");
    QTest::addColumn<int>("noteY");

    // "y = 40" is 33 wide: its mark would start at 136 + 135 + 33 = 304.
    QTest::newRow("ordinary row") << 575 << "40" << QList<int>{136, 261, 88, 234, 304} << 121 << 154;
    QTest::newRow("second mark ends at W - 40: still ordinary")
        << 344 << "40" << QList<int>{136, 261, 88, 234, 304} << 121 << 154;
    QTest::newRow("second mark past W - 40: answers go below")
        << 343 << "40" << QList<int>{45, 170, 112, 143, 213} << 145 << 178;
    // "y = 4" is 27.5 wide: the mark stands at the whole part of 298.5.
    QTest::newRow("fractional width is cut, not rounded") << 575 << "4" << QList<int>{136, 261, 88, 234, 298} << 121 << 154;
}

void Window2ReportTest::rowLayout() {
    QFETCH(int, width);
    QFETCH(QString, secondAnswer);
    QFETCH(QList<int>, row1);
    QFETCH(int, row2Top);
    QFETCH(int, noteY);
    pageWidth = width;
    Window2& w = play({QStringLiteral("RW"), QStringLiteral("RW")}, {QStringLiteral("RW")});
    sameTexts();
    Module1::Y2a[w.sumNumber(1, 1)] = secondAnswer;
    print(w);

    // After the header (name, type line, instruction) come the rows.
    // A game records no Help or Guide.
    const auto texts = drawn(1);
    const QList<DrawnText> rows(texts.begin() + std::min<qsizetype>(3, texts.size()), texts.end());
    const QString fault = twoRowsMismatch(rows, QString(), secondAnswer, row1, row2Top);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The end block follows the last row's top, moved or not.
    QCOMPARE(startingWith(QStringLiteral("Note: ")).at(0).y, noteY);
    // Player 2's row is not that wide: it keeps the answer column.
    QCOMPARE(startingWith(QStringLiteral("Answer:")).at(2).x, 136);
}

void Window2ReportTest::rowsAreThePlayersOwnSums() {
    // Served in turns: Player 1 has sums 1, 3 and 5, Player 2 sums 2 and 4.
    Window2& w = play(times(3, QStringLiteral("RR")), {QStringLiteral("RW"), QStringLiteral("WW")});
    QCOMPARE(Module1::N, 5);
    for (int i = 1; i <= 5; ++i) Module1::Eq1[i] = QStringLiteral("sum %1").arg(i);
    print(w);

    QStringList rows;
    for (const DrawnText& t : record->texts)
        if (t.x == 32 && t.size == 10) rows << QStringLiteral("p%1 %2").arg(t.page).arg(t.text);
        else if (t.x == 60 && t.text.startsWith(QStringLiteral("sum "))) rows.last() += u' ' + t.text;
    QCOMPARE(rows, QStringList({"p1 1. sum 1", "p1 2. sum 3", "p1 3. sum 5", "p2 1. sum 2", "p2 2. sum 4"}));
    // Each row carries its own sum's answers and marks.
    const auto yours = startingWith(QStringLiteral("Your ans: "));
    QCOMPARE(int(yours.size()), 5);
    QCOMPARE(yours[3].text, QStringLiteral("Your ans: x = ") + Module1::Y1a[2] + u';');
    const auto marks = [this](int page) {
        QStringList out;
        for (const DrawnText& t : drawn(page))
            if (t.size == 12 && t.font == kMarks && t.y > 88) out << t.text;
        return out;
    };
    QCOMPARE(marks(1).mid(0, 6), QStringList({kTick, kTick, kTick, kTick, kTick, kTick}));
    QCOMPARE(marks(2).mid(0, 4), QStringList({kTick, kCross, kCross, kCross}));
}

void Window2ReportTest::answerColumnFollowsTheWidestEquationOfEitherPlayer() {
    // One long equation, in Player 2's last sum, moves the answers of every
    // row of both players.
    Window2& w = play(times(2, QStringLiteral("RR")), times(2, QStringLiteral("RR")));
    sameTexts();
    Module1::Eq2[w.sumNumber(2, 2)] = QStringLiteral("12.5x – 0.75y = –1234.875");  // 25 characters, 137.5 wide
    print(w);
    const auto answers = startingWith(QStringLiteral("Answer:"));
    QCOMPARE(int(answers.size()), 4);
    for (const DrawnText& a : answers) QCOMPARE(a.x, 137 + 70);
}

void Window2ReportTest::headers_data() {
    QTest::addColumn<QString>("class1");
    QTest::addColumn<QString>("class2");
    QTest::addColumn<int>("sums1");
    QTest::addColumn<int>("sums2");
    QTest::newRow("Player 1's class, rows over three pages") << "7B" << "" << 40 << 1;
    QTest::newRow("Player 2's class, rows over three pages") << "" << "8C" << 1 << 40;
    QTest::newRow("both classes, end blocks on pages of their own") << "7B" << "8C" << 17 << 17;
}

void Window2ReportTest::headers() {
    QFETCH(QString, class1);
    QFETCH(QString, class2);
    QFETCH(int, sums1);
    QFETCH(int, sums2);
    Window2& w = play(times(sums1, QStringLiteral("RR")), times(sums2, QStringLiteral("RR")), class1, class2);
    sameTexts();
    print(w);
    const int last1 = lastPageOfPlayer1();
    QVERIFY(!Module1::DateS.isEmpty());

    for (int page = 1; page <= record->pages; ++page) {
        const bool player1 = page <= last1;
        const bool first = page == 1 || page == last1 + 1;
        const QString className = player1 ? class1 : class2;
        const auto texts = drawn(page);
        QVERIFY(texts.size() >= 2);
        const DrawnText& name = texts[0];
        const DrawnText& type = texts[1];
        QCOMPARE(name.text, player1 ? QStringLiteral("Name: Ada") : QStringLiteral("Name: Bo"));
        QCOMPARE(QPoint(name.x, name.y), QPoint(32, 36));
        QCOMPARE(name.wrap, 0);
        const QString wanted =
            first && !className.isEmpty() ? typeLine() + QStringLiteral("   Class: ") + className : typeLine();
        QCOMPARE(type.text, wanted);
        QCOMPARE(QPoint(type.x, type.y), QPoint(32, 50));
        QCOMPARE(type.wrap, pageWidth - 52);
        for (const DrawnText* t : {&name, &type}) {
            QCOMPARE(t->font, QStringLiteral("Times"));
            QCOMPARE(t->size, 12);
            QVERIFY(t->bold && !t->italic);
            QCOMPARE(t->color, kBlack);
        }
        if (first) {
            QVERIFY(texts.size() >= 3);
            const DrawnText& instruction = texts[2];
            QCOMPARE(instruction.text, QStringLiteral("Solve the simultaneous equations."));
            QCOMPARE(QPoint(instruction.x, instruction.y), QPoint(32, 73));
            QVERIFY(instruction.italic && !instruction.bold);
            QCOMPARE(instruction.size, 12);
        }
    }
    QCOMPARE(int(startingWith(QStringLiteral("Solve the simultaneous equations.")).size()), 2);
}

void Window2ReportTest::layoutFollowsThePrintersPage() {
    // The stored page is A4 portrait; in the printer dialog the players turn
    // the page: breaks and wraps follow the printer's page, 760 x 500.
    Module1::PageSetup = QStringLiteral("paper=A4; orientation=portrait; margins=10,10,10,10");
    pageWidth = 760;
    pageHeight = 500;
    Window2& w = play(times(12, QStringLiteral("RR")), {QStringLiteral("RR")});
    sameTexts();
    print(w);
    QVERIFY(dialogHadSetup);
    for (const QString& start : {QStringLiteral("Tandrel"), QStringLiteral("Ada. RESULT"), QStringLiteral("Winner")})
        for (const DrawnText& t : startingWith(start)) QCOMPARE(t.wrap, 760 - 52);
    // Rows while the top is at most 434: 88 to 418 on page 1 (11 rows).
    QCOMPARE(rowTops().at(10), QPoint(1, 418));
    QCOMPARE(rowTops().at(11), QPoint(2, 73));
}

// --- the end blocks ---------------------------------------------------------------------

void Window2ReportTest::endBlockLayout_data() {
    QTest::addColumn<int>("sums1");
    QTest::addColumn<QList<int>>("lines1");  // y of Player 1's note, result, result and winner lines
    QTest::newRow("under the last row") << 2 << QList<int>{154, 168, 192, 216};
    QTest::newRow("on a page of its own") << 17 << QList<int>{93, 107, 133, 159};
}

void Window2ReportTest::endBlockLayout() {
    QFETCH(int, sums1);
    QFETCH(QList<int>, lines1);
    // Player 2, with one sum, always has room under the row.
    const QList<int> lines2 = {121, 135, 159, 183};
    Window2& w = play(times(sums1, QStringLiteral("RW")), {QStringLiteral("RW")}, QStringLiteral("7B"));
    sameTexts();
    print(w);

    struct Expected {
        QString text;  // the start of the text
        QString font;
        bool bold;
        QColor color;
        int x, line, wrap;
    };
    const bool ownPage = lines1[0] == 93;
    const int wrap = pageWidth - 52;
    auto expected = [&](const QString& first, const QString& second, bool alone) {
        return QList<Expected>{
            {QStringLiteral("Note: "), QStringLiteral("Times"), false, kBlack, 32, 0, 0},
            {kTick, kMarks, false, kRed, 62, 0, 0},
            {kCross, kMarks, false, kRed, 134, 0, alone ? 0 : pageWidth - 20},
            {QStringLiteral("= correct; "), QStringLiteral("Times"), false, kBlack, 77, 0, 0},
            {QStringLiteral("= wrong."), QStringLiteral("Times"), false, kBlack, 148, 0, 0},
            {first, QStringLiteral("Times"), true, kBlack, 32, 1, wrap},
            {second, QStringLiteral("Times"), true, kBlack, 32, 2, wrap},
            {QStringLiteral("Winner: "), QStringLiteral("Times"), true, kBlack, 32, 3, wrap},
        };
    };
    const int last1 = lastPageOfPlayer1();
    const QList<std::tuple<int, QList<int>, QList<Expected>>> blocks = {
        {last1, lines1, expected(QStringLiteral("Ada. RESULT"), QStringLiteral("Bo. RESULT"), ownPage)},
        {record->pages, lines2, expected(QStringLiteral("Bo. RESULT"), QStringLiteral("Ada. RESULT"), false)},
    };
    for (const auto& [page, lines, items] : blocks) {
        const QList<DrawnText> block = endBlockOn(page);
        QCOMPARE(int(block.size()), 8);
        for (int i = 0; i < items.size(); ++i) {
            const DrawnText& got = block[i];
            const Expected& want = items[i];
            const QString where =
                QStringLiteral("\"%1\" drawn as \"%2\" at %3, %4").arg(want.text, got.text).arg(got.x).arg(got.y);
            QVERIFY2(got.text.startsWith(want.text), qPrintable(where));
            QVERIFY2(got.font == want.font && got.size == 12, qPrintable(where));
            QVERIFY2(got.bold == want.bold && !got.italic && got.color == want.color, qPrintable(where));
            QVERIFY2(got.x == want.x && got.y == lines[want.line] && got.wrap == want.wrap, qPrintable(where));
        }
    }
    if (ownPage) {  // the end block's own page has the later pages' header, without the class
        const auto page = drawn(last1);
        QCOMPARE(int(page.size()), 2 + 8);
        QCOMPARE(page[0].text, QStringLiteral("Name: Ada"));
        QCOMPARE(page[1].text, typeLine());
    }
}

void Window2ReportTest::resultsAndWinner_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("patterns1");
    QTest::addColumn<QStringList>("patterns2");
    QTest::addColumn<QString>("result1");
    QTest::addColumn<QString>("result2");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QStringList>("percentages");

    const QString RR = QStringLiteral("RR"), RW = QStringLiteral("RW"), WR = QStringLiteral("WR"),
                  WW = QStringLiteral("WW");
    QTest::newRow("2.5 sums right against 0.5: Player 1 wins") << "." << QStringList{RR, RR, RW} << QStringList{RW}
        << "Ada. RESULT: Sums done: 3; Sums correct: 2.5; Score: 25 (83.3/100 Marks)."
        << "Bo. RESULT: Sums done: 1; Sums correct: 0.5; Score: 5 (50/100 Marks)."
        << "Winner: Ada" << QStringList{"83.3", "50"};
    QTest::newRow("3 sums right, 100 and 0 percent") << "." << QStringList{RR, RR, RR} << QStringList{WW, WW}
        << "Ada. RESULT: Sums done: 3; Sums correct: 3; Score: 30 (100/100 Marks)."
        << "Bo. RESULT: Sums done: 2; Sums correct: 0; Score: 0 (0/100 Marks)."
        << "Winner: Ada" << QStringList{"100", "0"};
    // 19 points from 12 sums against 22 points from 20 sums.
    QTest::newRow("more points win over a higher percentage") << "."
        << times(9, RR) + QStringList{RW} + times(2, WW) << times(11, RR) + times(9, WW)
        << "Ada. RESULT: Sums done: 12; Sums correct: 9.5; Score: 95 (79.2/100 Marks)."
        << "Bo. RESULT: Sums done: 20; Sums correct: 11; Score: 110 (55/100 Marks)."
        << "Winner: Bo" << QStringList{"79.2", "55"};
    QTest::newRow("equal points, different sums and percentages: a draw") << "." << QStringList{RR} << QStringList{RW, WR}
        << "Ada. RESULT: Sums done: 1; Sums correct: 1; Score: 10 (100/100 Marks)."
        << "Bo. RESULT: Sums done: 2; Sums correct: 1; Score: 10 (50/100 Marks)."
        << "Winner: Draw (No Winner)" << QStringList{"100", "50"};
    QTest::newRow("no points on either side: a draw") << "." << QStringList{WW} << QStringList{WW, WW}
        << "Ada. RESULT: Sums done: 1; Sums correct: 0; Score: 0 (0/100 Marks)."
        << "Bo. RESULT: Sums done: 2; Sums correct: 0; Score: 0 (0/100 Marks)."
        << "Winner: Draw (No Winner)" << QStringList{"0", "0"};
    QTest::newRow("no sums: every number 0") << "." << QStringList{} << QStringList{}
        << "Ada. RESULT: Sums done: 0; Sums correct: 0; Score: 0 (0/100 Marks)."
        << "Bo. RESULT: Sums done: 0; Sums correct: 0; Score: 0 (0/100 Marks)."
        << "Winner: Draw (No Winner)" << QStringList{"0", "0"};
    QTest::newRow("decimal comma") << "," << QStringList{RR, RR, RW} << QStringList{RW}
        << "Ada. RESULT: Sums done: 3; Sums correct: 2,5; Score: 25 (83,3/100 Marks)."
        << "Bo. RESULT: Sums done: 1; Sums correct: 0,5; Score: 5 (50/100 Marks)."
        << "Winner: Ada" << QStringList{"83,3", "50"};
}

void Window2ReportTest::resultsAndWinner() {
    QFETCH(QString, separator);
    QFETCH(QStringList, patterns1);
    QFETCH(QStringList, patterns2);
    QFETCH(QString, result1);
    QFETCH(QString, result2);
    QFETCH(QString, winner);
    QFETCH(QStringList, percentages);
    testing::freshStart(separator);
    installPrinter(windowState);
    Window2& w = play(patterns1, patterns2);
    print(w);

    // Each player's own line first, the same winner's line under both.
    auto lines = [](const QList<DrawnText>& block) {
        return block.size() < 8 ? QStringList() : QStringList{block[5].text, block[6].text, block[7].text};
    };
    QCOMPARE(lines(endBlockOn(lastPageOfPlayer1())), QStringList({result1, result2, winner}));
    QCOMPARE(lines(endBlockOn(record->pages)), QStringList({result2, result1, winner}));
    QCOMPARE(w.label("RorWStaticText1").Text(), QStringLiteral("Your Score: %1/100 Marks.").arg(percentages[0]));
    QCOMPARE(w.label("RorWStaticText2").Text(), QStringLiteral("Your Score: %1/100 Marks.").arg(percentages[1]));
}

// --- the window around the report ---------------------------------------------------------

// One job for both players' reports, named after both.
void Window2ReportTest::jobIsNamedAfterBothPlayers() {
    print(play({QStringLiteral("RW")}, {QStringLiteral("RW")}));
    QCOMPARE(dialogJobName, QStringLiteral("Tandrel - Ada and Bo"));
}

void Window2ReportTest::buttonsDuringTheDialog() {
    Window2& w = play({QStringLiteral("RW")}, {QStringLiteral("RW")});
    QVERIFY(w.button("ContinueButton1").Visible() && w.button("QuitButton").Visible());
    Module1::Count = 7;  // left by an earlier report
    print(w);
    QCOMPARE(stateDuringDialog,
             QStringList({"continue hidden hidden", "quit hidden", "print shown disabled", "count 0"}));
}

void Window2ReportTest::buttonsAfterwards_data() {
    // "", "limit": 200 sums dealt, or "printed": a report printed, after
    // which the button is disabled and only File > Print prints again (and
    // leaves the button disabled).
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("outcome");  // printed, cancelled, cannot begin, job error
    QTest::addColumn<bool>("printEnabled");
    QTest::addColumn<bool>("continueShown");
    QTest::addColumn<int>("flag2After");
    QTest::addColumn<int>("beeps");

    QTest::newRow("printed") << "" << "printed" << false << false << 1 << 0;
    QTest::newRow("printed again") << "printed" << "printed" << false << false << 1 << 0;
    QTest::newRow("cancelled") << "" << "cancelled" << true << true << 0 << 0;
    QTest::newRow("cancelled at the limit of sums") << "limit" << "cancelled" << true << false << 0 << 0;
    QTest::newRow("cancelled after a printed report") << "printed" << "cancelled" << false << false << 1 << 0;
    QTest::newRow("painting cannot begin") << "" << "cannot begin" << true << true << 0 << 1;
    QTest::newRow("the job reports an error") << "" << "job error" << true << true << 0 << 1;
    QTest::newRow("job error after a printed report") << "printed" << "job error" << false << false << 1 << 1;
}

void Window2ReportTest::buttonsAfterwards() {
    QFETCH(QString, before);
    QFETCH(QString, outcome);
    QFETCH(bool, printEnabled);
    QFETCH(bool, continueShown);
    QFETCH(int, flag2After);
    QFETCH(int, beeps);
    testing::startProgram();
    installPrinter(windowState);
    Window2& w = play({QStringLiteral("RW")}, {QStringLiteral("RW")});
    if (before == QStringLiteral("limit")) {
        // Player 1 races on to sum 200 and answers it; Continue is still offered.
        while (Module1::N < Module1::MaxNo) {
            twoplayer::next(w, 1);
            twoplayer::mark(w, 1, true, false);
        }
        QVERIFY(w.button("ContinueButton1").Visible());
    }
    if (before == QStringLiteral("printed")) {
        print(w);
        QCOMPARE(Module1::flag2, 1);
        record = std::make_shared<platform::PrintRecord>();
    }
    cancel = outcome == QStringLiteral("cancelled");
    if (outcome == QStringLiteral("cannot begin")) failure = RecordingGraphics::Failure::AtStart;
    if (outcome == QStringLiteral("job error")) failure = RecordingGraphics::Failure::AtEnd;
    const int beepsBefore = platform::beepCount();

    if (before == QStringLiteral("printed")) platform::MenuBar::current()->choose(QStringLiteral("FilePrint"));
    else print(w);
    QCOMPARE(dialogs, before == QStringLiteral("printed") ? 2 : 1);

    const platform::PushButton& printButton = w.button("PrintButton");
    QCOMPARE(printButton.Enabled(), printEnabled);
    QVERIFY(printButton.Visible());
    QCOMPARE(w.button("ContinueButton1").Visible(), continueShown);
    QCOMPARE(w.button("ContinueButton2").Visible(), continueShown);
    QVERIFY(w.button("QuitButton").Visible());
    QCOMPARE(Module1::flag2, flag2After);
    QCOMPARE(platform::beepCount() - beepsBefore, beeps);
    for (const char* message : {"RorWStaticText1", "RorWStaticText2"}) {
        QCOMPARE(w.label(message).Text(), QStringLiteral("Your Score: 50/100 Marks."));
        QCOMPARE(w.label(message).TextColor(), kFeedback);  // as the marking left it
    }
    if (outcome == QStringLiteral("cancelled")) QCOMPARE(Module1::Count, 0);
    if (outcome == QStringLiteral("cannot begin")) QVERIFY(record->texts.empty());
    if (outcome != QStringLiteral("cancelled")) QVERIFY(record->released);
}

void Window2ReportTest::printedAgainFromTheFileMenu() {
    testing::startProgram();
    installPrinter(windowState);
    Window2& w = play(times(20, QStringLiteral("RW")), times(19, QStringLiteral("RR")));
    print(w);
    QCOMPARE(Module1::flag2, 1);
    QStringList first;
    for (const DrawnText& t : record->texts) first << describe(t);

    // No sum can be added once printed, but the menu prints the same report.
    QVERIFY(!w.button("ContinueButton1").Visible() && !w.button("ContinueButton2").Visible());
    record = std::make_shared<platform::PrintRecord>();
    platform::MenuBar::current()->choose(QStringLiteral("FilePrint"));
    QCOMPARE(dialogs, 2);
    QStringList again;
    for (const DrawnText& t : record->texts) again << describe(t);
    QCOMPARE(again, first);
    QCOMPARE(int(startingWith(QStringLiteral("Winner: Bo")).size()), 2);
    QVERIFY(!w.button("PrintButton").Enabled());
}

// A cancelled File > Print leaves the button usable, as a cancelled click
// does, so a player's next feedback stays under the pointer. Only a printed
// report disables it, and then the button sends the players to the menu.
void Window2ReportTest::hoverTextsOnceTheButtonIsDisabled() {
    testing::startProgram();
    installPrinter(windowState);
    Window2& w = play({QStringLiteral("RW")}, {QStringLiteral("RR")});
    platform::PushButton& printButton = w.button("PrintButton");
    platform::StaticText& message1 = w.label("RorWStaticText1");
    platform::StaticText& message2 = w.label("RorWStaticText2");
    const auto messages = [&] { return QStringList{message1.Text(), message2.Text()}; };
    // Over an enabled button nothing changes, on the way in or out.
    const auto hoverLeavesMessages = [&] {
        const QStringList before = messages();
        hover(printButton, true);
        const bool inAlone = messages() == before;
        hover(printButton, false);
        return inAlone && messages() == before;
    };

    QVERIFY(hoverLeavesMessages());

    cancel = true;
    platform::MenuBar::current()->choose(QStringLiteral("FilePrint"));
    QCOMPARE(dialogs, 1);
    QVERIFY(printButton.Enabled());
    // Play goes on: Player 1's next sum brings a feedback message, which the
    // pointer passing over Print leaves alone.
    twoplayer::next(w, 1);
    twoplayer::mark(w, 1, true, true);
    QVERIFY(printButton.Visible() && printButton.Enabled());
    QVERIFY(!message1.Text().startsWith(QStringLiteral("Your Score")));
    QVERIFY(hoverLeavesMessages());

    cancel = false;
    platform::MenuBar::current()->choose(QStringLiteral("FilePrint"));
    QCOMPARE(dialogs, 2);
    QVERIFY(!printButton.Enabled());
    hover(printButton, true);
    QCOMPARE(message1.Text(), QStringLiteral("Please print from the File Menu."));
    QCOMPARE(message2.Text(), QStringLiteral("Please print from the File Menu."));
    hover(printButton, false);
    QCOMPARE(message1.Text(), QStringLiteral("Your Score: 75/100 Marks."));
    QCOMPARE(message2.Text(), QStringLiteral("Your Score: 100/100 Marks."));
    QCOMPARE(message1.TextColor(), kFeedback);
    QCOMPARE(message2.TextColor(), kFeedback);
}

QTEST_MAIN(Window2ReportTest)
#include "tst_window2_report.moc"
