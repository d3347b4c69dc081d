// The pages of worked examples as a pupil meets them: the page Help Me opens
// for each help-page case (by the button and by the menu), the chain of pages
// before the first sum and the lone "Close" afterwards, pages left open
// across the first sum, and the decimal separator the overlays show.
#include "help/HelpPages.h"
#include "platform/Window.h"
#include "platform/menus.h"
#include "state/Module1.h"
#include "support/helppages.h"
#include "support/practice.h"
#include "support/shellfixture.h"
#include "support/testing.h"

#include <QTest>

using platform::Window;

namespace {

Window* page(int n) { return helppages::open(n); }

// The pages that are open, by number.
QList<int> openPages() {
    QList<int> pages;
    for (int n = 1; n <= 8; ++n)
        if (page(n)) pages << n;
    return pages;
}

// Which of Back, Close and Next a page shows, and whether Close is the
// default button: "Back Close Next", "Close*".
QString buttonsOf(Window& w) {
    QStringList shown;
    for (const char* name : {"BackButton", "CButton", "NextButton"}) {
        auto* button = dynamic_cast<platform::PushButton*>(w.find(QString::fromLatin1(name)));
        if (!button || !button->Visible()) continue;
        shown << button->Caption() + (button->IsDefault() ? QStringLiteral("*") : QString());
    }
    return shown.join(u' ');
}

void push(Window& w, const char* button) { w.button(QString::fromLatin1(button)).Push(); }

}  // namespace

class HelpPagesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshStart(); }

    void helpMeOpensThePageOfTheCase_data();
    void helpMeOpensThePageOfTheCase();
    void teachMeBeforeTheFirstSumRecordsNoHelp();
    void chainBeforeTheFirstSum();
    void afterTheFirstSumClosePushedByReturn();
    void pageLeftOpenAcrossTheFirstSumKeepsItsButtons();
    void nextOntoAnOpenPageShowsItUnchanged();
    void overlaysShowTheSeparator_data();
    void overlaysShowTheSeparator();
};

void HelpPagesTest::helpMeOpensThePageOfTheCase_data() {
    QTest::addColumn<int>("helpCase");
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<int>("expected");
    for (int n = 1; n <= 8; ++n) QTest::addRow("case %d", n) << n << false << n;
    QTest::newRow("case 5 by the menu's Help Me") << 5 << true << 5;
    QTest::newRow("case 9 is out of range: page 1") << 9 << false << 1;
    QTest::newRow("case -1 is out of range: page 1") << -1 << false << 1;
}

void HelpPagesTest::helpMeOpensThePageOfTheCase() {
    QFETCH(int, helpCase);
    QFETCH(bool, byMenu);
    QFETCH(int, expected);
    Window1& w = testing::startProgram();
    practice::startPractice(w, 1);
    QCOMPARE(Module1::HelpUse, 0);
    Module1::w = helpCase;
    if (byMenu) platform::MenuBar::current()->choose(QStringLiteral("Help"));
    else w.button("HelpButton").Push();
    QCOMPARE(openPages(), QList<int>{expected});
    QVERIFY(page(expected)->isVisible());
    QCOMPARE(buttonsOf(*page(expected)), QStringLiteral("Close*"));
    QCOMPARE(Module1::HelpUse, 1);
}

void HelpPagesTest::teachMeBeforeTheFirstSumRecordsNoHelp() {
    Window1& w = testing::startProgram();
    w.button("HelpButton").Push();
    QCOMPARE(openPages(), QList<int>{});
    QCOMPARE(Module1::HelpUse, 0);
}

void HelpPagesTest::chainBeforeTheFirstSum() {
    practice::open();
    help::showPage(1);
    QCOMPARE(buttonsOf(*page(1)), QStringLiteral("Back Close Next"));
    for (int n = 1; n < 8; ++n) {
        push(*page(n), "NextButton");
        QCOMPARE(openPages(), QList<int>{n + 1});
        QVERIFY(page(n + 1)->isVisible());
    }
    QCOMPARE(buttonsOf(*page(8)), QStringLiteral("Back Close"));
    QVERIFY(!page(8)->find(QStringLiteral("NextButton")));
    // Back leads down again, each page built afresh with the tutorial's buttons.
    for (int n = 8; n > 1; --n) {
        push(*page(n), "BackButton");
        QCOMPARE(openPages(), QList<int>{n - 1});
        QCOMPARE(buttonsOf(*page(n - 1)), QStringLiteral("Back Close Next"));
    }
    // From page 1 back into the tutorial: the page is gone.
    push(*page(1), "BackButton");
    QCOMPARE(openPages(), QList<int>{});
    // "Close" ends the walk at any page.
    help::showPage(4);
    push(*page(4), "CButton");
    QCOMPARE(openPages(), QList<int>{});
}

void HelpPagesTest::afterTheFirstSumClosePushedByReturn() {
    Window1& w = practice::open();
    practice::startPractice(w, 1);
    Module1::w = 3;
    w.button("HelpButton").Push();
    Window* first = page(3);
    QVERIFY(QTest::qWaitForWindowActive(first));
    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(openPages(), QList<int>{});
    // The next press builds a fresh page.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.button("HelpButton").Push();
    QCOMPARE(openPages(), QList<int>{3});
    QCOMPARE(buttonsOf(*page(3)), QStringLiteral("Close*"));
}

void HelpPagesTest::pageLeftOpenAcrossTheFirstSumKeepsItsButtons() {
    Window1& w = practice::open();
    help::showPage(5);
    Window* before = page(5);
    practice::startPractice(w, 1);
    Module1::w = 5;
    w.button("HelpButton").Push();
    QCOMPARE(page(5), before);  // shown again, not built a second time
    QCOMPARE(buttonsOf(*before), QStringLiteral("Back Close Next"));
    QCOMPARE(Module1::HelpUse, 1);
    push(*before, "NextButton");
    QCOMPARE(openPages(), QList<int>{6});
    QCOMPARE(buttonsOf(*page(6)), QStringLiteral("Close*"));
}

void HelpPagesTest::nextOntoAnOpenPageShowsItUnchanged() {
    Window1& w = practice::open();
    help::showPage(2);
    practice::startPractice(w, 1);
    help::showPage(3);
    Window* third = page(3);
    QCOMPARE(buttonsOf(*third), QStringLiteral("Close*"));
    push(*page(2), "NextButton");
    QCOMPARE(openPages(), QList<int>{3});
    QCOMPARE(page(3), third);
    QCOMPARE(buttonsOf(*third), QStringLiteral("Close*"));
}

void HelpPagesTest::overlaysShowTheSeparator_data() { helppages::separatorRows(); }

void HelpPagesTest::overlaysShowTheSeparator() {
    QFETCH(QString, separator);
    testing::freshStart(separator);
    practice::open();
    QCOMPARE(Module1::DecPt, separator);
    const QList<int> expectedCounts{0, 3, 0, 16, 3, 9, 6, 6};
    for (int n = 1; n <= 8; ++n) {
        help::showPage(n);
        const auto overlays = helppages::overlays(n);
        QCOMPARE(int(overlays.size()), expectedCounts[n - 1]);
        for (const auto& [name, over] : overlays) {
            const platform::StaticText& overlay = page(n)->label(name);
            QCOMPARE(overlay.Text(), separator);
            // Black in the workings; blue inside page 8's notes "[Key in as 1 33.]".
            const bool inNote = n == 8 && (name == QStringLiteral("StaticText54") || name == QStringLiteral("StaticText55"));
            QCOMPARE(overlay.TextColor(), inNote ? QColor(0, 0, 255) : QColor(0, 0, 0));
        }
    }
}

QTEST_MAIN(HelpPagesTest)
#include "tst_helppages.moc"
