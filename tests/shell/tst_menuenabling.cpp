// The menus' enabling rules: which items are usable follows the practice
// window's buttons, and the rules run again before every menu is shown and
// before every shortcut is carried out, so a shortcut never acts on a stale
// state.
#include "platform/Window.h"
#include "practice/Window1.h"
#include "shell/InfoBox.h"
#include "shell/Menu.h"
#include "support/shellfixture.h"
#include "support/testing.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using testing::Practice;

Q_DECLARE_METATYPE(testing::Practice)

// Another window that shows the menu bar, as the two-player window does while
// the practice window is hidden.
class StandIn : public platform::WindowOf<StandIn> {
    Q_OBJECT

public:
    static platform::WindowDesign design() {
        return platform::WindowDesign().Title("Stand-in").Size(300, 200).Frame(0).Placement(1).MenuBar();
    }
    static std::vector<platform::ControlDesign> controls() { return {}; }
    static const platform::Handlers<StandIn>& handlers() {
        static const platform::Handlers<StandIn> none;
        return none;
    }
};

namespace {

const QStringList alwaysUsable{"FilePageSetup", "FileQuit", "AppleAbout", "Info", "ProgHelp"};

// The items with a shortcut whose command shows in the practice window: the
// key and the button the command pushes.
const struct {
    const char* item;
    Qt::Key key;
    const char* button;
} shortcuts[] = {
    {"FilePrint", Qt::Key_P, "PrintButton"}, {"Info", Qt::Key_I, "InfoButton"},
    {"Teach", Qt::Key_T, "HelpButton"},      {"Guide", Qt::Key_G, "GuideButton"},
    {"Help", Qt::Key_H, "HelpButton"},       {"Cont", Qt::Key_N, "ContinueButton"},
};

// Opens each menu from the bar as the pupil would and notes the usable items.
QStringList usableInOpenedMenus(QMenuBar* bar) {
    QStringList usable;
    for (QAction* title : bar->actions()) {
        QMenu* menu = title->menu();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) qWarning("menu %s did not open", qPrintable(title->text()));
        for (QAction* item : menu->actions())
            if (!item->isSeparator() && item->isEnabled()) usable << item->objectName();
        menu->hide();
    }
    usable.sort();
    return usable;
}

// The window that shows the menu bar: the practice window, or the stand-in
// while the practice window is hidden.
platform::Window& barWindow(bool practiceHidden) {
    if (!practiceHidden) return Window1::instance();
    Window1::instance().Hide();
    StandIn& other = StandIn::instance();
    if (!QTest::qWaitForWindowActive(&other)) qWarning("the stand-in did not become active");
    return other;
}

// Leaves the items of the commands usable that most states do not allow, so
// a shortcut that skipped the rules would still find them usable.
void makeStaleItemsUsable() {
    testing::putPracticeInto(Practice::Marked);
    Window1::instance().button("GuideButton").SetEnabled(true);
    Menu::instance().runEnablingRules();
}

}  // namespace

class MenuEnablingTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::startProgram(); }
    void cleanupTestCase() { testing::endProgram(); }

    void usableWhenMenusOpen_data();
    void usableWhenMenusOpen();
    void usableForShortcuts_data() { usableWhenMenusOpen_data(); }
    void usableForShortcuts();
    void shortcutsWorkFromEveryWindow();
};

void MenuEnablingTest::usableWhenMenusOpen_data() {
    QTest::addColumn<Practice>("state");
    QTest::addColumn<bool>("practiceHidden");
    QTest::addColumn<QStringList>("usable");
    const QStringList always = alwaysUsable;
    QTest::newRow("before the first sum") << Practice::BeforeFirstSum << false << always + QStringList{"Teach"};
    QTest::newRow("a sum awaits its answers") << Practice::AwaitingAnswers << false << always + QStringList{"Help", "Guide"};
    QTest::newRow("a sum marked") << Practice::Marked << false << always + QStringList{"FilePrint", "Help", "Cont"};
    QTest::newRow("a report printed") << Practice::ReportPrinted << false << always + QStringList{"FilePrint", "Help"};
    // Print waits for the pair being keyed in, as it waits for answers: its
    // row would have no equations.
    QTest::newRow("keying in a sum") << Practice::KeyingIn << false << always;
    // Teach Me needs the practice window on show; the other items follow its
    // buttons also while it is hidden.
    QTest::newRow("two players, before any sum") << Practice::BeforeFirstSum << true << always;
    QTest::newRow("two players, a sum marked") << Practice::Marked << true << always + QStringList{"FilePrint", "Help", "Cont"};
}

void MenuEnablingTest::usableWhenMenusOpen() {
    QFETCH(Practice, state);
    QFETCH(bool, practiceHidden);
    QFETCH(QStringList, usable);
    makeStaleItemsUsable();
    testing::putPracticeInto(state);
    platform::Window& window = barWindow(practiceHidden);
    QVERIFY(window.menuBar());
    usable.sort();
    QCOMPARE(usableInOpenedMenus(window.menuBar()), usable);
}

void MenuEnablingTest::usableForShortcuts() {
    QFETCH(Practice, state);
    QFETCH(bool, practiceHidden);
    QFETCH(QStringList, usable);
    makeStaleItemsUsable();
    testing::putPracticeInto(state);
    platform::Window& window = barWindow(practiceHidden);
    Window1& practice = Window1::instance();

    QStringList carriedOut;
    QStringList expected;
    for (const auto& s : shortcuts) {
        const QString item = QString::fromLatin1(s.item);
        if (usable.contains(item)) expected << item;
        bool pushed = false;
        practice.button(QString::fromLatin1(s.button)).Action = [&pushed] { pushed = true; };
        QTest::keyClick(&window, s.key, Qt::ControlModifier);
        if (pushed) carriedOut << item;
    }
    QCOMPARE(carriedOut, expected);
}

void MenuEnablingTest::shortcutsWorkFromEveryWindow() {
    testing::putPracticeInto(Practice::Marked);
    Window1& practice = Window1::instance();
    practice.button("InfoButton").Push();
    InfoBox* info = InfoBox::existing();
    QVERIFY(info);
    QVERIFY(QTest::qWaitForWindowActive(info));

    int continued = 0;
    practice.button("ContinueButton").Action = [&continued] { ++continued; };
    QTest::keyClick(info, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(continued, 1);
}

QTEST_MAIN(MenuEnablingTest)
#include "tst_menuenabling.moc"
