// Start-up and the menu commands: the program opens with the practice window
// alone, under the menu bar File, Activity, Help, in its own look whatever
// the desktop's theme, and every menu command reaches its handler, which
// pushes the practice window's button that does the same job or opens its
// window.
#include "platform/Window.h"
#include "platform/contrast.h"
#include "platform/printing.h"
#include "base/seams.h"
#include "practice/Window1.h"
#include "shell/Menu.h"
#include "state/Module1.h"
#include "support/painted.h"
#include "support/practice.h"
#include "support/shellfixture.h"
#include "support/testing.h"
#include "support/twoplayer.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

using testing::Practice;

Q_DECLARE_METATYPE(testing::Practice)

namespace {

// What a command did: the practice window's buttons it pushed, the windows it
// opened and whether the page-setup dialog came up.
struct Effects {
    QStringList seen;

    void watch(Window1& practice) {
        for (const char* name : {"PrintButton", "ContinueButton", "HelpButton", "InfoButton", "GuideButton"}) {
            const QString button = QString::fromLatin1(name);
            practice.button(button).Action = [this, button] { seen << QStringLiteral("pushed ") + button; };
        }
        platform::setPageSetupDialog([this](platform::PageSetup&) {
            seen << QStringLiteral("page setup dialog");
            return false;
        });
    }

    QStringList withOpenedWindows() const {
        QStringList all = seen;
        // Windows the command shows; the two-player window that the menu rules
        // make hidden once a sum is marked does not count.
        for (platform::Window* window : platform::Windows::open())
            if (window->objectName() != QLatin1String("Window1") && window->isVisible())
                all << QStringLiteral("opened ") + window->objectName();
        return all;
    }
};

QStringList shownItems(QMenu* menu) {
    QStringList items;
    for (QAction* item : menu->actions()) {
        QString row = item->isSeparator() ? QStringLiteral("-") : item->text();
        if (!item->shortcut().isEmpty()) row += QStringLiteral("  ") + item->shortcut().toString();
        items << row;
    }
    return items;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::startProgram(); }
    // No test may leave a real page-setup dialog behind, nor a hook that
    // outlives its test.
    void cleanup() { platform::setPageSetupDialog([](platform::PageSetup&) { return false; }); }
    void cleanupTestCase() { testing::endProgram(); }

    void onlyThePracticeWindowIsOpen();
    void menusShowTheirItems_data();
    void menusShowTheirItems();
    void everyCommandReachesItsHandler_data();
    void everyCommandReachesItsHandler();
    void printCommandLeavesPrintButtonAsAClickWould_data();
    void printCommandLeavesPrintButtonAsAClickWould();
    void menusAndQtDialogsUseTheWindowsFont();
    void controlsKeepTheirLookUnderADarkDesktop_data();
    void controlsKeepTheirLookUnderADarkDesktop();
    void menuBarMakesRoomForItsTitles_data();
    void menuBarMakesRoomForItsTitles();
};

void StartupTest::onlyThePracticeWindowIsOpen() {
    const auto open = platform::Windows::open();
    QCOMPARE(open.size(), std::size_t(1));
    Window1* practice = Window1::existing();
    QVERIFY(practice);
    QCOMPARE(open.front(), practice);
    QVERIFY(practice->isVisible());

    // The menu bar existed before the window was built, so the window shows it.
    QMenuBar* bar = practice->menuBar();
    QVERIFY(bar);
    QVERIFY(bar->isVisible());
    QStringList titles;
    for (QAction* title : bar->actions()) titles << title->text();
    QCOMPARE(titles, (QStringList{"File", "Activity", "Help"}));
}

void StartupTest::menusShowTheirItems_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("File") << "UntitledMenu2" << QStringList{"Page Setup...", "Print...  Ctrl+P", "Quit  Ctrl+Q"};
    QTest::newRow("Activity") << "Activity"
                              << QStringList{"Info...  Ctrl+I", "-", "Teach Me (Tutorial)...  Ctrl+T", "-",
                                             "Guide Me...  Ctrl+G", "Help Me...  Ctrl+H",
                                             "Continue (Next Sum)...  Ctrl+N"};
    QTest::newRow("Help") << "HelpMenu" << QStringList{"Tandrel Help...  Ctrl+?", "About Tandrel..."};
}

void StartupTest::menusShowTheirItems() {
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    QMenu* shown = Menu::instance().menu(menu);
    QVERIFY(shown);
    QCOMPARE(shownItems(shown), items);
}

void StartupTest::everyCommandReachesItsHandler_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<Practice>("state");
    QTest::addColumn<QStringList>("effects");
    QTest::newRow("Info...") << "Info" << Practice::BeforeFirstSum << QStringList{"pushed InfoButton"};
    QTest::newRow("Teach Me (Tutorial)...") << "Teach" << Practice::BeforeFirstSum << QStringList{"pushed HelpButton"};
    QTest::newRow("Help Me...") << "Help" << Practice::AwaitingAnswers << QStringList{"pushed HelpButton"};
    QTest::newRow("Guide Me...") << "Guide" << Practice::AwaitingAnswers << QStringList{"pushed GuideButton"};
    QTest::newRow("Continue (Next Sum)...") << "Cont" << Practice::Marked << QStringList{"pushed ContinueButton"};
    QTest::newRow("Print...") << "FilePrint" << Practice::Marked << QStringList{"pushed PrintButton"};
    QTest::newRow("Page Setup...") << "FilePageSetup" << Practice::BeforeFirstSum << QStringList{"page setup dialog"};
    QTest::newRow("About Tandrel...") << "AppleAbout" << Practice::BeforeFirstSum << QStringList{"opened AboutBox"};
    // Quit does nothing itself: the program's quit asks the practice window to
    // close, which it refuses with the quit dialog.
    QTest::newRow("Quit") << "FileQuit" << Practice::BeforeFirstSum << QStringList{"opened QuitDialogBox2"};
}

void StartupTest::everyCommandReachesItsHandler() {
    QFETCH(QString, item);
    QFETCH(Practice, state);
    QFETCH(QStringList, effects);
    testing::putPracticeInto(state);
    Effects seen;
    seen.watch(Window1::instance());
    Menu::instance().choose(item);
    QCOMPARE(seen.withOpenedWindows(), effects);
    QVERIFY(Window1::existing());
}

// File > Print leaves the Print button as a click of it would: disabled
// once a report is printed, usable after a cancelled dialog until one is.
void StartupTest::printCommandLeavesPrintButtonAsAClickWould_data() {
    QTest::addColumn<Practice>("state");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("enabledAfter");
    QTest::newRow("report printed") << Practice::Marked << false << false;
    QTest::newRow("printer dialog cancelled") << Practice::Marked << true << true;
    QTest::newRow("printed again after a report") << Practice::ReportPrinted << false << false;
    QTest::newRow("cancelled after a report") << Practice::ReportPrinted << true << false;
}

void StartupTest::printCommandLeavesPrintButtonAsAClickWould() {
    QFETCH(Practice, state);
    QFETCH(bool, cancelled);
    QFETCH(bool, enabledAfter);
    testing::putPracticeInto(state);
    platform::PushButton& print = Window1::instance().button("PrintButton");
    // The button's own Action leaves it enabled after a cancel and disabled
    // after printing.
    int pushes = 0;
    bool enabledWhenPushed = false;
    print.Action = [&] {
        ++pushes;
        enabledWhenPushed = print.Enabled();
        print.SetEnabled(cancelled);
    };
    Menu::instance().choose("FilePrint");
    QCOMPARE(pushes, 1);
    QVERIFY(enabledWhenPushed);
    QCOMPARE(print.Enabled(), enabledAfter);
}

void StartupTest::menusAndQtDialogsUseTheWindowsFont() {
    Window1& practice = Window1::instance();
    const QString face = QFontInfo(practice.field("NameField").font()).family();
    QCOMPARE(face, QStringLiteral("Liberation Sans"));
    QPrinter printer;
    QPageSetupDialog pageSetup(&printer);
    QPrintDialog printerDialog(&printer);
    const QList<std::pair<const char*, QWidget*>> shown = {
        {"menu bar", practice.menuBar()},
        {"File menu", Menu::instance().menu("UntitledMenu2")},
        {"Page Setup", &pageSetup},
        {"a label of Page Setup", pageSetup.findChild<QLabel*>()},
        {"printer dialog", &printerDialog},
        {"a label of the printer dialog", printerDialog.findChild<QLabel*>()},
    };
    for (const auto& [what, widget] : shown) {
        QVERIFY2(widget, what);
        QVERIFY2(QFontInfo(widget->font()).family() == face,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(what), QFontInfo(widget->font()).family())));
    }
}

void StartupTest::controlsKeepTheirLookUnderADarkDesktop_data() {
    QTest::addColumn<bool>("twoPlayers");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("whileRunning");  // the dark palette handed over after start-up
    QTest::newRow("practice window: a typed answer") << false << "Answer1" << "typed" << false;
    QTest::newRow("practice window: the locked name field") << false << "NameField" << "locked" << false;
    QTest::newRow("practice window: the caption of OK") << false << "OKButton" << "button" << false;
    QTest::newRow("two-player window: a typed answer") << true << "Answer1" << "typed" << false;
    QTest::newRow("two-player window: a marked answer, locked") << true << "Answer1a" << "locked" << false;
    QTest::newRow("two-player window: the caption of Continue") << true << "ContinueButton1" << "button" << false;
    QTest::newRow("while running, practice window: the caption of OK") << false << "OKButton" << "button" << true;
    QTest::newRow("while running, two-player window: the caption of Continue")
        << true << "ContinueButton1" << "button" << true;
}

// A desktop with a dark theme hands the program a dark palette before any
// window opens, or while it runs (a desktop may on a change of its colour
// scheme); the windows keep their light backdrops and their designed black
// text, so the fields and buttons must keep their light grounds too.
void StartupTest::controlsKeepTheirLookUnderADarkDesktop() {
    QFETCH(bool, twoPlayers);
    QFETCH(QString, control);
    QFETCH(QString, what);
    QFETCH(bool, whileRunning);
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    if (!whileRunning) {
        platform::Windows::discardAll();
        QApplication::setPalette(dark);
        testing::startProgram();
    }

    platform::Window* w = nullptr;
    if (twoPlayers) {
        Window2& players = twoplayer::startGame();
        if (what == u"typed") practice::type(players.field("Answer1"), QStringLiteral("-12.5"));
        else twoplayer::mark(players, 1, true, false);
        w = &players;
    } else {
        Window1& practiceWindow = practice::open();
        practice::startPractice(practiceWindow, 1, QStringLiteral("Ada Lovelace"));
        if (what == u"typed") practice::type(practiceWindow.field("Answer1"), QStringLiteral("-12.5"));
        w = &practiceWindow;
    }
    if (whileRunning) {
        QApplication::setPalette(dark);
        QCoreApplication::processEvents();  // the change reaches every widget
    }
    QWidget& shown = *w->find(control)->widget();
    QVERIFY(shown.isVisible());
    QCOMPARE(shown.isEnabled(), what != u"locked");
    const painted::Text seen = painted::inControl(shown);
    QVERIFY2(seen.ink.isValid(), "nothing painted");
    QVERIFY2(seen.ratio() >= 4.5, qPrintable(seen.describe()));
    QVERIFY2(platform::relativeLuminance(seen.behind) > 0.5, qPrintable(seen.behind.name()));  // still a light ground
}

// The menu bar's titles need more room when its font grows (as on a screen of
// a higher resolution): the bar grows and the window with it, the designed
// area below the bar keeping its size, so that no title is cut or moved into
// the bar's overflow button. A window hidden at the time (the practice window
// while two pupils play) makes room as it shows again.
void StartupTest::menuBarMakesRoomForItsTitles_data() {
    QTest::addColumn<bool>("hidden");
    QTest::newRow("window shown") << false;
    QTest::newRow("window hidden meanwhile") << true;
}

void StartupTest::menuBarMakesRoomForItsTitles() {
    QFETCH(bool, hidden);
    Window1& practice = Window1::instance();
    QMenuBar* bar = practice.menuBar();
    const QSize area = practice.surface()->size();
    const int before = bar->height();
    if (hidden) practice.Hide();
    QFont larger = bar->font();
    larger.setPixelSize(QFontInfo(larger).pixelSize() * 2);
    bar->setFont(larger);
    QCoreApplication::processEvents();
    if (hidden) practice.Show();
    QTRY_VERIFY(bar->height() > before);
    for (QAction* title : bar->actions()) QVERIFY(bar->rect().contains(bar->actionGeometry(title)));
    QCOMPARE(practice.surface()->size(), area);
    QCOMPARE(practice.surface()->y(), bar->height());
    QCOMPARE(practice.height(), bar->height() + area.height());
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
