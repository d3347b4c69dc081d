// The program help window: how the Help menu opens it and how it closes,
// which controls each page shows, the illustrations that do nothing but
// explain themselves, texts that must be seen whole and clear of the
// illustrations, and the level explainer's colours and descriptions.
#include "help/MainHelp.h"
#include "platform/StaticText.h"
#include "practice/Window1.h"
#include "presentation/Manual.h"
#include "presentation/Pictures.h"
#include "presentation/TextColours.h"
#include "shell/Menu.h"
#include "state/Module1.h"
#include "support/practice.h"
#include "support/shellfixture.h"
#include "support/testing.h"
#include "support/twoplayer.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QTabBar>
#include <QTest>
#include <QToolTip>
#include <QWindow>

namespace {

// Tests the program help window by driving it the way a pupil would and checking what results: it
// opens from the menu or the shortcut, a page is chosen by clicking its tab, and the pointer is
// simulated with enter, exit and click events on the radio buttons. The everythingElse snapshot is
// taken before the help window is used and again afterwards, and the two must be equal, which
// proves the window changes no shared state, no practice-window control and no other window.
// tagShownOn reads the tooltip a control gives, and colourOf turns the letter codes in the data
// rows into the colours expected. Every test starts the program afresh, and the program is ended
// once after the last test.
MainHelp& openHelp() {
    Menu::instance().choose(QStringLiteral("ProgHelp"));
    MainHelp* help = MainHelp::existing();
    // qFatal is used because a QVERIFY expands to a bare return, which cannot end a function that
    // must return a reference, so a missing window stops the whole run.
    if (!help) qFatal("Tandrel Help... opened no help window");
    // A window that was never exposed only gives a warning; the caller still gets it and its own
    // checks decide the outcome.
    if (!QTest::qWaitForWindowExposed(help)) qWarning("the help window was not shown");
    return *help;
}

// Clicks the caption of a page, as the pupil chooses it.
void choosePage(MainHelp& help, int page) {
    // The tab bar is found as a child of the panel so the click below goes through the bar's own
    // handling, as a pupil's would, instead of setting Value directly.
    auto* bar = help.tabPanel("TabPanel1").findChild<QTabBar*>();
    QVERIFY(bar);
    // A failed check in this helper returns only from the helper: the test is marked failed, but
    // its caller goes on.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    // Page numbers are zero-based in caption order, so 0 is Tutorial and 5 is Support.
    QCOMPARE(help.tabPanel("TabPanel1").Value(), page);
}

// What the help window must leave alone: the shared state, the practice
// window's choice and buttons, and which windows are open.
QStringList everythingElse() {
    // The fields keep a fixed order, so two snapshots can be compared entry by entry and any
    // changed field shows as a mismatch.
    QStringList state{QString::number(Module1::N), QString::number(Module1::MaxNo), QString::number(Module1::Level),
                      QString::number(Module1::w), Module1::Name, QString::number(Module1::SBoard),
                      QString::number(Module1::HelpUse), QString::number(Module1::GuideUse),
                      QString::number(Module1::switch_), QString::number(Module1::Que),
                      QString::number(Module1::flag2)};
    // With no practice window open, only the shared fields and the list of windows take part.
    if (Window1* practice = Window1::existing()) {
        // Each control gives its name, visibility and enabling, so a control that the help window
        // hid, showed or disabled would alter the snapshot.
        for (platform::Control* c : practice->controls_in_order())
            state << QStringLiteral("%1 %2 %3").arg(c->name()).arg(c->Visible()).arg(c->Enabled());
        for (const char* radio : {"RadioButton1", "RadioButton2", "RadioButton3"})
            state << QString::number(practice->radio(QString::fromLatin1(radio)).Value());
        // The Help button's caption is recorded so that a relabelled button would also count as a
        // change.
        state << practice->button("HelpButton").Caption();
    }
    // The help window itself is left out so that opening and closing it leaves the snapshot
    // unchanged; every other window adds its name and whether it is visible.
    for (platform::Window* w : platform::Windows::open())
        if (w->objectName() != QLatin1String("MainHelp")) state << w->objectName() + QString::number(w->isVisible());
    return state;
}

// The help tag that resting the pointer on a control brings up.
QString tagShownOn(QWidget& control) {
    // The tooltip event is built at the control's centre with both local and global positions,
    // then delivered synchronously, so the tooltip is already up or absent when the next line
    // looks.
    QHelpEvent rest(QEvent::ToolTip, control.rect().center(), control.mapToGlobal(control.rect().center()));
    QCoreApplication::sendEvent(&control, &rest);
    // An empty string means the control showed no tooltip.
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    // The tooltip is hidden so the next call cannot read one left over from this control.
    QToolTip::hideText();
    return shown;
}

// The first three are the colours the explainer switches between; the two "designed" colours are
// what its labels and heading show before any pointer event, written L and H in the data rows.
const QColor kWhite(255, 255, 255), kYellow(255, 255, 38), kGrey(200, 200, 200);
const QColor kDesignedLabel(204, 204, 204), kDesignedHeading(255, 254, 38);

// Every letter other than w, y, g and L maps to the designed heading colour, so H only makes the
// rows easier to read.
QColor colourOf(QChar code) {
    switch (code.unicode()) {
    case 'w': return kWhite;
    case 'y': return kYellow;
    case 'g': return kGrey;
    case 'L': return kDesignedLabel;
    default: return kDesignedHeading;  // 'H'
    }
}

}  // namespace

class MainHelpTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::startProgram(); }
    void cleanupTestCase() { testing::endProgram(); }

    void opensOnceOnTheTutorialPage_data();
    void opensOnceOnTheTutorialPage();
    void changesNothingElseInAnyMode_data();
    void changesNothingElseInAnyMode();
    void closes_data();
    void closes();
    void reopensInItsDesignedState();
    void pagesShowTheirOwnControls_data();
    void pagesShowTheirOwnControls();
    void illustrationsDoNothingButExplain_data();
    void illustrationsDoNothingButExplain();
    void textsAreSeenWhole_data();
    void textsAreSeenWhole();
    void illustrationsLieOnBlankLines_data();
    void illustrationsLieOnBlankLines();
    void awardPicturesStandBesideTheirParagraphs_data();
    void awardPicturesStandBesideTheirParagraphs();
    void everyTextIsTwelvePixelsButTheLevelHeading();
    void explainerShowsChoiceAndPointer_data();
    void explainerShowsChoiceAndPointer();
    void onlyTheRadioButtonsReactToThePointer();
    void byUserNotesAreThreeParagraphs();
    void supportSaysWhereTheManualIs();
};

void MainHelpTest::opensOnceOnTheTutorialPage_data() {
    QTest::addColumn<bool>("byShortcut");
    QTest::newRow("Help menu") << false;
    QTest::newRow("Ctrl+? from the practice window") << true;
}

void MainHelpTest::opensOnceOnTheTutorialPage() {
    QFETCH(bool, byShortcut);
    Window1& practice = Window1::instance();
    // The window is requested twice, so a second request must reuse the open window; the count of
    // two open windows below, practice plus help, proves no copy was made.
    for (int time = 0; time < 2; ++time) {
        // Shift is sent along with Ctrl for the question-mark key, as the data row names it
        // "Ctrl+?".
        if (byShortcut) QTest::keyClick(&practice, Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier);
        else Menu::instance().choose(QStringLiteral("ProgHelp"));
    }
    MainHelp* help = MainHelp::existing();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Tandrel  Help"));
    QCOMPARE(help->tabPanel("TabPanel1").captions(),
             (QStringList{"Tutorial", "Practice", "Guide", "Help", "Awards", "Support"}));
    QCOMPARE(help->tabPanel("TabPanel1").Value(), 0);
    QCOMPARE(platform::Windows::open().size(), std::size_t(2));
    QVERIFY(practice.isVisible());
}

void MainHelpTest::changesNothingElseInAnyMode_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("before the first sum") << "start";
    QTest::newRow("a sum awaiting its answers") << "awaiting";
    QTest::newRow("a sum marked") << "marked";
    QTest::newRow("Sums by User, keying in") << "keying";
    QTest::newRow("two players") << "two players";
    QTest::newRow("after a printed report") << "printed";
}

void MainHelpTest::changesNothingElseInAnyMode() {
    QFETCH(QString, mode);
    // The awaiting and marked modes start practice the same way; marked also answers the sum
    // correctly before the snapshot is taken.
    if (mode == QLatin1String("awaiting") || mode == QLatin1String("marked")) {
        practice::startPractice(Window1::instance(), 2);
        if (mode == QLatin1String("marked")) practice::answerRight(Window1::instance());
    } else if (mode == QLatin1String("keying")) {
        practice::startPractice(Window1::instance(), 3);
    } else if (mode == QLatin1String("two players")) {
        twoplayer::startGame();
    } else if (mode == QLatin1String("printed")) {
        testing::putPracticeInto(testing::Practice::ReportPrinted);
    }
    // The menu's own enabling rules may make the two-player window, hidden,
    // whatever item is chosen; that is the menu's doing.
    Menu::instance().runEnablingRules();
    const QStringList before = everythingElse();

    MainHelp& help = openHelp();
    choosePage(help, 1);
    // Each radio button gets a full enter, click and exit, and then Return and the "2 Players"
    // illustration are pushed; none of this may reach the practice window.
    for (const char* radio : {"RadioButton3", "RadioButton1", "RadioButton2"}) {
        platform::RadioButton& button = help.radio(QString::fromLatin1(radio));
        button.MouseEnter();
        QTest::mouseClick(&button, Qt::LeftButton);
        button.MouseExit();
    }
    QTest::keyClick(&help, Qt::Key_Return);  // pushes "Practise Now", which only illustrates
    QTest::mouseClick(&help.button("PushButton3"), Qt::LeftButton);
    QCOMPARE(everythingElse(), before);

    // PushButton1 is the help window's Close; the state must still match after the window is gone.
    QTest::mouseClick(&help.button("PushButton1"), Qt::LeftButton);
    QVERIFY(!MainHelp::existing());
    QCOMPARE(everythingElse(), before);
}

void MainHelpTest::closes_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Close") << "Close";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close box") << "close box";
    QTest::newRow("quitting the program") << "quit";
}

void MainHelpTest::closes() {
    QFETCH(QString, how);
    MainHelp& help = openHelp();
    if (how == QLatin1String("Close")) QTest::mouseClick(&help.button("PushButton1"), Qt::LeftButton);
    else if (how == QLatin1String("Escape")) QTest::keyClick(&help, Qt::Key_Escape);
    else if (how == QLatin1String("close box")) help.close();
    else QVERIFY(help.requestClose(true));  // never refused
    QVERIFY(!MainHelp::existing());
    // However help closes, the practice window must still exist.
    QVERIFY(Window1::existing());
}

void MainHelpTest::reopensInItsDesignedState() {
    MainHelp& first = openHelp();
    choosePage(first, 1);
    first.radio("RadioButton3").MouseEnter();
    QTest::mouseClick(&first.radio("RadioButton3"), Qt::LeftButton);
    // A second request while the window is open returns the same window with the page and choice
    // left as they were.
    openHelp();  // while open: the same window, as it was
    QCOMPARE(first.tabPanel("TabPanel1").Value(), 1);
    QVERIFY(first.radio("RadioButton3").Value());
    first.Close();

    // After a close, a new opening starts on the Tutorial page with no choice made and the
    // designed colours.
    MainHelp& again = openHelp();
    QCOMPARE(again.tabPanel("TabPanel1").Value(), 0);
    for (const char* radio : {"RadioButton1", "RadioButton2", "RadioButton3"})
        QVERIFY(!again.radio(QString::fromLatin1(radio)).Value());
    QCOMPARE(again.label("StaticText4").Text(), QStringLiteral("(No option has been selected.)"));
    QCOMPARE(again.label("StaticText9").TextColor(), kDesignedLabel);
    QCOMPARE(again.label("StaticText6").TextColor(), kDesignedHeading);
}

void MainHelpTest::pagesShowTheirOwnControls_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("shown");
    // The Close button and the tab panel are visible on every page.
    const QStringList window{"PushButton1", "TabPanel1"};
    QTest::newRow("Tutorial") << 0 << window + QStringList{"StaticText2", "StaticText93", "PushButton2"};
    QTest::newRow("Practice") << 1
                              << window + QStringList{"StaticText1", "StaticText4", "StartButton", "Rectangle1",
                                                      "RadioButton1", "RadioButton2", "StaticText7", "StaticText8",
                                                      "RadioButton3", "StaticText9", "StaticText6", "StaticText10",
                                                      "PushButton3", "Line1"};
    QTest::newRow("Guide") << 2 << window + QStringList{"StaticText3", "GuideButton"};
    QTest::newRow("Help") << 3 << window + QStringList{"StaticText11", "HelpButton"};
    QTest::newRow("Awards") << 4
                            << window + QStringList{"Image10", "Image20", "Image30", "Image40", "StaticText53",
                                                    "StaticText52"};
    QTest::newRow("Support") << 5 << window + QStringList{"StaticText12"};
}

void MainHelpTest::pagesShowTheirOwnControls() {
    QFETCH(int, page);
    QFETCH(QStringList, shown);
    MainHelp& help = openHelp();
    // Arriving from a different page each time, for example from page 1 when checking page 4,
    // tests that the previous page's controls get hidden.
    choosePage(help, (page + 3) % 6);  // from some other page
    choosePage(help, page);
    QStringList seen;
    for (platform::Control* c : help.controls_in_order())
        if (c->widget()->isVisible()) seen << c->name();
    // Both lists are sorted because only the set of visible controls matters, not the order in
    // which they are listed.
    seen.sort();
    shown.sort();
    QCOMPARE(seen, shown);
}

void MainHelpTest::illustrationsDoNothingButExplain_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tag");
    const QString only = QStringLiteral("This button is for illustration only.");
    const QString notes = QStringLiteral("This button is for illustration only. Click to see notes.");
    QTest::newRow("Teach Me") << 0 << "PushButton2" << only;
    QTest::newRow("Practise Now") << 1 << "StartButton" << only;
    QTest::newRow("2 Players") << 1 << "PushButton3"
                               << "This button is for illustration only. Click the button on the main window if 2 "
                                  "persons are using this program to compete against each other. (Not available if "
                                  "'Sums By User' is selected.)";
    QTest::newRow("Guide Me") << 2 << "GuideButton" << only;
    QTest::newRow("Help Me") << 3 << "HelpButton" << only;
    QTest::newRow("Average") << 1 << "RadioButton1" << notes;
    QTest::newRow("Challenging") << 1 << "RadioButton2" << notes;
    QTest::newRow("Sums By User") << 1 << "RadioButton3" << notes;
}

void MainHelpTest::illustrationsDoNothingButExplain() {
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(QString, tag);
    MainHelp& help = openHelp();
    choosePage(help, page);
    QWidget* widget = help.find(control)->widget();
    QCOMPARE(tagShownOn(*widget), tag);
    // Radio buttons are left out of the click check because clicking them changes the explainer's
    // colours and description on purpose.
    if (!control.startsWith(QLatin1String("Radio"))) {
        const QStringList before = everythingElse();
        QTest::mouseClick(widget, Qt::LeftButton);
        QCOMPARE(everythingElse(), before);
        // A click on an illustration must neither close the help window nor move it off its page.
        QCOMPARE(MainHelp::existing(), &help);
        QCOMPARE(help.tabPanel("TabPanel1").Value(), page);
    }
}

void MainHelpTest::textsAreSeenWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("Practice") << "StaticText1" << "(New sums will be generated with each session.)";
    QTest::newRow("Tutorial") << "StaticText2" << "2.  Follow the instructions in each tutorial window.";
    // An empty last line means only the whole-text check applies to that row.
    QTest::newRow("Tutorial note") << "StaticText93" << "";
    QTest::newRow("Help") << "StaticText11" << "(This feature is not available when in two-player mode.)";
    QTest::newRow("Guide") << "StaticText3" << "(This guide is not available when in two-player mode.)";
    QTest::newRow("Awards") << "StaticText53" << "";
    QTest::newRow("Awards heading") << "StaticText52" << "";
    QTest::newRow("Support") << "StaticText12"
                             << "Delete the folder Tandrel was built in; the program and its build folder are inside it.";
}

// A help text longer than its box would lose its last lines silently.
void MainHelpTest::textsAreSeenWhole() {
    QFETCH(QString, text);
    QFETCH(QString, lastLine);
    MainHelp& help = openHelp();
    const platform::StaticText& label = help.label(text);
    // The whole text is wrapped at the label's width; if shownLines is shorter, the lines past the
    // bottom of the box are the ones missing.
    const QStringList all = platform::wrapLines(label.Text(), label.font(), label.width(), true);
    QCOMPARE(label.shownLines(), all);
    if (!lastLine.isEmpty()) {
        QStringList lines = all;
        while (lines.last().isEmpty()) lines.removeLast();
        QCOMPARE(lines.last(), lastLine);
    }
}

void MainHelpTest::illustrationsLieOnBlankLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("over");
    QTest::newRow("Practice") << "StaticText1"
                              << QStringList{"Rectangle1", "StaticText4", "StartButton", "PushButton3"};
    QTest::newRow("Tutorial") << "StaticText2" << QStringList{"PushButton2", "StaticText93"};
    QTest::newRow("Guide") << "StaticText3" << QStringList{"GuideButton"};
    QTest::newRow("Help") << "StaticText11" << QStringList{"HelpButton"};
}

// The blank lines of a text leave room for what lies over it; a line drawn
// under a button or the panel would be hidden from the pupil.
void MainHelpTest::illustrationsLieOnBlankLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, over);
    MainHelp& help = openHelp();
    const platform::StaticText& label = help.label(text);
    const QStringList lines = label.shownLines();
    // Line positions are computed as the label's top plus a line index times this height, measured
    // for Helvetica.
    const int step = platform::lineHeight(label.font(), QStringLiteral("Helvetica"));
    for (const QString& name : over) {
        QRect box = help.find(name)->widget()->geometry();
        // A text over a text covers only the lines it draws.
        if (auto* upper = qobject_cast<platform::StaticText*>(help.find(name)->widget()))
            box.setHeight(int(upper->shownLines().size()) * step);
        for (int i = 0; i < lines.size(); ++i) {
            const int top = label.y() + i * step;
            if (top + step > box.top() && top < box.bottom() + 1 && !lines.at(i).trimmed().isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 covers line %2 of %3: %4").arg(name).arg(i).arg(text, lines.at(i))));
        }
    }
}

void MainHelpTest::awardPicturesStandBesideTheirParagraphs_data() {
    QTest::addColumn<QString>("well");
    QTest::addColumn<QString>("word");
    QTest::newRow("star") << "Image10" << "a star";
    QTest::newRow("medal") << "Image20" << "a medal";
    QTest::newRow("cup") << "Image30" << "a cup";
    QTest::newRow("bomb") << "Image40" << "a 'bomb'";
}

void MainHelpTest::awardPicturesStandBesideTheirParagraphs() {
    QFETCH(QString, well);
    QFETCH(QString, word);
    MainHelp& help = openHelp();
    // Each well's name selects the award picture it must show; any name other than Image10,
    // Image20 or Image30 expects the bomb.
    const QPixmap expected = well == QLatin1String("Image10")   ? Pictures::star()
                             : well == QLatin1String("Image20") ? Pictures::Medal()
                             : well == QLatin1String("Image30") ? Pictures::Cup()
                                                                : Pictures::bomb();
    const auto& picture = help.get<platform::ImageWell>(well);
    QVERIFY(!expected.isNull());
    // The pixmaps are compared as images, so the test checks pixel content and not whether both
    // refer to the same pixmap object.
    QCOMPARE(picture.Picture().toImage(), expected.toImage());

    const platform::StaticText& awards = help.label("StaticText53");
    const QStringList lines = awards.shownLines();
    const int step = platform::lineHeight(awards.font(), QStringLiteral("Helvetica"));
    int line = 0;
    while (line < lines.size() && !lines.at(line).contains(word)) ++line;
    QVERIFY(line < lines.size());
    const int top = awards.y() + line * step;
    QVERIFY2(top + step > picture.y() && top < picture.y() + picture.height(),
             qPrintable(QStringLiteral("line %1 at %2, picture at %3").arg(line).arg(top).arg(picture.y())));
}

void MainHelpTest::everyTextIsTwelvePixelsButTheLevelHeading() {
    MainHelp& help = openHelp();
    for (platform::Control* c : help.controls_in_order()) {
        // Image wells, rectangles and lines are skipped because they show no text.
        if (qobject_cast<platform::ImageWell*>(c->widget()) || qobject_cast<platform::Rectangle*>(c->widget()) ||
            qobject_cast<platform::Line*>(c->widget()))
            continue;
        // The level heading, StaticText6, is the one text drawn at 11 pixels.
        const int size = c->name() == QLatin1String("StaticText6") ? 11 : 12;
        QVERIFY2(c->widget()->font().pixelSize() == size, qPrintable(c->name()));
    }
}

void MainHelpTest::explainerShowsChoiceAndPointer_data() {
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("labels");    // Average, Challenging, Sums By User: w white, y yellow, g grey, L designed
    QTest::addColumn<QString>("headings");  // y yellow, g grey, H designed
    QTest::addColumn<QString>("notes");     // a part of the description shown

    const QString none = QStringLiteral("(No option has been selected.)");
    const QString average = QStringLiteral("ranging from easy to average difficulty");
    const QString challenging = QStringLiteral("the full range of simultaneous equations");
    const QString byUser = QStringLiteral("provide your own equations");
    QTest::newRow("as designed") << "" << "LLL" << "H" << none;
    QTest::newRow("nothing chosen, on Sums By User") << "enter 3" << "ggy" << "g" << none;
    QTest::newRow("nothing chosen, over Sums By User and off") << "enter 3, exit 3" << "ggg" << "y" << none;
    QTest::newRow("first hover: the handlers' colours") << "enter 1, exit 1" << "ggg" << "y" << none;
    QTest::newRow("Average chosen") << "enter 1, click 1, exit 1" << "wgg" << "y" << average;
    QTest::newRow("Challenging chosen") << "enter 2, click 2, exit 2" << "gwg" << "y" << challenging;
    QTest::newRow("Sums By User chosen") << "enter 3, click 3, exit 3" << "ggy" << "g" << byUser;
    QTest::newRow("Sums By User chosen, on Average")
        << "enter 3, click 3, exit 3, enter 1" << "wgg" << "y" << byUser;
    QTest::newRow("Sums By User chosen, over Average and off")
        << "enter 3, click 3, exit 3, enter 1, exit 1" << "ggy" << "g" << byUser;
    QTest::newRow("Average chosen, over Sums By User and off")
        << "enter 1, click 1, exit 1, enter 3, exit 3" << "wgg" << "y" << average;
    QTest::newRow("Challenging chosen, over Average and off")
        << "enter 2, click 2, exit 2, enter 1, exit 1" << "gwg" << "y" << challenging;
    QTest::newRow("from Sums By User to Challenging")
        << "enter 3, click 3, exit 3, enter 2, click 2, exit 2" << "gwg" << "y" << challenging;
    QTest::newRow("the chosen button clicked again")
        << "enter 1, click 1, click 1, exit 1" << "wgg" << "y" << average;
}

void MainHelpTest::explainerShowsChoiceAndPointer() {
    QFETCH(QString, events);
    QFETCH(QString, labels);
    QFETCH(QString, headings);
    QFETCH(QString, notes);
    MainHelp& help = openHelp();
    choosePage(help, 1);
    // Each event is "verb number", for example "enter 3" calls MouseEnter on RadioButton3; any
    // verb other than enter or exit counts as a click.
    for (const QString& event : events.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const QStringList words = event.split(u' ');
        platform::RadioButton& radio = help.radio(QStringLiteral("RadioButton") + words.at(1));
        if (words.at(0) == QLatin1String("enter")) radio.MouseEnter();
        else if (words.at(0) == QLatin1String("exit")) radio.MouseExit();
        else QTest::mouseClick(&radio, Qt::LeftButton);
    }
    const char* names[] = {"StaticText7", "StaticText8", "StaticText9"};
    for (int i = 0; i < 3; ++i)
        QVERIFY2(help.label(QString::fromLatin1(names[i])).TextColor() == colourOf(labels.at(i)), names[i]);
    // Both headings, StaticText6 and StaticText10, are held to the single headings code.
    QCOMPARE(help.label("StaticText6").TextColor(), colourOf(headings.at(0)));
    QCOMPARE(help.label("StaticText10").TextColor(), colourOf(headings.at(0)));
    QVERIFY2(help.label("StaticText4").Text().contains(notes), qPrintable(help.label("StaticText4").Text()));
    // The description keeps one colour in every row, whatever the pointer or the choice.
    QCOMPARE(help.label("StaticText4").TextColor(), textcolours::mainhelp::kDescription);
}

// The real pointer, moved within the help window: over a label nothing
// happens, over a radio button its type of sums is previewed.
void MainHelpTest::onlyTheRadioButtonsReactToThePointer() {
    MainHelp& help = openHelp();
    choosePage(help, 1);
    // The pointer is moved through the window's handle, in window coordinates, so hovering arrives
    // by real mouse events and not by MouseEnter calls.
    auto pointTo = [&help](QWidget& control) {
        QTest::mouseMove(help.windowHandle(), control.mapTo(&help, control.rect().center()));
    };
    pointTo(help.label("StaticText4"));
    pointTo(help.label("StaticText9"));
    // The wait gives any hover reaction time to run, so the designed colours seen afterwards show
    // that the labels have none.
    QTest::qWait(20);
    QCOMPARE(help.label("StaticText9").TextColor(), kDesignedLabel);
    QCOMPARE(help.label("StaticText6").TextColor(), kDesignedHeading);
    pointTo(help.radio("RadioButton3"));
    // The comparison is retried until the enter event has been handled.
    QTRY_COMPARE(help.label("StaticText9").TextColor(), kYellow);
    QCOMPARE(help.label("StaticText10").TextColor(), kGrey);
    pointTo(help.label("StaticText4"));
    QTRY_COMPARE(help.label("StaticText9").TextColor(), kGrey);
    QCOMPARE(help.label("StaticText10").TextColor(), kYellow);
    // Hovering alone makes no choice, so the description still says nothing is selected.
    QCOMPARE(help.label("StaticText4").Text(), QStringLiteral("(No option has been selected.)"));
}

void MainHelpTest::byUserNotesAreThreeParagraphs() {
    MainHelp& help = openHelp();
    choosePage(help, 1);
    QTest::mouseClick(&help.radio("RadioButton3"), Qt::LeftButton);
    const platform::StaticText& notes = help.label("StaticText4");
    // With a very large width nothing wraps, so each entry is one paragraph: two lines of text, a
    // blank line, then the bracketed note.
    const QStringList paragraphs = platform::wrapLines(notes.Text(), notes.font(), 1e6, false);
    QCOMPARE(paragraphs.size(), 4);
    QVERIFY(paragraphs.at(0).startsWith(QStringLiteral("This option is for you to provide your own equations")));
    QCOMPARE(paragraphs.at(1), QStringLiteral("You can change the variables x and y to other letters by typing over them."));
    QVERIFY(paragraphs.at(2).isEmpty());
    QVERIFY(paragraphs.at(3).startsWith(u'(') && paragraphs.at(3).contains(QStringLiteral("not available")));
    // The notes must also fit their box whole at the label's real width.
    QCOMPARE(notes.shownLines(), platform::wrapLines(notes.Text(), notes.font(), notes.width(), true));
}

// The Support page names the manual's file as it lies on this machine and
// promises no contact: no one answers an address written there.
void MainHelpTest::supportSaysWhereTheManualIs() {
    const QString support = openHelp().label("StaticText12").Text();
    const QString manual = QDir::toNativeSeparators(manual::file());
    // The path in the platform's own separators must stand as a line of its own, with lines split
    // at carriage returns.
    QVERIFY2(support.split(u'\r').contains(manual), qPrintable(support));
    QVERIFY2(QFileInfo(manual::file()).isFile(), qPrintable(manual));
    // The checks ignore case, so "Contact" or "HTTP" would fail as well.
    for (const char* promise : {"contact", "support", "report a bug", "@", "http"})
        QVERIFY2(!support.contains(QLatin1String(promise), Qt::CaseInsensitive), promise);
}

QTEST_MAIN(MainHelpTest)
#include "tst_mainhelp.moc"
