// Pupils' keyboards as the X server delivers them. CTest runs this on an X
// display of its own (tests/with-xvfb) with Qt's xcb platform and its compose
// input context, once per compiled locale; each row sets its keyboard layout
// with setxkbmap and types with xdotool, so that the key symbols, the dead
// keys and the keypad are X's own, and Qt turns them into key presses and
// commits as it does on a pupil's desktop. The keypad is typed by its key
// codes with Num Lock on, as a pupil's keypad sends them: 87 is its 1, 84 its
// 5, 91 its decimal key and 104 its Enter. CTest runs it twice more under
// ja_JP with IBus and its Japanese engine Anthy (tests/with-ibus), set to
// start in its kana mode, where the pupil's keys are composed, then committed
// by Return or by moving on, and with the ATOK keys, in which F10 cycles its
// modes: once dropping what it composed when told to forget it, as Anthy
// comes, and once set to commit it then. A run under zh_TW has IBus's
// chewing, which keeps what it composes while the menu bar has the focus.
// Two last runs have Fcitx 5 (tests/with-fcitx): pinyin under zh_CN and
// chewing under zh_TW, which let a letter with Alt through while they
// compose, and whose Qt module commits what they composed at once when the
// program has it forget.
#include "state/Module1.h"
#include "support/locales.h"
#include "support/shellfixture.h"
#include "support/testing.h"
#include "guide/guidepupil.h"
#include "support/twoplayer.h"

#include <QInputMethodEvent>
#include <QLocale>
#include <QMenuBar>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

namespace {

using locales::runLocale;

// The input method this run types through: "ibus", "fcitx", or "compose"
// (Qt's own compose handling, no input method).
QString inputMethod() { return qEnvironmentVariable("QT_IM_MODULE"); }
bool throughAnInputMethod() { return inputMethod() != u"compose"; }

// Notes what an input method commits into a widget, as it reaches it: into
// one widget, or, watching the application, into any (installed after the
// program's fields, it sees a commit before the program's own watch can drop
// it, the input method's copy among them).
class CommitsSeen : public QObject {
public:
    CommitsSeen(QObject& watched, QStringList& commits) : commits_(commits) { watched.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::InputMethod && watched->isWidgetType())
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

// Fcitx's Qt module makes the input context of a window over the bus once the
// window has the focus, and keys typed before Fcitx has that context in focus
// reach the field uncomposed. Fcitx's own list of its input contexts tells.
bool fcitxContextInFocus() {
    QProcess list;
    list.start(QStringLiteral("dbus-send"),
               {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.fcitx.Fcitx5"),
                QStringLiteral("/controller"), QStringLiteral("org.fcitx.Fcitx.Controller1.DebugInfo")});
    if (!list.waitForFinished(5000)) return false;
    const QString program = QStringLiteral("program:") + QCoreApplication::applicationName();
    for (const QString& line : QString::fromUtf8(list.readAllStandardOutput()).split(u'\n'))
        if (line.contains(program) && line.contains(u" focus:1")) return true;
    return false;
}

// Waits for Fcitx to have the active window's input context in focus. The
// module tells Fcitx of the focus when the context is made, but only if the
// window still has it then; a context made a moment early stays out of focus
// until the focus moves. The pupil turning to another window and back moves
// it, and that changes nothing in the fields (the window changed, not the
// focus within it).
bool fcitxHasTheFocus() {
    QWidget* window = QApplication::activeWindow();
    for (int tries = 0; tries < 5; ++tries) {
        if (QTest::qWaitFor(fcitxContextInFocus, 2000)) return true;
        if (!window) return false;
        QWidget elsewhere;
        elsewhere.setGeometry(0, 0, 10, 10);
        elsewhere.show();
        elsewhere.activateWindow();
        if (!QTest::qWaitForWindowActive(&elsewhere)) return false;
        elsewhere.close();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) return false;
    }
    return false;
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
    void movedOnWhileComposing_data();
    void movedOnWhileComposing();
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
    if (throughAnInputMethod())
        QSKIP("the layouts are typed without an input method: the runs with Qt's compose handling");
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
    if (inputMethod() != u"ibus" || runLocale() != u"ja_JP")
        QSKIP("the rows are typed in Anthy's kana mode: the runs with IBus under ja_JP check them");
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

    // The second answer is set, not typed: keys the test sends go straight to
    // the field, where the pupil's go through IBus and come behind its answer
    // to the focus leaving the first (the copy, with Anthy set to commit).
    platform::TextField& second = w.field("Answer2");
    second.SetText(QStringLiteral("2"));
    second.SetFocus();
    QTRY_VERIFY(second.hasFocus());
    QVERIFY(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")}));
    QTRY_COMPARE_WITH_TIMEOUT(Module1::r1[1], Module1::Tik, 10000);
    QCOMPARE(Module1::r2[1], Module1::Tik);
}

// The keys that compose a number in the kana mode, and what Anthy shows
// composed: "-1.5" is minus, 1, period, 5, shown as "ー１。５".
QStringList kanaStrokes(const QString& number) {
    QStringList strokes;
    for (const QChar c : number)
        strokes << (c == u'-' ? QStringLiteral("minus") : c == u'.' ? QStringLiteral("period") : QString(c));
    return strokes;
}
QString kanaOf(const QString& number) {
    QString composed;
    for (const QChar c : number)
        composed += c == u'-' ? QChar(0x30FC) : c == u'.' ? QChar(0x3002) : QChar(char16_t(0xFF10 + c.digitValue()));
    return composed;
}

// The xdotool arguments that type a key, or a chord ("alt+f") as a pupil
// does: the modifier held down a moment before the key and let go a moment
// after. Sent all at once, the input method's handling of each key could
// let the modifier's release reach the program ahead of the key, and Alt
// pressed and let go alone takes the menu bar.
QStringList chord(const QString& keys) {
    QStringList modifiers = keys.split(u'+');
    const QString key = modifiers.takeLast();
    if (modifiers.isEmpty()) return {QStringLiteral("key"), key};
    const QString moment = QStringLiteral("0.1");
    return QStringList{QStringLiteral("keydown")} + modifiers +
           QStringList{QStringLiteral("sleep"), moment, QStringLiteral("key"), key, QStringLiteral("sleep"), moment,
                       QStringLiteral("keyup")} +
           modifiers;
}

// Clicks a control with the X server's own pointer, as a pupil's mouse does,
// once or more. The pointer comes from a pixel away: xdotool, asked to wait
// for a move to where the pointer already is (an earlier row clicked there),
// waits 15 s for it.
bool clickOn(QWidget& control, int clicks = 1) {
    const QPoint at = control.mapToGlobal(control.rect().center());
    const QString x = QString::number(at.x()), y = QString::number(at.y());
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QString::number(at.x() + 1), y, QStringLiteral("mousemove"),
                QStringLiteral("--sync"), x, y, QStringLiteral("click"), QStringLiteral("--repeat"),
                QString::number(clicks), QStringLiteral("1")});
}

// What the pupil's move did: the practice window's verdict on a marked sum,
// the answers of a keyed-in pair taken, the name practice started with or
// Player 1's name in the two-player window, Player 1's marks, a guide's
// advice, or the text of the field the move went to.
QString outcomeOf(const QString& target, platform::Window& w) {
    if (target == u"OKButton") return Module1::RorW;
    if (target == u"EqButton") {
        if (Module1::Ans1s[1].isEmpty()) return w.label("RorWStaticText").Text();
        return QStringLiteral("x = %1, y = %2").arg(Module1::Ans1[1]).arg(Module1::Ans2[1]);
    }
    if (target == u"StartButton") return Module1::Name;
    if (target == u"PushButton1") {
        Window2* game = Window2::existing();
        return game ? game->label("NameText1").Text() : QString();
    }
    if (target == u"OKButton1") {
        const int n = twoplayer::currentSum(static_cast<Window2&>(w), 1);
        if (Module1::r1[n].isEmpty()) return w.label("RorWStaticText1").Text();
        return Module1::r1[n] == Module1::Tik && Module1::r2[n] == Module1::Tik ? QStringLiteral("right")
                                                                              : QStringLiteral("wrong");
    }
    if (target == u"PushButton3") return w.label("AdviceText").Text();
    return w.field(target).Text();
}

const QStringList kMinusOneAndAHalf = {"2", "+4", "5", "2", "-2", "-7"};  // x = -1.5, y = 2

// Each row: in the run it names, its input method and locale (IBus's Anthy in
// its kana mode under ja_JP, IBus's chewing under zh_TW, Fcitx's pinyin under
// zh_CN and Fcitx's chewing under zh_TW), the pupil composes `strokes` in a field on
// its road, shown as `composed` (or Player 1's expected answer), and moves on
// without committing: `move` clicks a control with the mouse, once or twice
// (a button, which takes no focus, another field or the field itself), or
// the program gives a field the focus ("focus Answer2"), or the pupil turns
// to the practice window, whose first answer has the focus ("activate
// Answer1"), or types keys ("keys alt Escape" takes the menu bar and leaves
// it; "keys alt+f" is a letter with Alt, which Fcitx lets through while it
// composes). The field then holds `text`, and what the move did reads
// `outcome` (outcomeOf). Where the move ends in a field, the pupil then types
// `then` there (by default 2, which Anthy composes as "２", and Return, which
// commits it; "wait" waits a second; "click <control>" clicks a control, a
// field that then holds what it held): that field holds what the pupil typed
// there and nothing composed elsewhere. With Fcitx, the input method's copy of
// what was composed comes once, and types nothing.
void KeyboardsX11Test::movedOnWhileComposing_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QStringList>("strokes");
    QTest::addColumn<QString>("composed");
    QTest::addColumn<QString>("move");
    QTest::addColumn<QStringList>("then");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("outcome");
    if (!throughAnInputMethod()) QSKIP("no input method in this run: the runs with one check its commits");
    struct Row {
        const char* name;
        const char* run;  // the input method and the locale
        const char* road;
        QStringList strokes;
        QString composed;
        const char* move;
        QString text;
        QString outcome;
        QStringList then = {"2", "Return"};
    };
    const QStringList ka = {"k", "a"};
    const QStringList niHao = {"n", "i", "h", "a", "o"};
    const QStringList minusOneAndAHalf = kanaStrokes("-1.5");
    const QString composed = kanaOf("-1.5");
    // Anthy's wide Latin mode, reached with F10 (ATOK's keys, which Anthy
    // takes whole: nothing of them reaches the program), commits each key at
    // once, uncomposed; Hiragana_Katakana goes back to the kana mode.
    const QStringList wideLatin55 = {"F10", "F10", "F10", "F10", "5", "5", "Hiragana_Katakana"};
    const Row rows[] = {
        {"practice answer, OK clicked", "ibus ja_JP", "Answer1", minusOneAndAHalf, composed, "click OKButton", "-1.5",
         "correct"},
        {"keyed-in constant, the pair's OK clicked", "ibus ja_JP", "EditField7", kanaStrokes("-7"), kanaOf("-7"),
         "click EqButton", "-7", "x = -1.5, y = 2"},
        {"name, Practise Now clicked", "ibus ja_JP", "NameField", ka, "か", "click StartButton", "Adaか", "Adaか"},
        {"name, 2 Players clicked", "ibus ja_JP", "NameField", ka, "か", "click PushButton1", "Adaか", "Adaか"},
        {"Player 1's answer, Player 1's OK clicked", "ibus ja_JP", "Window2 Answer1a", {}, {}, "click OKButton1", {},
         "right"},
        {"guide entry, its button clicked", "ibus ja_JP", "Guide1 EditFieldc", kanaStrokes("22"), kanaOf("22"),
         "click PushButton3", "22", "Excellent! Divide each side by 11 to get the value of y."},
        {"answer, the other answer clicked", "ibus ja_JP", "Answer1", minusOneAndAHalf, composed, "click Answer2", "-1.5",
         "2"},
        {"answer, the other answer double-clicked", "ibus ja_JP", "Answer1", minusOneAndAHalf, composed,
         "double-click Answer2", "-1.5", "2"},
        {"answer, the other answer clicked, the same number composed there", "ibus ja_JP", "Answer2", kanaStrokes("2"),
         kanaOf("2"), "click Answer1", "2", "2"},
        {"answer, the other answer clicked, the same number committed uncomposed at once", "ibus ja_JP", "Answer2",
         kanaStrokes("5"), kanaOf("5"), "click Answer1", "5", "55", wideLatin55},
        {"answer, the other answer clicked, the same number committed uncomposed a second later", "ibus ja_JP",
         "Answer2", kanaStrokes("5"), kanaOf("5"), "click Answer1", "5", "55", QStringList{"wait"} + wideLatin55},
        {"name, the name field itself clicked", "ibus ja_JP", "NameField", ka, "か", "click NameField", "Adaか２",
         "Adaか２"},
        {"answer, the focus moved by the program", "ibus ja_JP", "Answer1", minusOneAndAHalf, composed, "focus Answer2",
         "-1.5", "2"},
        {"guide entry, the practice window activated", "ibus ja_JP", "Guide1 EditFieldc", kanaStrokes("22"),
         kanaOf("22"), "activate Answer1", "22", "2"},
        // Chewing lets Alt through while it composes, and Qt's style here
        // gives Alt alone the menu bar.
        {"name, the menu bar taken from the keyboard and left", "ibus zh_TW", "NameField", {"s", "u", "3"}, "你",
         "keys alt Escape", "Ada你", "Ada你", {}},
        {"name, Alt+F while chewing composes, then the class clicked", "ibus zh_TW", "NameField", {"s", "u", "3"},
         "你", "keys alt+f", "Ada你f", "Ada你f", {"click ClassField"}},
        // Fcitx's pinyin shows the letters composed; its chewing a character
        // once its tone is typed. Both let a letter with Alt through to the
        // field, where it types after what they composed.
        {"name, Alt+F while pinyin composes, then the class clicked", "fcitx zh_CN", "NameField", niHao, "ni hao",
         "keys alt+f", "Adani haof", "Adani haof", {"click ClassField"}},
        {"name, Alt+F while chewing composes, then the class clicked", "fcitx zh_TW", "NameField", {"s", "u", "3"},
         "你", "keys alt+f", "Ada你f", "Ada你f", {"click ClassField"}},
        {"name, the class clicked while pinyin composes", "fcitx zh_CN", "NameField", niHao, "ni hao",
         "click ClassField", "Adani hao", "2", {"2"}},
        {"name, the class clicked while chewing composes", "fcitx zh_TW", "NameField", {"s", "u", "3"}, "你",
         "click ClassField", "Ada你", "", {}},
        {"name, Practise Now clicked while pinyin composes", "fcitx zh_CN", "NameField", niHao, "ni hao",
         "click StartButton", "Adani hao", "Adani hao"},
        {"name, the name field itself clicked while chewing composes", "fcitx zh_TW", "NameField", {"s", "u", "3"},
         "你", "click NameField", "Ada你", "Ada你", {}},
    };
    // The runs CTest has (tests/CMakeLists.txt): a row that names another
    // would run nowhere.
    const QStringList runs = {"ibus ja_JP", "ibus zh_TW", "fcitx zh_CN", "fcitx zh_TW"};
    const QString run = inputMethod() + u' ' + runLocale();
    for (const Row& r : rows) {
        QVERIFY2(runs.contains(QLatin1String(r.run)), r.name);
        if (run == QLatin1String(r.run))
            QTest::newRow(r.name) << QString::fromLatin1(r.road) << r.strokes << r.composed
                                  << QString::fromLatin1(r.move) << r.then << r.text << r.outcome;
    }
}

void KeyboardsX11Test::movedOnWhileComposing() {
    QFETCH(QString, road);
    QFETCH(QStringList, strokes);
    QFETCH(QString, composed);
    QFETCH(QString, move);
    QFETCH(QStringList, then);
    QFETCH(QString, text);
    QFETCH(QString, outcome);
    const QString layout = runLocale() == u"ja_JP" ? QStringLiteral("jp") : QStringLiteral("us");
    const bool fcitx = inputMethod() == u"fcitx";
    QVERIFY(run(QStringLiteral("setxkbmap"),
                {QStringLiteral("-option"), QString(), QStringLiteral("-layout"), layout}));
    const QString how = move.section(u' ', 0, 0);
    QString target = move.section(u' ', 1);
    const auto ended = qScopeGuard([&how] {
        if (how == u"keys") testing::endProgram();
    });
    platform::Window* w = nullptr;
    if (road == u"NameField") {
        // The menus come with the program's start-up.
        Window1& practiceWindow = how == u"keys" ? testing::startProgram() : practice::open();
        practice::chooseType(practiceWindow, 1);
        practice::type(practiceWindow.field("NameField"), QStringLiteral("Ada"));
        w = &practiceWindow;
    } else if (road == u"Window2 Answer1a") {
        Window2& game = twoplayer::startGame(1);
        practice::type(game.field("Answer1"), twoplayer::expected1(game, 1));
        text = twoplayer::expected2(game, 1);
        strokes = kanaStrokes(text);
        composed = kanaOf(text);
        road = QStringLiteral("Answer1a");
        w = &game;
    } else if (road.startsWith(u"Guide1 ")) {
        Guide1& g = guidepupil::openOn({"2", "3", "12", "4", "-5", "2"});
        guidepupil::keyInFactors(g, QStringLiteral("2"), QString());
        guidepupil::typeOver(g.field("EditFieldy"), QStringLiteral("11"));
        road = road.mid(7);
        w = &g;
    } else if (road == u"EditField7") {
        Window1& practiceWindow = practice::open();
        practice::startPractice(practiceWindow, 3);
        practice::keyInPair(practiceWindow, kMinusOneAndAHalf.mid(0, 5));
        w = &practiceWindow;
    } else {
        Window1& practiceWindow = guidepupil::sumOf(kMinusOneAndAHalf);
        if (target == u"OKButton") practice::type(practiceWindow.field("Answer2"), QStringLiteral("2"));
        w = &practiceWindow;
    }
    platform::TextField& f = w->field(road);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    f.SetFocus();
    QTRY_VERIFY(f.hasFocus());
    if (fcitx) QVERIFY2(fcitxHasTheFocus(), "Fcitx did not have the window's input context in focus in 10 s");
    const QString before = f.Text();
    const QImage typed = f.grab().toImage();
    for (const QString& stroke : strokes)
        QVERIFY2(run(QStringLiteral("xdotool"), {QStringLiteral("key"), stroke}),
                 qPrintable(QStringLiteral("xdotool could not type ") + stroke));
    // Composed in full and shown, not yet typed. (The keys reach the input
    // method through IBus after the X server has them, so a click could
    // overtake the last of them.)
    QTRY_COMPARE_WITH_TIMEOUT(f.Preedit(), composed, 10000);
    QVERIFY(f.grab().toImage() != typed);
    QCOMPARE(f.Text(), before);
    QStringList commits;
    const CommitsSeen seen(*qApp, commits);

    if (how == u"click" || how == u"double-click") {
        platform::Control* control = w->find(target);
        QVERIFY(control);
        QVERIFY(clickOn(*control->widget(), how == u"click" ? 1 : 2));
    } else if (how == u"focus") {
        w->field(target).SetFocus();
    } else if (how == u"activate") {
        // As a window manager does when the pupil turns to another window.
        w = Window1::existing();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    } else if (how == u"keys") {
        for (const QString& key : target.split(u' ')) {
            QVERIFY(run(QStringLiteral("xdotool"), chord(key)));
            // The pupil sees the menu bar taken before pressing on: a key the
            // input method has while it still composes is the input method's
            // (chewing's Escape clears what it composes).
            if (key == u"alt") QTRY_VERIFY(qobject_cast<QMenuBar*>(QApplication::focusWidget()));
        }
        target = road;
    }
    platform::TextField* clicked = nullptr;
    QString clickedHeld;
    if (auto* field = dynamic_cast<platform::TextField*>(w->find(target))) {
        QTRY_VERIFY(field->hasFocus());
        for (const QString& key : then) {
            if (key == u"wait") {
                QTest::qWait(1000);
            } else if (key.startsWith(u"click ")) {
                clicked = &w->field(key.section(u' ', 1));
                clickedHeld = clicked->Text();
                QVERIFY(clickOn(*clicked));
                QTRY_VERIFY(clicked->hasFocus());
            } else {
                QVERIFY(run(QStringLiteral("xdotool"), {QStringLiteral("key"), key}));
            }
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(outcomeOf(target, *w), outcome, 10000);
    QCOMPARE(f.Text(), text);
    QVERIFY(!f.Composing());
    // Nothing the input method sends afterwards reaches a field.
    QTest::qWait(300);
    QCOMPARE(f.Text(), text);
    QCOMPARE(outcomeOf(target, *w), outcome);
    if (clicked) QCOMPARE(clicked->Text(), clickedHeld);
    // Fcitx's Qt module commits what it composed once more, at once, when the
    // program has it forget: the program saw that copy, and typed it nowhere.
    if (fcitx) QCOMPARE(commits.count(composed), 1);
}

QTEST_MAIN(KeyboardsX11Test)
#include "tst_keyboards_x11.moc"
