// Into the tutorial and along it: "Teach Me" and its menu item open the first
// page as designed, Next and Back walk the pages, Close leaves, and a page
// opened again starts afresh while one still open is brought forward as it is.
#include "TutorialPages.h"
#include "platform/menus.h"
#include "practice/Window1.h"
#include "presentation/TextColours.h"
#include "state/Module1.h"
#include "support/shellfixture.h"

#include <QTest>

using namespace pages;

namespace {

// Lists the windows that platform::Windows::open() gives, by object name and in the order it gives
// them. The tests compare the whole list, so both which windows are open and their order count,
// e.g. {"Window1", "Revision"}.
QStringList openWindows() {
    QStringList names;
    for (platform::Window* w : platform::Windows::open()) names << w->objectName();
    return names;
}

// The first page with the Substitution Method begun and two steps taken.
platform::Window& halfWorkedFirstPage() {
    // The title click starts the Substitution Method and the two Continue presses leave it under
    // way. The page then has flags (1, 0) and a worked look, which the tests below expect to be
    // either kept or cleared.
    platform::Window& w = open(1);
    clickTitle(w, Side::Substitution);
    pressContinue(w, Side::Substitution);
    pressContinue(w, Side::Substitution);
    return w;
}

// Checks the look of a page nobody has touched: both first blocks hidden, both titles in the
// designed green, both flags zero, the opening instruction in kInstruction colour, and no text
// drawn on Canvas1. On failure the QtTest macros return only from this helper, so the caller runs
// on, but the test is still marked failed.
void checkFresh(platform::Window& w) {
    const int page = number(w);
    const tutorial::Script& s = script(page);
    for (const Side side : {Side::Substitution, Side::Elimination}) {
        QVERIFY(!w.get<platform::Control>(s.method(side).firstBlock).Visible());
        // The designed green (47, 139, 32) differs from the kDoneGreen (18, 140, 13) that a title
        // takes once the pointer has left it, as titleColours shows on the second page.
        QCOMPARE(w.label(s.method(side).title).TextColor(), QColor(47, 139, 32));
    }
    QCOMPARE(flags(w), std::make_pair(0, 0));
    // The text is compared exactly and ends in "\r". The same sentence set again after the pointer
    // leaves a title has no "\r" (see hoveringTheTitles), so this check also tells a fresh line
    // from a rewritten one.
    QCOMPARE(w.label(s.instructionLine).Text(), QStringLiteral("Place mouse pointer over each method to see the solution.\r"));
    QCOMPARE(w.label(s.instructionLine).TextColor(), textcolours::tutorial::kInstruction);
    QVERIFY(w.canvas("Canvas1").drawnTexts().isEmpty());
}

}  // namespace

class TutorialChainTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before every test function and before every data row, so each row starts
    // from what testing::startProgram() sets up.
    void init() { testing::startProgram(); }

    void teachMeOpensTheFirstPage_data();
    void teachMeOpensTheFirstPage();
    void pagesOpenWithOnlyTheirFrame_data();
    void pagesOpenWithOnlyTheirFrame();
    void nextAndBackWalkTheChain_data();
    void nextAndBackWalkTheChain();
    void closeLeavesTheTutorial();
    void pageOpenedAgainStartsFresh();
    void leavingMidMethodAndComingBackStartsFresh();
    void openPageIsBroughtForwardAsItIs();
    void nextTowardsAnOpenPageKeepsIt();
    void firstHelpPageLeadsBackToAFreshLastPage();
};

void TutorialChainTest::teachMeOpensTheFirstPage_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Teach Me button") << false;
    QTest::newRow("Activity menu, Teach Me (Tutorial)...") << true;
}

void TutorialChainTest::teachMeOpensTheFirstPage() {
    QFETCH(bool, byMenu);
    // Both rows must reach the same state, one through the current menu bar and the other through
    // the button on the practice window.
    if (byMenu) platform::MenuBar::current()->choose(QStringLiteral("Teach"));
    else Window1::instance().button("HelpButton").Push();
    platform::Window* first = existing(1);
    QVERIFY(first);
    QVERIFY(first->isVisible());
    checkFresh(*first);
    // Only the practice window and the first page are open, in that order.
    QCOMPARE(openWindows(), (QStringList{"Window1", "Revision"}));
    // Before the first sum the tutorial counts as no help.
    QCOMPARE(Module1::HelpUse, 0);
}

// The visible lists are compared as ordered lists, in controls_in_order order, so each row must
// name the controls in the window's own control order.
void TutorialChainTest::pagesOpenWithOnlyTheirFrame_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("visible");
    // The frame, the titles, the given equations; the first page also shows
    // its hint line and the '?' beside the given equations.
    QTest::newRow("first page") << 1
                                << QStringList{"Rectangle15", "CButton", "NextButton", "Rectangle16", "Rectangle14",
                                               "StaticText6", "Rectangle13", "StaticText5", "StaticText3",
                                               "StaticText37", "StaticText1", "StaticText2", "StaticText28",
                                               "StaticText27", "Canvas1"};
    // The second and third pages show BackButton, which the first page lacks.
    QTest::newRow("second page") << 2
                                 << QStringList{"Rectangle16", "StaticText3", "Rectangle15", "BackButton", "CButton",
                                                "NextButton", "Rectangle14", "StaticText6", "Rectangle13",
                                                "StaticText5", "StaticText1", "StaticText23", "Canvas1"};
    QTest::newRow("third page") << 3
                                << QStringList{"Rectangle15", "BackButton", "CButton", "NextButton", "Rectangle16",
                                               "StaticText3", "Rectangle14", "StaticText6", "Rectangle13",
                                               "StaticText5", "StaticText1", "StaticText2", "StaticText31", "Canvas1"};
}

void TutorialChainTest::pagesOpenWithOnlyTheirFrame() {
    QFETCH(int, page);
    QFETCH(QStringList, visible);
    platform::Window& w = open(page);
    QCOMPARE(visibleControls(w), visible);
    checkFresh(w);
}

// Each row holds the page, the button pushed on it, and the windows expected open afterwards; the
// last of these is the one that shows.
void TutorialChainTest::nextAndBackWalkTheChain_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("openAfter");
    QTest::newRow("first page, Next") << 1 << "NextButton" << QStringList{"Window1", "Revision2"};
    QTest::newRow("second page, Back") << 2 << "BackButton" << QStringList{"Window1", "Revision"};
    QTest::newRow("second page, Next") << 2 << "NextButton" << QStringList{"Window1", "Revision3"};
    QTest::newRow("third page, Back") << 3 << "BackButton" << QStringList{"Window1", "Revision2"};
    // The first help page follows; the tutorial is left.
    QTest::newRow("third page, Next") << 3 << "NextButton" << QStringList{"Window1", "HelpWindow1"};
}

void TutorialChainTest::nextAndBackWalkTheChain() {
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(QStringList, openAfter);
    platform::Window& w = open(page);
    // One method is worked through first, so the page being left has state of its own. A tutorial
    // page opened next must still be fresh.
    workThrough(w, Side::Elimination);
    w.button(button).Push();
    QCOMPARE(openWindows(), openAfter);
    // The page left is closed and not only hidden: existing gives null for it.
    QVERIFY(existing(page) == nullptr);
    platform::Window* shown = platform::Windows::find(openAfter.last());
    QVERIFY(shown->isVisible());
    // checkFresh counts any window that is neither Revision nor Revision2 as the third page, and
    // flags casts to Revision3& by reference, which would throw std::bad_cast for HelpWindow1. So
    // only tutorial pages are checked.
    if (openAfter.last().startsWith(QStringLiteral("Revision"))) checkFresh(*shown);
}

void TutorialChainTest::closeLeavesTheTutorial() {
    for (int page : {1, 2, 3}) {
        platform::Window& w = open(page);
        clickTitle(w, Side::Substitution);
        // Close leaves only the practice window open, from any page and even with a method under
        // way.
        w.button("CButton").Push();
        QCOMPARE(openWindows(), QStringList{"Window1"});
    }
    // Using the tutorial leaves Module1::N and Module1::w at zero.
    QCOMPARE(Module1::N, 0);
    QCOMPARE(Module1::w, 0);
}

void TutorialChainTest::pageOpenedAgainStartsFresh() {
    halfWorkedFirstPage().button("CButton").Push();
    // Delivers pending deferred deletions, so a page closed through deleteLater is destroyed
    // before the first page is asked for again. Otherwise the old object could still be found and
    // brought forward as it was.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Window1::instance().button("HelpButton").Push();
    checkFresh(*existing(1));
    // 15 is the number of frame controls that the first page shows in pagesOpenWithOnlyTheirFrame.
    QCOMPARE(visibleControls(*existing(1)).size(), 15);
}

void TutorialChainTest::leavingMidMethodAndComingBackStartsFresh() {
    halfWorkedFirstPage().button("NextButton").Push();
    // Next has closed the half-worked first page, so Back opens a new one.
    existing(2)->button("BackButton").Push();
    platform::Window& first = *existing(1);
    checkFresh(first);
    // Nothing is under way: the Elimination Method can be started at once.
    clickTitle(first, Side::Elimination);
    // Flags (0, 1) mean the Elimination Method has started. Had the Substitution Method still
    // counted as under way, this click would have been refused (see clickStartsOneMethodAtATime).
    QCOMPARE(flags(first), std::make_pair(0, 1));
}

void TutorialChainTest::openPageIsBroughtForwardAsItIs() {
    platform::Window& first = halfWorkedFirstPage();
    const QStringList shown = visibleControls(first);
    // The Teach Me button brings forward the same page object; its controls, flags, red title and
    // instruction stay as the second step left them.
    Window1::instance().button("HelpButton").Push();
    QCOMPARE(existing(1), &first);
    QCOMPARE(visibleControls(first), shown);
    QCOMPARE(flags(first), std::make_pair(1, 0));
    QCOMPARE(first.label("StaticText5").TextColor(), QColor(255, 0, 0));
    QCOMPARE(first.label("StaticText27").Text(), QStringLiteral("Eliminate x by substitution."));
}

void TutorialChainTest::nextTowardsAnOpenPageKeepsIt() {
    // The second page half worked, then the first opened again beside it.
    open(1).button("NextButton").Push();
    platform::Window& second = *existing(2);
    clickTitle(second, Side::Elimination);
    // One press leaves the Elimination Method under way, with flags (0, 1).
    pressContinue(second, Side::Elimination);
    const QStringList shown = visibleControls(second);
    Window1::instance().button("HelpButton").Push();
    // Next on the newly opened first page must reuse the second page that is still open: the first
    // page closes, and the second keeps everything it showed.
    existing(1)->button("NextButton").Push();
    QCOMPARE(existing(2), &second);
    QCOMPARE(visibleControls(second), shown);
    QCOMPARE(flags(second), std::make_pair(0, 1));
    QCOMPARE(openWindows(), (QStringList{"Window1", "Revision2"}));
}

void TutorialChainTest::firstHelpPageLeadsBackToAFreshLastPage() {
    platform::Window& last = open(3);
    workThrough(last, Side::Elimination);
    last.button("NextButton").Push();
    platform::Window* help = platform::Windows::find(QStringLiteral("HelpWindow1"));
    QVERIFY(help);
    // The first help page offers both Next and Back.
    QVERIFY(help->button("NextButton").Visible() && help->button("BackButton").Visible());
    help->button("BackButton").Push();
    QVERIFY(!platform::Windows::find(QStringLiteral("HelpWindow1")));
    QVERIFY(existing(3) && existing(3)->isVisible());
    // Back from the help page gives a third page made afresh, even though that page was left with
    // its Elimination Method complete.
    checkFresh(*existing(3));
}

QTEST_MAIN(TutorialChainTest)
#include "tst_tutorial_chain.moc"
