// The two worked solutions of each tutorial page: what a click on a method
// title starts, what each Continue press reveals and says, how a method ends,
// and what hovering the titles tells the pupil in every state of the page.
#include "TutorialPages.h"
#include "presentation/TextColours.h"
#include "support/testing.h"

#include <QTest>

using namespace pages;

namespace {

// kRed is the colour of a title under the pointer or under way. kDoneGreen is the colour a title
// takes when its method completes, and also after the pointer has left it; it differs from the
// (47, 139, 32) of a fresh page.
const QColor kRed(255, 0, 0), kDoneGreen(18, 140, 13);

// One thing the pupil does and what it changed: "what: +shown -hidden | instruction".
QString record(const QString& what, const QStringList& before, const QStringList& after, const QString& instruction) {
    // Shown names are those in after but not in before, and hidden names the reverse. Both lists
    // are sorted, so the record does not depend on control order. For example,
    // record("PushButton1", {A, PushButton1}, {A, B, PushButton2}, "Go") gives "PushButton1: +B
    // +PushButton2 -PushButton1 | Go".
    QStringList shown, hidden;
    for (const QString& name : after)
        if (!before.contains(name)) shown << name;
    for (const QString& name : before)
        if (!after.contains(name)) hidden << name;
    // sort compares case-sensitively, character by character, so "StaticText10" comes before
    // "StaticText4". The expected lines go through this same code, so both sides are ordered
    // alike.
    shown.sort();
    hidden.sort();
    QString line = what + QStringLiteral(":");
    if (!shown.isEmpty()) line += QStringLiteral(" +") + shown.join(QStringLiteral(" +"));
    if (!hidden.isEmpty()) line += QStringLiteral(" -") + hidden.join(QStringLiteral(" -"));
    return line + QStringLiteral(" | ") + instruction;
}

// The expected record of a step; the controls in any order.
QString step(const QString& what, QStringList shown, QStringList hidden, const QString& instruction) {
    // Builds the expected line with record itself. Passing hidden as before and shown as after
    // makes the shown names additions and the hidden names removals, so step("P", {"X"}, {"Y"},
    // "i") gives "P: +X -Y | i".
    return record(what, hidden, shown, instruction);
}

// A method's state as a test row sets it up; Complete means worked through with workThrough.
enum State { NotStarted, UnderWay, Complete };

// Brings one method into a state: under way is its title clicked, no step taken.
void bring(platform::Window& w, Side side, State state) {
    // NotStarted leaves the method alone. UnderWay clicks the title, which through clickTitle also
    // means the pointer enters and leaves it.
    if (state == UnderWay) clickTitle(w, side);
    if (state == Complete) workThrough(w, side);
}

// The page with its methods in the given states; the one completed first is set up first.
platform::Window& pageIn(int page, State substitution, State elimination) {
    platform::Window& w = open(page);
    // Only one method can be under way at a time, so a method that is to be complete must be
    // worked through before the other title is clicked. Elimination goes first only when it is
    // Complete and Substitution is not. For example, (UnderWay, Complete) works Elimination
    // through and then clicks Substitution, while (Complete, Complete) works Substitution through
    // first.
    const bool eliminationFirst = elimination == Complete && substitution != Complete;
    if (eliminationFirst) bring(w, Side::Elimination, elimination);
    bring(w, Side::Substitution, substitution);
    if (!eliminationFirst) bring(w, Side::Elimination, elimination);
    return w;
}

// What the canvas shows: "text @x,y/wrap".
QStringList canvasShows(platform::Window& w) {
    // Gives each drawing as "text @x,y/wrap", e.g. "Please complete the Substitution Method first.
    // @10,50/0", so a row checks text, place and wrap width together.
    QStringList shown;
    for (const platform::Canvas::Drawing& d : w.canvas("Canvas1").drawings())
        shown << QStringLiteral("%1 @%2,%3/%4").arg(d.text).arg(d.at.x()).arg(d.at.y()).arg(d.wrapWidth);
    return shown;
}

}  // namespace

class TutorialMethodsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshStart(); }

    void continueRevealsTheSteps_data();
    void continueRevealsTheSteps();
    void endingAMethodSaysWhatIsLeft_data();
    void endingAMethodSaysWhatIsLeft();
    void clickStartsOneMethodAtATime_data();
    void clickStartsOneMethodAtATime();
    void hoveringTheTitles_data();
    void hoveringTheTitles();
    void titleColours();
};

// Each row lists what the pupil sees, one line per action: first the title click, then one line
// for each Continue press, named by the button pressed.
void TutorialMethodsTest::continueRevealsTheSteps_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("side");
    QTest::addColumn<QStringList>("steps");
    const QString ofY = "Make use of the value of y to find the value of x by substitution.";
    const QString simplify = "Simplify the equation and find the value of y first.";
    // Worked case: PushButton1 is pressed four times, and the fourth press hides it and shows
    // PushButton2. The next two presses use PushButton2, and the last of them hides it and points
    // the pupil to the Elimination Method.
    QTest::newRow("first page, substitution")
        << 1 << int(Side::Substitution)
        << QStringList{
               step("click", {"StaticText4", "StaticText8", "StaticText14", "PushButton1"}, {},
                    "Name the equations (1), (2) and (3) for easy reference."),
               step("PushButton1", {"StaticText9", "StaticText15"}, {}, "Eliminate x by substitution."),
               step("PushButton1", {"StaticText38"}, {}, "Eliminate x by substitution."),
               step("PushButton1", {"StaticText39", "StaticText16"}, {}, simplify),
               step("PushButton1", {"StaticText40", "StaticText17", "PushButton2"}, {"PushButton1"}, simplify),
               step("PushButton2", {"StaticText10", "StaticText18", "StaticText19"}, {}, ofY),
               step("PushButton2", {"StaticText41"}, {"PushButton2"},
                    "Place mouse pointer over the Elimination Method for the solution."),
           };
    QTest::newRow("first page, elimination")
        << 1 << int(Side::Elimination)
        << QStringList{
               step("click", {"StaticText7", "Line1", "PushButton3"}, {},
                    "Name the equations (1) and (2) for easy reference."),
               step("PushButton3", {"StaticText11", "StaticText20", "PushButton4"}, {"PushButton3"},
                    "Add the two equations, Equation (1) and Equation (2), to find x."),
               step("PushButton4", {"StaticText12", "StaticText23"}, {},
                    "Make use of the value of x to find the value of y by substitution."),
               step("PushButton4", {"StaticText42", "StaticText21"}, {},
                    "Make use of the value of x to find the value of y by substitution."),
               step("PushButton4", {"StaticText43"}, {"PushButton4"},
                    "Place mouse pointer over the Substitution Method for the solution."),
           };
    QTest::newRow("second page, substitution")
        << 2 << int(Side::Substitution)
        << QStringList{
               step("click", {"StaticText2", "PushButton4"}, {}, "Name the equations (1) and (2) for easy reference."),
               step("PushButton4", {"StaticText7"}, {},
                    "Use Equation (1). Substitute 2x with 3y + 11 because 2x = 3y + 11."),
               step("PushButton4", {"StaticText24", "StaticText20", "StaticText28"}, {},
                    "Use Equation (1). Substitute 2x with 3y + 11 because 2x = 3y + 11."),
               step("PushButton4", {"StaticText25", "PushButton1"}, {"PushButton4"}, simplify),
               step("PushButton1", {"StaticText8", "StaticText11", "StaticText16"}, {}, ofY),
               step("PushButton1", {"StaticText26"}, {"PushButton1"},
                    "Place mouse pointer over the Elimination Method for the solution."),
           };
    QTest::newRow("second page, elimination")
        << 2 << int(Side::Elimination)
        << QStringList{
               step("click", {"StaticText4", "Line1", "PushButton2"}, {},
                    "Name the equations (1) and (2) for easy reference."),
               step("PushButton2", {"StaticText9", "StaticText12", "StaticText28"}, {},
                    "Subtract Equation (2) from Equation (1) vertically, column by column."),
               step("PushButton2", {"StaticText27", "PushButton3"}, {"PushButton2"},
                    "Re-arrange and find the value of y first."),
               step("PushButton3", {"StaticText10", "StaticText13", "StaticText17"}, {}, ofY),
               step("PushButton3", {"StaticText29"}, {"PushButton3"},
                    "Place mouse pointer over the Substitution Method for the solution."),
           };
    // On the third page the click shows five controls, and PushButton5 is pressed four times
    // before PushButton1 takes over.
    QTest::newRow("third page, substitution")
        << 3 << int(Side::Substitution)
        << QStringList{
               step("click", {"StaticText38", "StaticText32", "StaticText33", "StaticText28", "PushButton5"}, {},
                    "Name the original equations (1) and (2) for easy reference."),
               step("PushButton5", {"StaticText40", "StaticText23"}, {},
                    "Use Equation (2). Substitute x with (2 - 2y) because x = 2 - 2y."),
               step("PushButton5", {"StaticText39", "StaticText15"}, {},
                    "Use Equation (2). Substitute x with (2 - 2y) because x = 2 - 2y."),
               step("PushButton5", {"StaticText4", "StaticText34"}, {}, simplify),
               step("PushButton5", {"StaticText41", "PushButton1"}, {"PushButton5"}, simplify),
               step("PushButton1", {"StaticText7", "StaticText16", "StaticText17"}, {}, ofY),
               step("PushButton1", {"StaticText42"}, {"PushButton1"},
                    "Place mouse pointer over the Elimination Method for the solution."),
           };
    QTest::newRow("third page, elimination")
        << 3 << int(Side::Elimination)
        << QStringList{
               step("click", {"StaticText8", "StaticText22", "StaticText21", "StaticText33", "StaticText28",
                              "PushButton2"},
                    {}, "Name the original equations (1) and (2), and the new equations (3) and (4)."),
               step("PushButton2", {"StaticText9", "Line1", "StaticText29", "PushButton3"}, {"PushButton2"},
                    "Make the coefficients of x in both equations numerically equal, but with opposite signs."),
               step("PushButton3", {"StaticText10", "StaticText18", "PushButton4"}, {"PushButton3"},
                    "Add the new equation obtained from Equation (3) to Equation (4), to find y."),
               step("PushButton4", {"StaticText11", "StaticText19", "StaticText20"}, {}, ofY),
               step("PushButton4", {"StaticText43"}, {"PushButton4"},
                    "Place mouse pointer over the Substitution Method for the solution."),
           };
}

void TutorialMethodsTest::continueRevealsTheSteps() {
    QFETCH(int, page);
    QFETCH(int, side);
    QFETCH(QStringList, steps);
    platform::Window& w = open(page);
    // The side is held as an int in the data table and converted back to a Side here.
    const Side own = Side(side);
    const QString instruction = script(page).instructionLine;
    QStringList seen;
    QStringList before = visibleControls(w);
    clickTitle(w, own);
    // The instruction is read after each action and becomes part of that action's record.
    seen << record("click", before, visibleControls(w), w.label(instruction).Text());
    // The pupil presses the one Continue button that shows until none does.
    for (int press = 0; press < 10; ++press) {
        before = visibleControls(w);
        const QString pressed = pressContinue(w, own);
        // No Continue button shows, so the method is complete.
        if (pressed.isEmpty()) break;
        seen << record(pressed, before, visibleControls(w), w.label(instruction).Text());
    }
    QCOMPARE(seen, steps);
}

// Each page gets two rows, one with each method worked first.
void TutorialMethodsTest::endingAMethodSaysWhatIsLeft_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("first");
    for (int page : {1, 2, 3}) {
        QTest::addRow("page %d, substitution first", page) << page << int(Side::Substitution);
        QTest::addRow("page %d, elimination first", page) << page << int(Side::Elimination);
    }
}

void TutorialMethodsTest::endingAMethodSaysWhatIsLeft() {
    QFETCH(int, page);
    QFETCH(int, first);
    platform::Window& w = open(page);
    const Side done = Side(first);
    const Side second = done == Side::Substitution ? Side::Elimination : Side::Substitution;
    platform::StaticText& line = w.label(script(page).instructionLine);

    workThrough(w, done);
    // Completing the first method sets the instruction in kClosing colour and points the pupil to
    // the other method.
    QCOMPARE(line.TextColor(), textcolours::tutorial::kClosing);
    QCOMPARE(line.Text(), done == Side::Substitution
                              ? QStringLiteral("Place mouse pointer over the Elimination Method for the solution.")
                              : QStringLiteral("Place mouse pointer over the Substitution Method for the solution."));
    QCOMPARE(w.label(method(w, done).title).TextColor(), kDoneGreen);
    // The flags are back to (0, 0), so nothing counts as under way and the other title can start
    // its method.
    QCOMPARE(flags(w), std::make_pair(0, 0));

    // Now the other title starts its method.
    clickTitle(w, second);
    // Starting a method sets only its own flag: s for Substitution and s1 for Elimination.
    QCOMPARE(flags(w), done == Side::Substitution ? std::make_pair(0, 1) : std::make_pair(1, 0));
    while (!pressContinue(w, second).isEmpty()) {
    }
    // Once both methods are done, the line shows the short closing text in kStarted colour, not
    // kClosing. The longer sentence appears only on the canvas while a title is hovered (see
    // hoveringTheTitles).
    QCOMPARE(line.Text(), QStringLiteral("Both solutions are complete."));
    QCOMPARE(line.TextColor(), textcolours::tutorial::kStarted);
    QCOMPARE(flags(w), std::make_pair(0, 0));
    for (const Side side : {Side::Substitution, Side::Elimination}) {
        // No Continue button is left showing on either side, and both titles are kDoneGreen.
        QCOMPARE(shownContinue(w, side), QString());
        QCOMPARE(w.label(method(w, side).title).TextColor(), kDoneGreen);
    }
}

// Each row holds the page, the states set up, the title clicked, whether the click starts its
// method, and the instruction expected after the click.
void TutorialMethodsTest::clickStartsOneMethodAtATime_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("substitution");
    QTest::addColumn<int>("elimination");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("instruction");
    QTest::newRow("fresh page, substitution") << 1 << int(NotStarted) << int(NotStarted) << int(Side::Substitution)
                                              << true << "Name the equations (1), (2) and (3) for easy reference.";
    QTest::newRow("fresh page, elimination") << 1 << int(NotStarted) << int(NotStarted) << int(Side::Elimination)
                                             << true << "Name the equations (1) and (2) for easy reference.";
    // A click on the other title while one method is under way is refused, and the instruction
    // keeps the opening text of the method under way.
    QTest::newRow("substitution under way refuses elimination")
        << 1 << int(UnderWay) << int(NotStarted) << int(Side::Elimination) << false
        << "Name the equations (1), (2) and (3) for easy reference.";
    QTest::newRow("elimination under way refuses substitution")
        << 3 << int(NotStarted) << int(UnderWay) << int(Side::Substitution) << false
        << "Name the original equations (1) and (2), and the new equations (3) and (4).";
    // Once a method is complete, the other starts as it would on a fresh page.
    QTest::newRow("substitution complete, elimination starts")
        << 2 << int(Complete) << int(NotStarted) << int(Side::Elimination) << true
        << "Name the equations (1) and (2) for easy reference.";
    QTest::newRow("elimination complete, substitution starts")
        << 3 << int(NotStarted) << int(Complete) << int(Side::Substitution) << true
        << "Name the original equations (1) and (2) for easy reference.";
}

void TutorialMethodsTest::clickStartsOneMethodAtATime() {
    QFETCH(int, page);
    QFETCH(int, substitution);
    QFETCH(int, elimination);
    QFETCH(int, clicked);
    QFETCH(bool, starts);
    QFETCH(QString, instruction);
    platform::Window& w = pageIn(page, State(substitution), State(elimination));
    const Side side = Side(clicked);
    const QStringList before = visibleControls(w);
    clickTitle(w, side);
    const tutorial::Method& m = method(w, side);
    // A started method shows its first block and the first Continue button of its chain; a refused
    // one shows neither.
    QCOMPARE(w.get<platform::Control>(m.firstBlock).Visible(), starts);
    QCOMPARE(shownContinue(w, side), starts ? m.chain.front().name : QString());
    QCOMPARE(w.label(script(page).instructionLine).Text(), instruction);
    if (!starts) {
        // A refused click leaves every control's visibility as it was.
        QCOMPARE(visibleControls(w), before);
        return;
    }
    QCOMPARE(w.label(script(page).instructionLine).TextColor(), textcolours::tutorial::kStarted);
    // Exactly the clicked method's flag is set.
    QCOMPARE(flags(w), side == Side::Substitution ? std::make_pair(1, 0) : std::make_pair(0, 1));
}

// Each row holds the page and the method states, the pointer actions, then the expected
// instruction text, its alignment and what the canvas shows, in canvasShows form.
void TutorialMethodsTest::hoveringTheTitles_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("substitution");
    QTest::addColumn<int>("elimination");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<bool>("rightAligned");
    QTest::addColumn<QStringList>("canvas");
    const QString begin = "Please click the mouse to begin.";
    const QString eachMethod = "Place mouse pointer over each method to see the solution.";
    const QString overElimination = "Place mouse pointer over the Elimination Method for the solution.";
    const QString overSubstitution = "Place mouse pointer over the Substitution Method for the solution.";
    // This long closing sentence is only drawn on the canvas; the instruction line keeps the short
    // form.
    const QString both = "Both solutions are complete. Click a button to proceed or place mouse pointer over any '?' "
                         "for more information.";
    const QString subOpening = "Name the equations (1), (2) and (3) for easy reference.";
    const QStringList none;

    QTest::newRow("fresh, on substitution") << 1 << int(NotStarted) << int(NotStarted) << QStringList{"enter S"}
                                            << begin << false << none;
    // On a fresh page the pointer over either title asks for a click, and over the Elimination
    // title that text is right-aligned. Leaving sets the opening sentence again, left-aligned and
    // without the "\r" that checkFresh expects.
    QTest::newRow("fresh, on elimination") << 1 << int(NotStarted) << int(NotStarted) << QStringList{"enter E"}
                                           << begin << true << none;
    QTest::newRow("fresh, off elimination") << 1 << int(NotStarted) << int(NotStarted)
                                            << QStringList{"enter E", "leave E"} << eachMethod << false << none;
    // While one method is under way, the pointer over the other title leaves the instruction alone
    // and draws a warning on the canvas. Leaving removes the warning.
    QTest::newRow("substitution under way, on elimination")
        << 1 << int(UnderWay) << int(NotStarted) << QStringList{"enter E"} << subOpening << false
        << QStringList{"Please complete the Substitution Method first. @10,50/0"};
    QTest::newRow("substitution under way, off elimination")
        << 1 << int(UnderWay) << int(NotStarted) << QStringList{"enter E", "leave E"} << subOpening << false << none;
    // The same warning sits at (50, 50) on the third page, while it is at (10, 50) on the first.
    // Places and wrap widths differ page by page, so pages get rows of their own.
    QTest::newRow("third page, substitution under way, on elimination")
        << 3 << int(UnderWay) << int(NotStarted) << QStringList{"enter E"}
        << "Name the original equations (1) and (2) for easy reference." << false
        << QStringList{"Please complete the Substitution Method first. @50,50/0"};
    QTest::newRow("second page, elimination under way, on substitution")
        << 2 << int(NotStarted) << int(UnderWay) << QStringList{"enter S"}
        << "Name the equations (1) and (2) for easy reference." << false
        << QStringList{"Please complete the Elimination Method first. @10,50/0"};
    // Over a completed method's title the canvas says that method is complete; on the first page
    // it is drawn at (10, 28) with wrap width 350.
    QTest::newRow("substitution complete, on substitution")
        << 1 << int(Complete) << int(NotStarted) << QStringList{"enter S"} << overElimination << false
        << QStringList{"The solution for the Substitution Method is complete. @10,28/350"};
    QTest::newRow("second page, substitution complete, on substitution")
        << 2 << int(Complete) << int(NotStarted) << QStringList{"enter S"} << overElimination << false
        << QStringList{"The solution for the Substitution Method is complete. @0,50/0"};
    QTest::newRow("third page, elimination complete, on elimination")
        << 3 << int(NotStarted) << int(Complete) << QStringList{"enter E"} << overSubstitution << false
        << QStringList{"The solution for the Elimination Method is complete. @40,50/0"};
    // With only Substitution complete, the Elimination title behaves as on a fresh page, asking
    // for a click, right-aligned.
    QTest::newRow("substitution complete, on elimination")
        << 1 << int(Complete) << int(NotStarted) << QStringList{"enter E"} << begin << true << none;
    // Leaving then sets the pointer-to-Elimination instruction, not the opening sentence.
    QTest::newRow("substitution complete, off elimination")
        << 1 << int(Complete) << int(NotStarted) << QStringList{"enter E", "leave E"} << overElimination << false
        << none;
    QTest::newRow("elimination complete, off substitution")
        << 1 << int(NotStarted) << int(Complete) << QStringList{"enter S", "leave S"} << overSubstitution << false
        << none;
    // Hovering a completed title while the other method is under way draws the completion text but
    // keeps the instruction of the method under way.
    QTest::newRow("substitution complete, elimination under way, on substitution")
        << 1 << int(Complete) << int(UnderWay) << QStringList{"enter S"}
        << "Name the equations (1) and (2) for easy reference." << false
        << QStringList{"The solution for the Substitution Method is complete. @10,28/350"};
    QTest::newRow("second page, elimination complete, substitution under way, on elimination")
        << 2 << int(UnderWay) << int(Complete) << QStringList{"enter E"}
        << "Name the equations (1) and (2) for easy reference." << false
        << QStringList{"The solution for the Elimination Method is complete. @0,50/0"};
    // With both methods complete, the long closing text is drawn with wrap width 350, 380 or 435
    // on pages 1, 2 and 3.
    QTest::newRow("both complete, on substitution") << 1 << int(Complete) << int(Complete) << QStringList{"enter S"}
                                                    << "Both solutions are complete." << false
                                                    << QStringList{both + " @10,28/350"};
    QTest::newRow("second page, both complete, on elimination")
        << 2 << int(Complete) << int(Complete) << QStringList{"enter E"} << "Both solutions are complete." << false
        << QStringList{both + " @10,30/380"};
    QTest::newRow("third page, both complete, off elimination")
        << 3 << int(Complete) << int(Complete) << QStringList{"enter E", "leave E"} << "Both solutions are complete."
        << false << none;
    QTest::newRow("third page, both complete, on substitution")
        << 3 << int(Complete) << int(Complete) << QStringList{"enter S"} << "Both solutions are complete." << false
        << QStringList{both + " @10,30/435"};
}

void TutorialMethodsTest::hoveringTheTitles() {
    QFETCH(int, page);
    QFETCH(int, substitution);
    QFETCH(int, elimination);
    QFETCH(QStringList, actions);
    QFETCH(QString, instruction);
    QFETCH(bool, rightAligned);
    QFETCH(QStringList, canvas);
    platform::Window& w = pageIn(page, State(substitution), State(elimination));
    const QStringList before = visibleControls(w);
    // These snapshots let the test show that pointing changes neither what is visible nor the
    // flags.
    const auto flagsBefore = flags(w);
    for (const QString& action : actions) {
        // The action's last character picks the title: 'S' the Substitution title, any other the
        // Elimination title. An action beginning with "enter" means MouseEnter; anything else
        // means MouseExit.
        const QString title = method(w, action.endsWith(u'S') ? Side::Substitution : Side::Elimination).title;
        if (action.startsWith(QStringLiteral("enter"))) enter(w, title);
        else leave(w, title);
    }
    platform::StaticText& line = w.label(script(page).instructionLine);
    QCOMPARE(line.Text(), instruction);
    QCOMPARE(line.TextAlign(), rightAligned ? platform::Align::Right : platform::Align::Left);
    // Drawings are compared in drawing order, and an empty list means nothing is drawn.
    QCOMPARE(canvasShows(w), canvas);
    // Pointing shows or hides nothing, and moves no method on.
    QCOMPARE(visibleControls(w), before);
    QCOMPARE(flags(w), flagsBefore);
}

void TutorialMethodsTest::titleColours() {
    platform::Window& w = open(2);
    // On the second page StaticText5 is the Substitution title and StaticText6 the Elimination
    // title.
    platform::StaticText& sub = w.label("StaticText5");
    platform::StaticText& elim = w.label("StaticText6");
    enter(w, "StaticText6");
    QCOMPARE(elim.TextColor(), kRed);
    leave(w, "StaticText6");
    // Leaving a title sets kDoneGreen even though no method is complete, so afterwards the page no
    // longer matches checkFresh's green.
    QCOMPARE(elim.TextColor(), kDoneGreen);  // not the designed green
    // Under way the title stays red after the pointer has left it.
    clickTitle(w, Side::Substitution);
    // clickTitle has already moved the pointer off the title, yet the title stays red.
    QCOMPARE(sub.TextColor(), kRed);
    // A second click, after the first step, brings no Continue button back.
    pressContinue(w, Side::Substitution);
    pressContinue(w, Side::Substitution);
    pressContinue(w, Side::Substitution);
    // The third press hides PushButton4 and shows PushButton1, as the second page's Substitution
    // record in continueRevealsTheSteps shows.
    QCOMPARE(shownContinue(w, Side::Substitution), QStringLiteral("PushButton1"));
    clickTitle(w, Side::Substitution);
    // The second click does not restart the chain: PushButton4 stays hidden, and the instruction
    // keeps the text of the third press.
    QVERIFY(!w.button("PushButton4").Visible());
    QCOMPARE(w.label("StaticText23").Text(), QStringLiteral("Simplify the equation and find the value of y first."));
}

QTEST_MAIN(TutorialMethodsTest)
#include "tst_tutorial_methods.moc"
