// The '?' explanations and how the pages look: what each marker draws and
// outlines while the pointer rests on it, that every marker can be reached by
// the real mouse even where a later text lies over it, that the red terms
// fall into the gaps left for them, and that every line and instruction shows
// whole in its box.
#include "TutorialPages.h"
#include "presentation/TextColours.h"
#include "support/testing.h"

#include <QFontMetricsF>
#include <QTest>

using namespace pages;

namespace {

// Explanation lines are pure blue and explained terms are in kExplainedTerm colour. The tests tell
// the two apart only by colour, so the colours must differ.
const QColor kBlue(0, 0, 255), kRed = textcolours::tutorial::kExplainedTerm;

// Works both methods through, Substitution first, so every step and every '?' marker on the page
// is revealed.
platform::Window& workedPage(int page) {
    platform::Window& w = open(page);
    workThrough(w, Side::Substitution);
    workThrough(w, Side::Elimination);
    return w;
}

// Keeps the visible names in the order they are given, so any comparison with an expected list
// depends on that order.
QStringList shownOf(const platform::Window& w, const QStringList& names) {
    QStringList shown;
    for (const QString& name : names)
        if (w.get<platform::Control>(name).Visible()) shown << name;
    return shown;
}

// Every box, column sum and marker text that a '?' shows or hides.
QStringList boxesOf(int page) {
    // Collects every box of every explanation on the page, in script order. A marker's expected
    // boxes must appear among them in that order, and any other box that shows makes the
    // comparison fail.
    QStringList all;
    for (const tutorial::Explanation& e : script(page).explanations) all << e.boxes;
    return all;
}

}  // namespace

class TutorialExplanationsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshStart(); }

    void everyMarkerExplainsItsStep_data();
    void everyMarkerExplainsItsStep();
    void givenEquationsMarkerWorksFromTheStart();
    void redTermsFallIntoTheirGaps_data();
    void redTermsFallIntoTheirGaps();
    void everyMarkerIsReachableByTheMouse_data();
    void everyMarkerIsReachableByTheMouse();
    void instructionLineShowsEveryTextWhole_data();
    void instructionLineShowsEveryTextWhole();
    void revealedLinesShowWhole_data();
    void revealedLinesShowWhole();
};

void TutorialExplanationsTest::everyMarkerExplainsItsStep_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<int>("blueLines");
    QTest::addColumn<QStringList>("redTerms");
    QTest::addColumn<QStringList>("boxes");
    // Each row holds the page, the marker, the first blue line, the number of blue lines, the red
    // terms in drawing order and the boxes shown. The texts are read as Latin-1.
    auto row = [](int page, const char* marker, const char* first, int blue, QStringList red, QStringList boxes) {
        QTest::addRow("page %d, %s", page, marker) << page << QString::fromLatin1(marker) << QString::fromLatin1(first)
                                                   << blue << red << boxes;
    };
    // The given-equations marker draws three blue lines and shows no box;
    // givenEquationsMarkerWorksFromTheStart also checks that count of three.
    row(1, "StaticText37", "Simultaneous equations with two unknowns", 3, {}, {});
    row(1, "StaticText14", "Eq (2): x + 3y        = 9        [To make x the subject.]", 3, {"- 3y", "- 3y"}, {});
    row(1, "StaticText15", "To eliminate x:", 3, {}, {});
    row(1, "StaticText16", "36 - 12y - 3y = 6", 4, {"- 36", "- 36"}, {"Rectangle1"});
    row(1, "StaticText17", "-15y = -30     [Multiply each side by (-1).]", 2, {}, {"Rectangle11"});
    row(1, "StaticText19", "Any one of the equations:", 3, {}, {});
    row(1, "StaticText18", "x = 9 - 3y", 2, {}, {"Rectangle12"});
    row(1, "StaticText20", "To eliminate y:", 3, {}, {"Rectangle3", "Rectangle4", "Rectangle5", "StaticText35"});
    row(1, "StaticText23", "Either one of the equations:", 3, {}, {});
    row(1, "StaticText21", "3      + 3y = 9", 3, {"- 3", "- 3"}, {"Rectangle6"});
    // This marker has four red terms, and all of them are drawn after the four blue lines.
    row(2, "StaticText20", "3y + 11       = y + 5               [To eliminate x.]", 4, {"- 11", "- 11", "- y", "- y"},
        {"Rectangle1"});
    row(2, "StaticText11", "Either one of the equations:", 3, {}, {});
    row(2, "StaticText16", "2x = y  + 5", 2, {}, {"Rectangle10"});
    row(2, "StaticText12", "Subtract Eq (2) from Eq (1) vertically, column by column.", 4, {},
        {"Rectangle3", "Rectangle4", "Rectangle5"});
    row(2, "StaticText17", "Either one of the equations:", 3, {}, {});
    row(2, "StaticText13", "2x = y  + 5", 2, {}, {"Rectangle11"});
    row(3, "StaticText32", "Can we substitute Eq (2) into Eq (1) instead?", 2, {}, {});
    row(3, "StaticText23", "To eliminate x:", 3, {}, {});
    row(3, "StaticText15", "+2(2 - 2y) = +2 x 2 - 2 x 2y    [Distributive property.]", 2, {}, {"Rectangle7"});
    row(3, "StaticText34", "y = 11 + 4 - 4y", 3, {"+ 4y", "+ 4y"}, {"Rectangle10"});
    row(3, "StaticText16", "Either one of the equations:", 3, {}, {});
    row(3, "StaticText17", "x = 2 - 2y", 2, {}, {"Rectangle8"});
    row(3, "StaticText22", "Equation (1),     x         = 2 - 2y           [To re-arrange in order.]", 3,
        {"+ 2y", "+ 2y"}, {});
    row(3, "StaticText21", "Equation (2),           y = 11 + 2x         [To re-arrange in order.]", 3,
        {"-2x +", "- 2x"}, {});
    row(3, "StaticText29", "Either Eq (3) x 2,   2x + 4y = 4       [To eliminate x first.]", 3, {}, {});
    row(3, "StaticText18", "To eliminate x:", 3, {}, {"Rectangle3", "Rectangle4", "Rectangle5", "StaticText30"});
    row(3, "StaticText19", "Any one of the equations:", 3, {}, {});
    row(3, "StaticText20", "x = 2 - 2y", 2, {}, {"Rectangle9"});
}

void TutorialExplanationsTest::everyMarkerExplainsItsStep() {
    QFETCH(int, page);
    QFETCH(QString, marker);
    QFETCH(QString, firstLine);
    QFETCH(int, blueLines);
    QFETCH(QStringList, redTerms);
    QFETCH(QStringList, boxes);
    platform::Window& w = workedPage(page);
    platform::StaticText& m = w.label(marker);
    platform::Canvas& canvas = w.canvas("Canvas1");
    const QStringList allBoxes = boxesOf(page);
    // Hovered twice: nothing is left over from the first time.
    for (int visit = 0; visit < 2; ++visit) {
        enter(w, marker);
        // While the pointer rests on it, the marker shows no text but stays visible; on leaving it
        // shows "?" again.
        QCOMPARE(m.Text(), QString());
        QVERIFY(m.Visible());
        const QList<platform::Canvas::Drawing> drawn = canvas.drawings();
        // The blue lines come first and the red terms follow them. For example, page 1
        // StaticText16 gives 4 blue and 2 red, so 6 drawings.
        QCOMPARE(drawn.size(), blueLines + redTerms.size());
        QCOMPARE(drawn.first().text, firstLine);
        QStringList red;
        for (int i = 0; i < drawn.size(); ++i) {
            const platform::Canvas::Drawing& d = drawn.at(i);
            QCOMPARE(d.color, i < blueLines ? kBlue : kRed);
            QCOMPARE(d.wrapWidth, 0);
            // Every drawing uses a bold 14-pixel font. redTermsFallIntoTheirGaps relies on this
            // when it measures all texts with the first drawing's font.
            QCOMPARE(d.font.pixelSize(), 14);
            QVERIFY(d.font.bold());
            if (i >= blueLines) red << d.text;
        }
        QCOMPARE(red, redTerms);
        // The boxes are compared in allBoxes order, so a row must list its boxes in script order.
        QCOMPARE(shownOf(w, allBoxes), boxes);

        leave(w, marker);
        QCOMPARE(m.Text(), QStringLiteral("?"));
        QVERIFY(canvas.drawings().isEmpty());
        // Leaving clears the canvas and hides every box that any marker shows, not only this
        // marker's boxes.
        QCOMPARE(shownOf(w, allBoxes), QStringList());
    }
}

void TutorialExplanationsTest::givenEquationsMarkerWorksFromTheStart() {
    platform::Window& w = open(1);
    platform::StaticText& m = w.label("StaticText37");
    // Before its first hover this marker carries a leading blank and a trailing carriage return.
    QCOMPARE(m.Text(), QStringLiteral(" ?\r"));
    enter(w, "StaticText37");
    const QStringList before = w.canvas("Canvas1").drawnTexts();
    leave(w, "StaticText37");
    QCOMPARE(m.Text(), QStringLiteral("?"));  // without its blank from now on
    workThrough(w, Side::Substitution);
    workThrough(w, Side::Elimination);
    enter(w, "StaticText37");
    // The work done on the page since does not change what this marker draws: it gives the same
    // three lines as before any method started.
    QCOMPARE(w.canvas("Canvas1").drawnTexts(), before);
    QCOMPARE(before.size(), 3);
}

void TutorialExplanationsTest::redTermsFallIntoTheirGaps_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("marker");
    // Only explanations with red terms give rows; each row is named by its marker, e.g. "page 1,
    // StaticText14".
    for (int page : {1, 2, 3})
        for (const tutorial::Explanation& e : script(page).explanations)
            if (!e.red.empty()) QTest::addRow("page %d, %s", page, qPrintable(e.marker)) << page << e.marker;
}

// Each red term lies on the baseline of a blue line, inside one of its runs
// of blanks or just before its first character, so that the line reads with
// the term put in.
void TutorialExplanationsTest::redTermsFallIntoTheirGaps() {
    QFETCH(int, page);
    QFETCH(QString, marker);
    platform::Window& w = open(page);
    // enter calls MouseEnter directly, so the page need not be worked: the explanation draws even
    // on a fresh page.
    enter(w, marker);
    const QList<platform::Canvas::Drawing> drawn = w.canvas("Canvas1").drawings();
    // Uses one set of metrics for every text, taken from the first drawing. This is valid because
    // every drawing uses the same bold 14-pixel font.
    const QFontMetricsF metrics(drawn.first().font);
    for (const platform::Canvas::Drawing& red : drawn) {
        if (red.color != kRed) continue;
        const double left = red.at.x(), right = left + metrics.horizontalAdvance(red.text);
        bool fits = false;
        for (const platform::Canvas::Drawing& blue : drawn) {
            // Only blue lines on exactly the same baseline count; the y values are compared
            // without any tolerance.
            if (blue.color != kBlue || blue.at.y() != red.at.y()) continue;
            // A term that ends before the blue line's first character counts as placed in front of
            // that line.
            if (right <= blue.at.x()) fits = true;
            for (qsizetype i = 0; i < blue.text.size() && !fits; ++i) {
                if (blue.text.at(i) != u' ') continue;
                qsizetype end = i;
                while (end < blue.text.size() && blue.text.at(end) == u' ') ++end;
                // A single blank is an ordinary word space, so only runs of two or more blanks
                // count as gaps. For example, in "3      + 3y = 9" the run after "3" has six
                // blanks, so "- 3" must lie between the advance of "3" and the advance of "3
                // ", within half a pixel at either end.
                if (end - i >= 2) {
                    const double from = blue.at.x() + metrics.horizontalAdvance(blue.text.left(i));
                    const double to = blue.at.x() + metrics.horizontalAdvance(blue.text.left(end));
                    fits = left >= from - 0.5 && right <= to + 0.5;
                }
                // Jumps to the end of the run; the loop's ++i then steps over the non-blank
                // character that ended it.
                i = end;
            }
        }
        QVERIFY2(fits, qPrintable(QStringLiteral("\"%1\" at %2,%3 falls on text").arg(red.text).arg(left).arg(red.at.y())));
    }
}

void TutorialExplanationsTest::everyMarkerIsReachableByTheMouse_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("first page") << 1;
    QTest::newRow("second page") << 2;
    QTest::newRow("third page") << 3;
}

// With everything revealed, the real pointer over the middle of each '?'
// reaches that marker and draws its explanation, whatever text was laid over
// it later; moving off clears it again.
void TutorialExplanationsTest::everyMarkerIsReachableByTheMouse() {
    QFETCH(int, page);
    platform::Window& w = workedPage(page);
    // Waits until the window is exposed, so that geometry and childAt reflect the page as laid
    // out.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWidget* surface = w.surface();
    platform::Canvas& canvas = w.canvas("Canvas1");
    const QPoint away(4, surface->height() / 2);  // the bare page, left of the solutions
    // The away point must hit no control at all, so moving the pointer there leaves every marker.
    QCOMPARE(surface->childAt(away), nullptr);
    for (const tutorial::Explanation& e : script(page).explanations) {
        platform::StaticText& marker = w.label(e.marker);
        const QPoint centre = marker.geometry().center();
        // The topmost child at the marker's centre must be the marker itself; a text laid over it
        // later would take the pointer there instead.
        QCOMPARE(surface->childAt(centre), static_cast<QWidget*>(&marker));
        QTest::mouseMove(surface, centre);
        // QTRY waits, by default up to five seconds, because real mouse moves reach the marker
        // through the event loop.
        QTRY_VERIFY2(!canvas.drawings().isEmpty(), qPrintable(e.marker));
        // The first drawing must be the first blue line of this explanation in the script.
        QCOMPARE(canvas.drawings().first().text, e.blue.front().text);
        QCOMPARE(marker.Text(), QString());
        QTest::mouseMove(surface, away);
        QTRY_VERIFY2(canvas.drawings().isEmpty(), qPrintable(e.marker));
        QCOMPARE(marker.Text(), QStringLiteral("?"));
    }
}

void TutorialExplanationsTest::instructionLineShowsEveryTextWhole_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    // These texts can appear on the instruction line of any page; each page's own texts are added
    // from its script below.
    const QStringList fixed = {
        "Place mouse pointer over each method to see the solution.",
        "Please click the mouse to begin.",
        "Place mouse pointer over the Substitution Method for the solution.",
        "Place mouse pointer over the Elimination Method for the solution.",
        "Both solutions are complete.",
    };
    for (int page : {1, 2, 3}) {
        QStringList texts = fixed;
        for (const Side side : {Side::Substitution, Side::Elimination}) {
            const tutorial::Method& m = script(page).method(side);
            texts << m.openingText;
            for (const tutorial::ContinueButton& b : m.chain)
                for (const tutorial::Step& s : b.steps)
                    if (!s.instruction.isEmpty()) texts << s.instruction;
        }
        // A text used by both methods, such as the line about the value of y, would otherwise give
        // two rows with the same name.
        texts.removeDuplicates();
        for (const QString& text : texts) QTest::addRow("page %d: %s", page, qPrintable(text)) << page << text;
    }
}

// Each text the instruction line takes fits its one line; on the third page
// the longest once lost its last word.
void TutorialExplanationsTest::instructionLineShowsEveryTextWhole() {
    QFETCH(int, page);
    QFETCH(QString, text);
    platform::StaticText& line = open(page).label(script(page).instructionLine);
    // Each text is set straight on the line rather than reached through the steps, so it is
    // checked on its own.
    line.SetText(text);
    // shownLines must give exactly one line equal to the whole text, so a wrap onto two lines or a
    // clipped last word fails.
    QCOMPARE(line.shownLines(), QStringList{text});
}

void TutorialExplanationsTest::revealedLinesShowWhole_data() { everyMarkerIsReachableByTheMouse_data(); }

// With both methods worked, every text on the page shows each of its lines
// unbroken, and none is lost for want of height. Only the first page's
// opening sentence is meant to wrap.
void TutorialExplanationsTest::revealedLinesShowWhole() {
    QFETCH(int, page);
    platform::Window& w = workedPage(page);
    for (platform::Control* c : w.controls_in_order()) {
        auto* text = dynamic_cast<platform::StaticText*>(c);
        // Only visible static texts are checked, and the first page's StaticText2 is left out
        // because it wraps.
        if (!text || !text->Visible() || (page == 1 && text->name() == QStringLiteral("StaticText2"))) continue;
        // The text is split on carriage returns and trailing blank lines are dropped, so "x =
        // 2\r\r" expects just ["x = 2"]. Any shown lines beyond those are not compared.
        QStringList lines = text->Text().split(u'\r');
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
        const QStringList shown = text->shownLines().mid(0, lines.size());
        QVERIFY2(shown == lines, qPrintable(text->name() + QStringLiteral(" shows: ") + shown.join(QStringLiteral(" / "))));
    }
}

QTEST_MAIN(TutorialExplanationsTest)
#include "tst_tutorial_explanations.moc"
