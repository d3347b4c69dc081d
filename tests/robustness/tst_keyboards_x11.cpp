// Pupils' keyboards as the X server delivers them. CTest runs this on an X
// display of its own (tests/with-xvfb) with Qt's xcb platform and its compose
// input context, once per compiled locale; each row sets its keyboard layout
// with setxkbmap and types with xdotool, so that the key symbols, the dead
// keys and the keypad are X's own, and Qt turns them into key presses and
// commits as it does on a pupil's desktop. The keypad is typed by its key
// codes with Num Lock on, as a pupil's keypad sends them: 87 is its 1, 84 its
// 5, 91 its decimal key and 104 its Enter. CTest runs it once more under
// ja_JP with IBus and its Japanese engine Anthy on its default settings
// (tests/with-ibus), where the pupil's keys are composed in the kana mode and
// committed by Return.
#include "state/Module1.h"
#include "support/locales.h"
#include "support/testing.h"
#include "guide/guidepupil.h"

#include <QInputMethodEvent>
#include <QLocale>
#include <QProcess>
#include <QTest>

namespace {

// The locale this run is under: "es_ES", "fr_FR" ...
QString runLocale() { return QString::fromLatin1(qgetenv("LC_ALL")).section(u'.', 0, 0); }

// Whether this run types through IBus rather than Qt's compose handling.
bool throughIBus() { return qgetenv("QT_IM_MODULE") == "ibus"; }

// Notes what an input method commits into a widget, as it reaches it.
class CommitsSeen : public QObject {
public:
    CommitsSeen(QWidget& widget, QStringList& commits) : commits_(commits) { widget.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::InputMethod)
            if (const QString commit = static_cast<QInputMethodEvent*>(event)->commitString(); !commit.isEmpty())
                commits_ << commit;
        return false;
    }

private:
    QStringList& commits_;
};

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
    void committedByTheInputMethod_data();
    void committedByTheInputMethod();
};

void KeyboardsX11Test::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // The rows would prove nothing under a locale that was not really loaded.
    locales::verifyLoaded();
    // The display is the test's own and starts with Num Lock off.
    QVERIFY2(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Num_Lock")}),
             "xdotool could not turn Num Lock on (scripts/setup installs xdotool)");
}

// Each row: under `locale`, on the layout `setxkbmap` sets with these
// arguments, key strokes typed into a field of the practice window, each
// stroke (one or more keys, as xdotool names their symbols or key codes)
// adding one character to the field, which then holds `text`. An answer is
// that of a keyed-in sum whose answers are 1.5 and 2, and is then marked by
// `mark` typed behind the second answer: Return, or the keypad's Enter.
void KeyboardsX11Test::typedOnTheLayout_data() {
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("strokes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mark");
    struct Row {
        const char* name;
        const char* locale;
        QStringList layout;
        const char* field;
        QStringList strokes;
        QString text;
        const char* mark = "Return";
    };
    // What the keypad's decimal key (key code 91) sends with Num Lock on, as
    // `xkbcomp -xkb $DISPLAY -` shows its key <KPDL>: KP_Decimal on "fr" and
    // "ir"; a plain period on "fr oss", "fr afnor" and "de" with kpdl:dotoss,
    // and a plain comma on "gb" with kpdl:commaoss, which Qt reports without
    // its keypad flag.
    const QStringList fr = {"-layout", "fr"};
    const QStringList keypad15 = {"87", "91", "84"};
    const Row rows[] = {
        {"Spanish dead acute", "es_ES", {"-layout", "es"}, "NameField", {"shift+m", "a", "r", "dead_acute i", "a"},
         "María"},
        {"French dead acute and grave", "fr_FR", fr, "NameField",
         {"shift+h", "dead_acute e", "l", "dead_grave e", "n", "e"}, "Hélène"},
        {"Turkish dotless i", "tr_TR", {"-layout", "tr"}, "NameField", {"shift+I", "scedilla", "idotless", "k"},
         "Işık"},
        {"French keypad decimal key", "fr_FR", fr, "Answer1", {"1", "91", "5"}, "1,5"},
        {"Persian digits", "fa_IR", {"-layout", "ir"}, "Answer1", {"Farsi_1", "91", "Farsi_5"}, "1.5"},
        {"French alternative layout's keypad", "fr_FR", {"-layout", "fr", "-variant", "oss"}, "Answer1", keypad15,
         "1,5", "104"},
        {"French AFNOR layout's keypad", "fr_FR", {"-layout", "fr", "-variant", "afnor"}, "Answer1", keypad15,
         "1,5", "104"},
        {"German keypad sending a period", "de_DE", {"-layout", "de", "-option", "kpdl:dotoss"}, "Answer1",
         keypad15, "1,5", "104"},
        {"British keypad sending a comma", "en_GB", {"-layout", "gb", "-option", "kpdl:commaoss"}, "Answer1",
         keypad15, "1.5", "104"},
    };
    if (throughIBus()) QSKIP("the layouts are typed without an input method: the runs with Qt's compose handling");
    for (const Row& r : rows)
        if (runLocale() == QLatin1String(r.locale))
            QTest::newRow(r.name) << r.layout << QString::fromLatin1(r.field) << r.strokes << r.text
                                  << QString::fromLatin1(r.mark);
}

void KeyboardsX11Test::typedOnTheLayout() {
    QFETCH(QStringList, layout);
    QFETCH(QString, field);
    QFETCH(QStringList, strokes);
    QFETCH(QString, text);
    QFETCH(QString, mark);
    // An empty option first: setxkbmap adds options to those already set.
    QVERIFY2(run(QStringLiteral("setxkbmap"), QStringList{QStringLiteral("-option"), QString()} + layout),
             "setxkbmap could not set the keyboard layout (scripts/setup installs x11-xkb-utils)");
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
    platform::TextField& second = w.field("Answer2");
    practice::type(second, QStringLiteral("2"));
    second.SetFocus();
    QTRY_VERIFY(second.hasFocus());
    QVERIFY(run(QStringLiteral("xdotool"), {QStringLiteral("key"), mark}));
    QTRY_COMPARE_WITH_TIMEOUT(Module1::r1[1], Module1::Tik, 10000);
    QCOMPARE(Module1::r2[1], Module1::Tik);
}

// Each row: on a Japanese keyboard, with IBus's Anthy in its kana mode, the
// pupil types `strokes` into the first answer of the sum `sum`: Anthy shows
// them composed and Return commits them as `committed`. The field then holds
// `text`, which a Return behind the second answer marks right.
void KeyboardsX11Test::committedByTheInputMethod_data() {
    QTest::addColumn<QStringList>("sum");
    QTest::addColumn<QStringList>("strokes");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("text");
    if (!throughIBus()) QSKIP("no input method in this run: the run under IBus checks its commits");
    QTest::newRow("minus, digits and full stop")
        << QStringList{"2", "+2", "1", "2", "-2", "-7"}  // x = -1.5, y = 2
        << QStringList{"minus", "1", "period", "5"} << "ー１。５" << "-1.5";
    QTest::newRow("the keypad") << QStringList{"2", "+2", "7", "2", "-2", "-1"}  // x = 1.5, y = 2
                                << QStringList{"87", "91", "84"} << "１。５" << "1.5";
}

void KeyboardsX11Test::committedByTheInputMethod() {
    QFETCH(QStringList, sum);
    QFETCH(QStringList, strokes);
    QFETCH(QString, committed);
    QFETCH(QString, text);
    QVERIFY2(run(QStringLiteral("setxkbmap"), {QStringLiteral("-option"), QString(), QStringLiteral("-layout"),
                                               QStringLiteral("jp")}),
             "setxkbmap could not set the keyboard layout (scripts/setup installs x11-xkb-utils)");
    Window1& w = guidepupil::sumOf(sum);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    platform::TextField& answer = w.field("Answer1");
    answer.SetFocus();
    QTRY_VERIFY(answer.hasFocus());
    answer.SetText(QString());
    QStringList commits;
    CommitsSeen seen(answer, commits);
    const QImage empty = answer.grab().toImage();
    for (const QString& stroke : strokes)
        QVERIFY2(run(QStringLiteral("xdotool"), {QStringLiteral("key"), stroke}),
                 qPrintable(QStringLiteral("xdotool could not type ") + stroke));
    // Composed and shown, not yet typed.
    QTRY_VERIFY_WITH_TIMEOUT(answer.grab().toImage() != empty, 10000);
    QCOMPARE(answer.Text(), QString());
    QVERIFY(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")}));
    QTRY_COMPARE_WITH_TIMEOUT(commits, QStringList{committed}, 10000);
    QCOMPARE(answer.Text(), text);

    platform::TextField& second = w.field("Answer2");
    practice::type(second, QStringLiteral("2"));
    second.SetFocus();
    QTRY_VERIFY(second.hasFocus());
    QVERIFY(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")}));
    QTRY_COMPARE_WITH_TIMEOUT(Module1::r1[1], Module1::Tik, 10000);
    QCOMPARE(Module1::r2[1], Module1::Tik);
}

QTEST_MAIN(KeyboardsX11Test)
#include "tst_keyboards_x11.moc"
