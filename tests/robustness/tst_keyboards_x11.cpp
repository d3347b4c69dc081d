// Pupils' keyboards as the X server delivers them. CTest runs this on an X
// display of its own (tests/with-xvfb) with Qt's xcb platform and its compose
// input context, once per compiled locale; the test sets the locale's
// keyboard layout with setxkbmap and types with xdotool, so that the key
// symbols, the dead keys and the keypad are X's own, and Qt turns them into
// key presses and commits as it does on a pupil's desktop.
#include "state/Module1.h"
#include "support/locales.h"
#include "support/testing.h"
#include "guide/guidepupil.h"

#include <QLocale>
#include <QProcess>
#include <QTest>

namespace {

// The locale this run is under: "es_ES", "fr_FR" ...
QString runLocale() { return QString::fromLatin1(qgetenv("LC_ALL")).section(u'.', 0, 0); }

// Runs an X tool to its end while the event loop goes on, so that the
// program sees the X events it causes as they come.
bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(30000)) return false;
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 30000)) return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace

class KeyboardsX11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() {
        testing::freshStart(QString());  // the system's own separator
        practice::setSeconds(3600);
    }
    void cleanupTestCase() { platform::Windows::discardAll(); }

    void typedOnTheLayout_data();
    void typedOnTheLayout();
};

void KeyboardsX11Test::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // The rows would prove nothing under a locale that was not really loaded.
    locales::verifyLoaded();
    // The X server keeps a keyboard layout only while a client is connected,
    // as this program now is.
    const QHash<QString, QString> layouts = {
        {"es_ES", "es"}, {"fr_FR", "fr"}, {"tr_TR", "tr"}, {"fa_IR", "ir"}};
    QVERIFY2(layouts.contains(runLocale()), "run under a compiled locale (see tests/CMakeLists.txt)");
    QVERIFY2(run(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layouts.value(runLocale())}),
             "setxkbmap could not set the keyboard layout (scripts/setup installs x11-xkb-utils)");
}

// Each row: under `locale`, key strokes typed into a field of the practice
// window, each stroke (one or more keys, as xdotool names their symbols)
// adding one character to the field, which then holds `text`. An answer is
// that of a keyed-in sum whose answers are 1.5 and 2, and is then marked.
void KeyboardsX11Test::typedOnTheLayout_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("strokes");
    QTest::addColumn<QString>("text");
    struct Row {
        const char* name;
        const char* locale;
        const char* field;
        QStringList strokes;
        QString text;
    };
    const Row rows[] = {
        {"Spanish dead acute", "es_ES", "NameField", {"shift+m", "a", "r", "dead_acute i", "a"}, "María"},
        {"French dead acute and grave", "fr_FR", "NameField",
         {"shift+h", "dead_acute e", "l", "dead_grave e", "n", "e"}, "Hélène"},
        {"Turkish dotless i", "tr_TR", "NameField", {"shift+I", "scedilla", "idotless", "k"}, "Işık"},
        {"French keypad decimal key", "fr_FR", "Answer1", {"1", "KP_Decimal", "5"}, "1,5"},
        {"Persian digits", "fa_IR", "Answer1", {"Farsi_1", "KP_Decimal", "Farsi_5"}, "1.5"},
    };
    for (const Row& r : rows)
        if (runLocale() == QLatin1String(r.locale))
            QTest::newRow(r.name) << QString::fromLatin1(r.field) << r.strokes << r.text;
}

void KeyboardsX11Test::typedOnTheLayout() {
    QFETCH(QString, field);
    QFETCH(QStringList, strokes);
    QFETCH(QString, text);
    const bool answer = field == u"Answer1";
    Window1& w = answer ? guidepupil::sumOf({"2", "+2", "7", "2", "-2", "-1"}) : practice::open();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    platform::TextField& f = w.field(field);
    f.SetFocus();
    QTRY_VERIFY(f.hasFocus());
    f.SetText(QString());
    // One stroke at a time: X events that pile up while the program is busy
    // reach it in one go, and Qt hands a composed letter over before the key
    // presses queued ahead of it.
    for (qsizetype typed = 0; typed < strokes.size(); ++typed) {
        QStringList keys = strokes.at(typed).split(u' ');
        QVERIFY2(run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys),
                 qPrintable(QStringLiteral("xdotool could not type ") + strokes.at(typed)));
        QTRY_COMPARE_WITH_TIMEOUT(f.Text(), text.left(typed + 1), 10000);
    }
    if (!answer) return;
    practice::type(w.field("Answer2"), QStringLiteral("2"));
    QTest::keyClick(&w.field("Answer2"), Qt::Key_Return);
    QCOMPARE(Module1::r1[1], Module1::Tik);
    QCOMPARE(Module1::r2[1], Module1::Tik);
}

QTEST_MAIN(KeyboardsX11Test)
#include "tst_keyboards_x11.moc"
