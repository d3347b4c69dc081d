// The program's own look on a real desktop: on an X display, under a
// platform theme that makes Qt dark (GTK's dark theme chosen by GTK_THEME or
// by GTK's settings file, qt6ct with a dark colour scheme), every window
// keeps its light look with its texts at 4.5 : 1, the windows keep their
// designed fonts, and both menu bars show all their titles; and all of it
// still holds after the desktop changes its theme (and, under qt6ct, its
// font) while the program runs.
//
// CTest runs this once per desktop (TANDREL_TEST_DESKTOP) with the platform
// theme set in the environment; the desktop's settings files are written to a
// configuration folder of the run's own before the application starts.
#include "help/MainHelp.h"
#include "platform/Window.h"
#include "platform/contrast.h"
#include "platform/fonts.h"
#include "platform/look.h"
#include "practice/Window1.h"
#include "shell/AboutBox.h"
#include "shell/InfoBox.h"
#include "shell/Menu.h"
#include "shell/QuitDialogs.h"
#include "state/Module1.h"
#include "support/painted.h"
#include "support/practice.h"
#include "support/shellfixture.h"
#include "support/testing.h"
#include "support/twoplayer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <dlfcn.h>

namespace {

// A desktop's settings file: its place in the configuration folder and its text.
struct Settings {
    const char* file;
    const char* text;
};

// The settings each desktop starts with.
Settings startingSettings(const QString& desktop) {
    if (desktop == u"gtk-settings-dark")
        return {"gtk-3.0/settings.ini", "[Settings]\ngtk-application-prefer-dark-theme=1\n"};
    if (desktop == u"qt6ct-dark")  // a dark colour scheme and no font of its own
        return {"qt6ct/qt6ct.conf",
                "[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\n"};
    return {nullptr, nullptr};
}

void write(const QString& folder, const Settings& settings) {
    if (!settings.file) return;
    const QString path = QDir(folder).filePath(QString::fromLatin1(settings.file));
    QDir().mkpath(QFileInfo(path).path());
    // Written aside and renamed into place, as a settings program saves:
    // qt6ct notices a change to its folder, not to a file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(settings.text) < 0 || !file.commit())
        qFatal("cannot write %s", qPrintable(path));
}

QString& configFolder() {
    static QString folder;
    return folder;
}

// The application's palette and font as the platform theme made them,
// before the program set its own.
QPalette& themePalette() {
    static QPalette palette;
    return palette;
}
QFont& themeFont() {
    static QFont font;
    return font;
}

// Sets one of GTK's own settings in this process, as the desktop's settings
// service does through GDK: the GTK platform theme hears of it and reports a
// change of theme to Qt.
bool setGtkSetting(const char* name, const char* value) {
    void* gtk = dlopen("libgtk-3.so.0", RTLD_NOW | RTLD_NOLOAD);
    void* gobject = dlopen("libgobject-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    const bool loaded = gtk && gobject;
    if (loaded) {
        auto settings = reinterpret_cast<void* (*)()>(dlsym(gtk, "gtk_settings_get_default"));
        auto set = reinterpret_cast<void (*)(void*, const char*, ...)>(dlsym(gobject, "g_object_set"));
        set(settings(), name, value, nullptr);
    }
    if (gtk) dlclose(gtk);
    if (gobject) dlclose(gobject);
    return loaded;
}

// Counts the changes of theme that reach the program's windows and keeps
// the fonts the application is given, in the order given.
class DesktopWatch : public QObject {
public:
    int themeChanges = 0;
    QList<QFont> fonts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ThemeChange && qobject_cast<platform::Window*>(watched)) ++themeChanges;
        if (event->type() == QEvent::ApplicationFontChange && watched == qApp) fonts << QApplication::font();
        return false;
    }
};

bool sameFont(const QFont& a, const QFont& b) {
    return a.families() == b.families() && a.pointSizeF() == b.pointSizeF() && a.pixelSize() == b.pixelSize();
}

// The texts measured: by window, the state it is in and the controls that
// show them.
struct Shown {
    const char* window;
    const char* state;
    QStringList texts;
};

const std::vector<Shown>& shownTexts() {
    static const std::vector<Shown> table = {
        // A typed answer, and the name locked while the pupil practises.
        {"Window1", "an answer typed", {"Answer1", "OKButton", "NameField"}},
        // Player 1's answers marked and locked, player 2's typed.
        {"Window2", "player 1 marked", {"Answer1a", "ContinueButton1", "Answer2"}},
        {"QuitDialogBox2", "", {"QuitDialogText", "StaticText1", "Quit1", "DonQuitButton"}},
        {"AboutBox", "", {"StaticText1", "StaticText4", "StaticText2", "PushButton1"}},
        {"InfoBox", "", {"StaticText2", "StaticText1", "StaticText12", "AboutOKButton"}},
        // The program help's pages: the texts no control lies over, the
        // copies of the practice window's buttons and the Close button.
        {"MainHelp", "Tutorial", {"StaticText93", "PushButton2", "PushButton1"}},
        {"MainHelp", "Practice", {"StaticText4", "StaticText6", "StaticText10", "StartButton", "PushButton3"}},
        {"MainHelp", "Guide", {"GuideButton"}},
        {"MainHelp", "Help", {"HelpButton"}},
        {"MainHelp", "Awards", {"StaticText52", "StaticText53"}},
        {"MainHelp", "Support", {"StaticText12"}},
    };
    return table;
}

template <class W>
W& opened(W* window) {
    if (!window) qFatal("the window did not open");
    if (!QTest::qWaitForWindowActive(window)) qWarning("%s did not become active", window->metaObject()->className());
    return *window;
}

// Opens a window in a state, over the windows already open.
platform::Window& enter(const QString& window, const QString& state) {
    if (window == u"Window1") {
        Window1& w = practice::open();
        if (state == u"opening") return w;
        practice::startPractice(w, 1, QStringLiteral("Ada"));
        practice::type(w.field("Answer1"), QStringLiteral("-12.5"));
        return w;
    }
    if (window == u"Window2") {
        if (state == u"opening") return twoplayer::openFromPractice();
        Window2& w = twoplayer::startGame();
        twoplayer::mark(w, 1, true, false);
        practice::type(w.field("Answer2"), QStringLiteral("-12.5"));
        return w;
    }
    if (window == u"QuitDialogBox2") {
        // The dialog as it shows while the pupil practises, with its print hint.
        if (Module1::N == 0) testing::putPracticeInto(testing::Practice::AwaitingAnswers);
        Menu::instance().choose(QStringLiteral("FileQuit"));  // refused, with the dialog
        return opened(QuitDialogBox2::existing());
    }
    if (window == u"AboutBox") {
        Menu::instance().choose(QStringLiteral("AppleAbout"));
        return opened(AboutBox::existing());
    }
    if (window == u"InfoBox") {
        Menu::instance().choose(QStringLiteral("Info"));
        return opened(InfoBox::existing());
    }
    Menu::instance().choose(QStringLiteral("ProgHelp"));
    MainHelp& help = opened(MainHelp::existing());
    const QStringList pages{"Tutorial", "Practice", "Guide", "Help", "Awards", "Support"};
    if (const int page = int(pages.indexOf(state)); page >= 0) help.tabPanel("TabPanel1").SetValue(page);
    return help;
}

// Each text reads at 4.5 : 1, as painted on its own ground or on its window.
void checkTexts(platform::Window& w, const QStringList& texts) {
    QVERIFY(w.isVisible());
    for (const QString& name : texts) {
        QWidget& shown = *w.get<platform::Control>(name).widget();
        QVERIFY2(shown.isVisible(), qPrintable(name));
        const painted::Text seen = qobject_cast<QLineEdit*>(&shown) || qobject_cast<QAbstractButton*>(&shown)
                                       ? painted::inControl(shown)
                                       : painted::onWindow(shown);
        QVERIFY2(seen.ink.isValid(), qPrintable(name + QStringLiteral(": nothing painted")));
        QVERIFY2(seen.ratio() >= 4.5, qPrintable(name + QStringLiteral(": ") + seen.describe()));
    }
    // No colour of the desktop's theme got into the application's palette,
    // whether painted above or not (radio buttons, menus, Qt's own dialogs).
    QVERIFY(QApplication::palette() == platform::programPalette());
}

// Every title lies inside the bar, none in its overflow button, and the bar
// lies above the designed area.
void checkMenuBar(platform::Window& w) {
    QMenuBar* bar = w.menuBar();
    QVERIFY(bar && bar->isVisible());
    QStringList titles;
    for (QAction* title : bar->actions()) {
        titles << title->text();
        const QRect at = bar->actionGeometry(title);
        QVERIFY2(at.isValid() && bar->rect().contains(at),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in a bar of %6x%7")
                                .arg(title->text())
                                .arg(at.x())
                                .arg(at.y())
                                .arg(at.width())
                                .arg(at.height())
                                .arg(bar->width())
                                .arg(bar->height())));
    }
    QCOMPARE(titles, (QStringList{"File", "Activity", "Help"}));
    const auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(!overflow || !overflow->isVisible());
    QVERIFY(bar->geometry().bottom() < w.surface()->geometry().top());
    QCOMPARE(w.height(), w.surface()->geometry().bottom() + 1);
}

// Every control keeps its designed face and size, and the menus the
// program's face at the size the desktop gave at start-up.
void checkDesignedFonts(platform::Window& w) {
    const QString window = w.objectName();
    const std::vector<platform::ControlDesign> rows = window == u"Window1"   ? Window1::controls()
                                                      : window == u"Window2" ? Window2::controls()
                                                                             : MainHelp::controls();
    using Kind = platform::ControlKind;
    for (const platform::ControlDesign& row : rows) {
        if (row.kind != Kind::StaticText && row.kind != Kind::PushButton && row.kind != Kind::TextField &&
            row.kind != Kind::RadioButton && row.kind != Kind::PopupMenu && row.kind != Kind::TabPanel)
            continue;
        const QFontInfo shown(w.get<platform::Control>(row.name).widget()->font());
        const QFontInfo designed(platform::screenFont(row.fontName, row.fontSize, row.style));
        QVERIFY2(shown.family() == designed.family() && shown.pixelSize() == designed.pixelSize(),
                 qPrintable(QStringLiteral("%1: %2 %3 px, designed %4 %5 px")
                                .arg(row.name, shown.family())
                                .arg(shown.pixelSize())
                                .arg(designed.family())
                                .arg(designed.pixelSize())));
    }
    QFont programs = themeFont();
    programs.setFamilies({QStringLiteral("Liberation Sans")});
    QVERIFY(sameFont(QApplication::font(), programs));
    if (QMenuBar* bar = w.menuBar()) {
        QVERIFY(sameFont(bar->font(), programs));
        QCOMPARE(QFontInfo(bar->font()).family(), QStringLiteral("Liberation Sans"));
    }
}

}  // namespace

class DesktopLookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { testing::startProgram(); }
    void cleanupTestCase() { testing::endProgram(); }

    void readsAsPainted_data();
    void readsAsPainted();
    void menuBarsShowEveryTitle_data();
    void menuBarsShowEveryTitle();
    void windowsKeepTheirDesignedFonts_data();
    void windowsKeepTheirDesignedFonts();
    void openWindowsHoldThroughAChangeOfTheme_data();
    void openWindowsHoldThroughAChangeOfTheme();

private:
    void changeTheme();
    int changes_ = 0;
    DesktopWatch watch_;
};

// Without the theme really loaded, the look below would be the light one Qt
// gives on its own, and every check would pass for nothing.
void DesktopLookTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QPalette& theme = themePalette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        QVERIFY2(platform::relativeLuminance(theme.color(role)) < 0.1,
                 qPrintable(QStringLiteral("the theme's palette is not dark: %1").arg(theme.color(role).name())));
    QVERIFY2(platform::relativeLuminance(theme.color(QPalette::Text)) > 0.5, "the theme's text is not light");
}

void DesktopLookTest::readsAsPainted_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("texts");
    for (const Shown& r : shownTexts())
        QTest::addRow("%s%s%s", r.window, *r.state ? ", " : "", r.state) << r.window << r.state << r.texts;
}

void DesktopLookTest::readsAsPainted() {
    QFETCH(QString, window);
    QFETCH(QString, state);
    QFETCH(QStringList, texts);
    checkTexts(enter(window, state), texts);
}

void DesktopLookTest::menuBarsShowEveryTitle_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("practice window") << "Window1";
    QTest::newRow("two-player window") << "Window2";
}

void DesktopLookTest::menuBarsShowEveryTitle() {
    QFETCH(QString, window);
    checkMenuBar(enter(window, QStringLiteral("opening")));
}

void DesktopLookTest::windowsKeepTheirDesignedFonts_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("practice window") << "Window1";
    QTest::newRow("two-player window") << "Window2";
    QTest::newRow("program help") << "MainHelp";
}

void DesktopLookTest::windowsKeepTheirDesignedFonts() {
    QFETCH(QString, window);
    checkDesignedFonts(enter(window, QStringLiteral("opening")));
}

void DesktopLookTest::openWindowsHoldThroughAChangeOfTheme_data() {
    QTest::addColumn<QStringList>("windows");
    QTest::newRow("the practice window, its dialogs and the program help")
        << QStringList{"Window1", "QuitDialogBox2", "AboutBox", "InfoBox", "MainHelp"};
    QTest::newRow("the two-player window") << QStringList{"Window2"};
}

// The desktop changes its theme while the windows are open: the change
// reaches the program and leaves the windows' texts, fonts and menu bars as
// they were.
void DesktopLookTest::openWindowsHoldThroughAChangeOfTheme() {
    QFETCH(QStringList, windows);
    for (const Shown& r : shownTexts())
        if (windows.contains(QLatin1String(r.window))) enter(QLatin1String(r.window), QLatin1String(r.state));
    changeTheme();
    if (QTest::currentTestFailed()) return;
    QVERIFY(QApplication::palette() == platform::programPalette());
    for (const Shown& r : shownTexts()) {
        if (!windows.contains(QLatin1String(r.window))) continue;
        platform::Window& w = *platform::Windows::find(QLatin1String(r.window));
        if (r.window == QLatin1String("MainHelp")) enter(QStringLiteral("MainHelp"), QLatin1String(r.state));
        checkTexts(w, r.texts);
        if (QTest::currentTestFailed()) return;
    }
    for (const QString& window : windows) {
        platform::Window& w = *platform::Windows::find(window);
        if (w.menuBar()) checkMenuBar(w);
        if (QTest::currentTestFailed()) return;
        if (window == u"Window1" || window == u"Window2" || window == u"MainHelp") checkDesignedFonts(w);
        if (QTest::currentTestFailed()) return;
    }
}

// Under GTK, another theme chosen in GTK's settings; under qt6ct, its
// settings saved with another dark colour scheme and a large font of their
// own (qt6ct reads them again a few seconds after the save). Waits until the
// change has reached the program.
void DesktopLookTest::changeTheme() {
    const bool second = changes_++ % 2;
    const QString theme = qEnvironmentVariable("QT_QPA_PLATFORMTHEME");
    // Installed last, it runs first: it sees the desktop's font before the
    // program puts its own back.
    qApp->installEventFilter(&watch_);
    watch_.themeChanges = 0;
    watch_.fonts.clear();
    if (theme == u"gtk3") {
        QVERIFY2(setGtkSetting("gtk-theme-name", second ? "Adwaita" : "HighContrastInverse"), "GTK is not loaded");
    } else if (theme == u"qt6ct") {
        const QString family = second ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans");
        const QByteArray settings = QByteArray("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/") +
                                    (second ? "darker" : "waves") + ".conf\ncustom_palette=true\n[Fonts]\ngeneral=\"" +
                                    family.toLatin1() + (second ? ",20" : ",16") + ",-1,5,50,0,0,0,0,0\"\n";
        write(configFolder(), {"qt6ct/qt6ct.conf", settings.constData()});
        QTRY_VERIFY_WITH_TIMEOUT(!watch_.fonts.isEmpty() && watch_.fonts.first().family() == family, 20000);
    } else {
        QFAIL(qPrintable(QStringLiteral("no way to change the theme of %1").arg(theme)));
    }
    QTRY_VERIFY_WITH_TIMEOUT(watch_.themeChanges > 0, 20000);
}

int main(int argc, char* argv[]) {
    // The desktop's settings, in a configuration folder of this run's own (no
    // developer's own settings come in), before the application object loads
    // the platform theme, which reads them.
    QTemporaryDir config;
    if (!config.isValid()) qFatal("no temporary folder for the desktop's settings");
    configFolder() = config.path();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    write(config.path(), startingSettings(qEnvironmentVariable("TANDREL_TEST_DESKTOP")));

    QApplication application(argc, argv);
    themePalette() = QApplication::palette();
    themeFont() = QApplication::font();
    DesktopLookTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktoplook.moc"
