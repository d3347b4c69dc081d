// What pupils' keyboards type, through the program's real fields: the
// character a key produced (a Turkish "ı", a capital under Caps Lock), the
// letters an input method commits (a dead key's composed letter, a word) and
// the text it shows while composing, the keypad's Enter, and in the number
// fields the keypad's decimal key, the digits of other scripts, the
// full-width marks and a Japanese kana mode's marks, and a number committed
// whole or not at all. CTest runs this under "C" and again under compiled
// fr_FR and de_DE (a comma) and fa_IR (Persian: Qt's separator U+066B, the
// program's the point); each row runs under the locale it names.
#include "base/numbers.h"
#include "state/Module1.h"
#include "support/locales.h"
#include "support/shellfixture.h"
#include "support/testing.h"
#include "support/twoplayer.h"
#include "guide/guidepupil.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLocale>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>
#include <QTextCharFormat>
#include <QThread>
#include <QtPlugin>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatforminputcontextplugin_p.h>

#include <optional>
#include <utility>

namespace {

using locales::runLocale;

const QString kCapsLock = QStringLiteral("Please release Caps Lock or Shift key. Use only lower case letters.");

// One thing the keyboard sends a field: a key press with the text it
// produced, or an input method's event (what it commits, and what it then
// composes); or a pause, in which nothing comes.
struct Step {
    bool commit = false;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    quint32 scanCode = 0;  // the key's code as the window system numbers it
    QString preedit;
    int replaceFrom = 0, replaceLength = 0;  // what the commit types over, from the caret
    int pauseMs = 0;
    bool click = false;  // a click on the field, through its window
};
using Steps = QList<Step>;

// A key as Qt reports it: its key code and the character the layout made of it.
Step key(int qtKey, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Step step;
    step.key = qtKey;
    step.modifiers = modifiers;
    step.text = text;
    return step;
}
Step shifted(int qtKey, const QString& text) { return key(qtKey, text, Qt::ShiftModifier); }
// An ASCII letter or digit key without Shift.
Step plain(char c) { return key(QChar(c).toUpper().unicode(), QString(QChar(c))); }
// The keypad's decimal key, sending what its layout puts there.
Step keypad(const QString& text) {
    int code = text.at(0).unicode();
    if (text == u".") code = Qt::Key_Period;
    if (text == u",") code = Qt::Key_Comma;
    return key(code, text, Qt::KeypadModifier);
}
// The keypad's decimal key on a layout that makes it send a plain mark
// ("fr oss", "de" with kpdl:dotoss ...): Qt sets no keypad flag, and only the
// key's code tells it, 91 on X11 and Wayland.
Step decimalKey(const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Step step = keypad(text);
    step.modifiers = modifiers;
    step.scanCode = 91;
    return step;
}
// A character the keyboard produced on a key of its own.
Step typed(const QString& text) { return key(Qt::Key_unknown, text); }
// A digit of another script on its layout's digit key: Qt reports the key
// code of the ASCII digit with the script's character.
Step digit(int value, char16_t zero) { return key(Qt::Key_0 + value, QString(QChar(char16_t(zero + value)))); }
// A dead key reaching the field: it carries no character.
Step dead(Qt::Key deadKey) { return key(deadKey, QString()); }
Step commit(const QString& text) {
    Step step;
    step.commit = true;
    step.text = text;
    return step;
}
// An input method's event that commits `text` (or nothing) and composes
// `preedit` (or ends what it composed, when that is empty too).
Step composing(const QString& text, const QString& preedit) {
    Step step = commit(text);
    step.preedit = preedit;
    return step;
}
// A commit that types over `length` characters from `from` relative to the
// caret, as an input method that rewrites the characters in front of it does.
Step replacing(const QString& text, int from, int length) {
    Step step = commit(text);
    step.replaceFrom = from;
    step.replaceLength = length;
    return step;
}
Step pause(int ms) {
    Step step;
    step.pauseMs = ms;
    return step;
}
Step click() {
    Step step;
    step.click = true;
    return step;
}

// A pre-edit as an input method sends it: underlined, the caret at its end,
// and any further attributes.
QInputMethodEvent preeditEvent(const QString& preedit, const QList<QInputMethodEvent::Attribute>& more = {}) {
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    const int length = int(preedit.size());
    return QInputMethodEvent(preedit, QList<QInputMethodEvent::Attribute>{
                                          {QInputMethodEvent::TextFormat, 0, length, underlined},
                                          {QInputMethodEvent::Cursor, length, 1, QVariant()}} +
                                          more);
}

void send(QWidget* field, const Step& step) {
    if (step.pauseMs > 0) {
        QTest::qWait(step.pauseMs);
        return;
    }
    if (step.click) {
        QWidget* window = field->window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, field->mapTo(window, field->rect().center()));
        return;
    }
    if (!step.commit && step.scanCode != 0) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, step.key, step.modifiers, step.scanCode, 0, 0, step.text);
            QApplication::sendEvent(field, &event);
        }
        return;
    }
    if (!step.commit) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key(step.key), step.text, step.modifiers);
        return;
    }
    QInputMethodEvent event = step.preedit.isEmpty() ? QInputMethodEvent() : preeditEvent(step.preedit);
    event.setCommitString(step.text, step.replaceFrom, step.replaceLength);
    QApplication::sendEvent(field, &event);
}

constexpr char16_t kArabicIndic = 0x0660, kPersian = 0x06F0, kDevanagari = 0x0966, kBengali = 0x09E6,
                   kBurmese = 0x1040, kFullWidth = 0xFF10;
const QString kArabicSeparator(QChar(0x066B));
const QString kZeroWidthNonJoiner(QChar(0x200C));

const QStringList kSum = {"2", "3", "12", "4", "-5", "2"};
const QStringList kZeroSum = {"0", "3", "7", "2", "5", "20"};  // the substitution guide's

// A field by its road from the start, shown, focused and empty (a letter
// field holds its letter, selected): "NameField", "ClassField", "EditField8"
// (the first unknown's letter), "Answer1", "Answer2", "EditField2" ...
// "EditField7" (the keyed-in coefficients and constants) of the practice
// window; "Window2 Answer1"; "Guide1 <field>" and "Guide2 <field>".
platform::TextField& fieldOnItsRoad(const QString& road) {
    using namespace guidepupil;
    if (road.startsWith(u"Guide1 ")) return prepared(openOn(kSum), road.mid(7), QString(), 0, 0);
    if (road.startsWith(u"Guide2 ")) return prepared(substitutionOn(kZeroSum), road.mid(7), QString(), 0, 0);
    platform::TextField* field = nullptr;
    if (road == u"Window2 Answer1") {
        field = &twoplayer::startGame().field(QStringLiteral("Answer1"));
    } else {
        Window1& w = practice::open();
        if (road.startsWith(u"Answer")) practice::startPractice(w, 1);
        else if (road != u"NameField" && road != u"ClassField") practice::startPractice(w, 3);
        field = &w.field(road);
    }
    field->activateWindow();
    field->SetFocus();
    if (road == u"EditField8") field->selectAll();
    else field->SetText(QString());
    return *field;
}

// An input method that commits what it composes, at once and into the focus
// object, when the program has it forget (QInputMethod::reset), as Fcitx's Qt
// module does; QLineEdit has it forget when its text is set while it shows a
// pre-edit. It composes only what a row has it compose, and otherwise does
// nothing: every test here runs with it (initMain), as an input method with
// nothing composed.
class CommitsAtReset : public QPlatformInputContext {
public:
    CommitsAtReset() { current_ = this; }
    ~CommitsAtReset() override { current_ = nullptr; }
    static CommitsAtReset* current() { return current_; }

    bool isValid() const override { return true; }
    void reset() override {
        if (composed_.isEmpty() || !QGuiApplication::focusObject()) return;
        QInputMethodEvent commit;
        commit.setCommitString(std::exchange(composed_, QString()));
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &commit);
    }

    // Holds nothing composed any more, as after a row.
    void clear() { composed_.clear(); }

    // Shows `text` composed in the object that has the focus.
    void compose(const QString& text) {
        composed_ = text;
        QInputMethodEvent composing = preeditEvent(text);
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &composing);
    }

private:
    static inline CommitsAtReset* current_ = nullptr;
    QString composed_;
};

class CommitsAtResetPlugin : public QPlatformInputContextPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformInputContextFactoryInterface_iid FILE "commits-at-reset.json")

public:
    QPlatformInputContext* create(const QString&, const QStringList&) override { return new CommitsAtReset; }
};

}  // namespace

Q_IMPORT_PLUGIN(CommitsAtResetPlugin)

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Steps)

class KeyboardsTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { qputenv("QT_IM_MODULE", "tandrel-commits-at-reset"); }

private slots:
    void initTestCase();
    void init() {
        testing::freshStart(QString());  // the system's own separator
        practice::setSeconds(3600);
        if (CommitsAtReset* im = CommitsAtReset::current()) im->clear();
    }
    void cleanupTestCase() { platform::Windows::discardAll(); }

    void typedIntoField_data();
    void typedIntoField();
    void everyNumberFieldTakesOtherDigits_data();
    void everyNumberFieldTakesOtherDigits();
    void keypadAnswerIsMarkedRight_data();
    void keypadAnswerIsMarkedRight();
    void keypadEnterDoesWhatReturnDoes_data();
    void keypadEnterDoesWhatReturnDoes();
    void textBeingComposedIsShown_data();
    void textBeingComposedIsShown();
    void composedTextCountsWhenThePupilMovesOn_data();
    void composedTextCountsWhenThePupilMovesOn();
    void keyLetThroughWhileComposing_data();
    void keyLetThroughWhileComposing();
    void onlyTheEchoIsDropped_data();
    void onlyTheEchoIsDropped();
    void theCopyIsToldApart_data();
    void theCopyIsToldApart();
    void menuBarTakenFromTheKeyboard();
    void movedOnBeforeTheCommitIsCleared_data();
    void movedOnBeforeTheCommitIsCleared();
    void refusedCommitPutsBackWhatWasThere_data();
    void refusedCommitPutsBackWhatWasThere();
    void commitAndNextPreeditInOneEvent();
    void lockedWhileComposing_data();
    void lockedWhileComposing();
};

// The rows would prove nothing under a locale that was not really loaded.
void KeyboardsTest::initTestCase() {
    if (locales::requested()) locales::verifyLoaded();
    QVERIFY2(CommitsAtReset::current(), "Qt did not load the input method that QT_IM_MODULE names (initMain)");
    // A caret that does not blink, so that a field is painted alike twice.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

// Each row: under `locale`, the keyboard sends `steps` to a field on its
// road; the field then holds `text`, and the practice window's message line
// shows the Caps Lock message or not.
void KeyboardsTest::typedIntoField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("capsLock");
    struct Row {
        const char* name;
        const char* locale;
        const char* field;
        Steps steps;
        QString text;
        bool capsLock = false;
    };
    const Row rows[] = {
        // Names as the pupil writes them.
        {"composed letter committed by the input method", "C", "NameField",
         {shifted(Qt::Key_M, "M"), plain('a'), plain('r'), commit("í"), plain('a')}, "María"},
        {"dead keys as Qt delivers them: nothing, then the composed letter", "C", "NameField",
         {shifted(Qt::Key_H, "H"), dead(Qt::Key_Dead_Acute), commit("é"), plain('l'), dead(Qt::Key_Dead_Grave),
          commit("è"), plain('n'), plain('e')},
         "Hélène"},
        {"a syllable committed at once", "C", "NameField", {shifted(Qt::Key_N, "N"), commit("guyễn")}, "Nguyễn"},
        {"Turkish dotless i", "C", "NameField",
         {shifted(Qt::Key_I, "I"), key(0x15E, "ş"), key(Qt::Key_I, "ı"), plain('k')}, "Işık"},
        {"Turkish soft g", "C", "NameField", {shifted(Qt::Key_D, "D"), plain('o'), key(0x11E, "ğ"), plain('a'),
                                               plain('n')}, "Doğan"},
        {"Turkish dotted capital I", "C", "NameField",
         {shifted(Qt::Key_A, "A"), plain('l'), plain('i'), key(Qt::Key_Space, " "), shifted(0x130, "İ"), plain('n'),
          plain('c'), plain('e')},
         "Ali İnce"},

        // Characters that belong inside words, and keys that bring several.
        {"zero-width non-joiner typed in a class", "fa_IR", "ClassField",
         {typed("ن"), typed("ی"), typed("م"), key(0x200C, kZeroWidthNonJoiner, Qt::ShiftModifier), typed("س"),
          typed("ا"), typed("ل")},
         "نیم" + kZeroWidthNonJoiner + "سال"},
        {"zero-width non-joiner committed in a class", "fa_IR", "ClassField",
         {commit("نیم" + kZeroWidthNonJoiner + "سال")}, "نیم" + kZeroWidthNonJoiner + "سال"},
        {"zero-width joiner in a name", "C", "NameField",
         {shifted(Qt::Key_K, "K"), plain('s'), commit(QString(QChar(0x200D))), plain('a')},
         QStringLiteral("Ks") + QChar(0x200D) + QStringLiteral("a")},
        {"no name starts with a zero-width non-joiner", "fa_IR", "NameField",
         {key(0x200C, kZeroWidthNonJoiner, Qt::ShiftModifier), shifted(Qt::Key_A, "A")}, "A"},
        // Of the invisible format characters only the two joiners type: an
        // override would turn the rest of the name around, on screen and in
        // the report.
        {"a name keeps no invisible control but the joiners, committed", "C", "NameField",
         {commit("Ada"), commit(QStringLiteral("\u202Eb\u200Cc\u2066d\u00ADe"))},
         QStringLiteral("Adab\u200Ccde")},
        {"a name keeps no invisible control but the joiners, typed", "C", "NameField",
         {shifted(Qt::Key_E, "E"), typed(QStringLiteral("\u200B")), plain('v'), typed(QStringLiteral("\u200E")),
          typed(QStringLiteral("\u2060")), plain('a'), typed(QStringLiteral("\u061C")), typed(QStringLiteral("\uFEFF")),
          typed(QStringLiteral("\u200D"))},
         QStringLiteral("Eva\u200D")},
        {"a class keeps no bidirectional isolate", "fa_IR", "ClassField",
         {commit(QStringLiteral("\u2067") + "نیم" + kZeroWidthNonJoiner + "سال" + QStringLiteral("\u2069"))},
         "نیم" + kZeroWidthNonJoiner + "سال"},
        {"a key that brings a letter and its combining accent", "C", "ClassField",
         {plain('7'), typed(QStringLiteral("e\u0301"))}, QStringLiteral("7e\u0301")},

        // The letter fields of the unknowns: a capital is answered with the
        // Caps Lock message, however the keyboard made it.
        {"capital under Caps Lock", "C", "EditField8", {key(Qt::Key_A, "A")}, "x", true},
        {"capital under Shift", "C", "EditField8", {shifted(Qt::Key_B, "B")}, "x", true},
        {"Caps Lock and Shift give a small letter", "C", "EditField8", {shifted(Qt::Key_B, "b")}, "b"},
        {"composed capital", "C", "EditField8", {commit("A")}, "x", true},
        {"dotless i is no letter i", "C", "EditField8", {key(Qt::Key_I, "ı")}, "x"},

        // The keypad's decimal key in the practice window's answer.
        {"keypad point under a comma", "fr_FR", "Answer1", {plain('1'), keypad("."), plain('5')}, "1,5"},
        {"keypad comma under a comma", "fr_FR", "Answer1", {plain('1'), keypad(","), plain('5')}, "1,5"},
        {"keypad point under a point", "C", "Answer1", {plain('1'), keypad("."), plain('5')}, "1.5"},
        {"keypad comma under a point", "C", "Answer1", {plain('1'), keypad(","), plain('5')}, "1.5"},
        {"keypad Arabic separator", "fa_IR", "Answer1", {plain('1'), keypad(kArabicSeparator), plain('5')}, "1.5"},
        {"keypad Arabic separator under a comma", "fr_FR", "Answer1",
         {plain('1'), keypad(kArabicSeparator), plain('5')}, "1,5"},
        {"second keypad separator refused", "fr_FR", "Answer1",
         {plain('1'), keypad("."), plain('5'), keypad(".")}, "1,5"},
        {"point of the main keys refused under a comma", "fr_FR", "Answer1",
         {plain('1'), key(Qt::Key_Period, "."), plain('5')}, "15"},
        {"comma of the main keys refused under a point", "C", "Answer1",
         {plain('1'), key(Qt::Key_Comma, ","), plain('5')}, "15"},

        // The keypad's decimal key on layouts that make it send a plain mark.
        {"plain point from the keypad under a comma", "fr_FR", "Answer1",
         {plain('1'), decimalKey("."), plain('5')}, "1,5"},
        {"plain comma from the keypad under a comma", "fr_FR", "Answer1",
         {plain('1'), decimalKey(","), plain('5')}, "1,5"},
        {"plain comma from the keypad under a point", "C", "Answer1", {plain('1'), decimalKey(","), plain('5')},
         "1.5"},
        {"plain point from the keypad under a point", "C", "Answer1", {plain('1'), decimalKey("."), plain('5')},
         "1.5"},
        {"plain Arabic separator from the keypad", "fa_IR", "Answer1",
         {digit(1, kPersian), decimalKey(kArabicSeparator), digit(5, kPersian)}, "1.5"},
        {"keypad's decimal key with Alt is no separator", "fr_FR", "Answer1",
         {plain('1'), decimalKey(".", Qt::AltModifier), plain('5')}, "15"},
        {"keyed-in coefficient: plain point from the keypad", "fr_FR", "EditField2",
         {plain('2'), decimalKey("."), plain('5')}, "2,5"},
        {"keyed-in constant: plain comma from the keypad", "C", "EditField4",
         {key(Qt::Key_Minus, "-"), plain('1'), decimalKey(","), plain('5')}, "-1.5"},
        {"guide factor: plain point from the keypad", "fr_FR", "Guide1 EditField1",
         {plain('1'), decimalKey("."), plain('5')}, "1,5"},
        {"guide entry: plain comma from the keypad", "C", "Guide2 EditField4",
         {plain('2'), decimalKey(","), plain('5')}, "2.5"},
        {"two-player answer: plain point from the keypad", "fr_FR", "Window2 Answer1",
         {plain('3'), decimalKey("."), plain('5')}, "3,5"},

        // Full-width marks (Chinese and Japanese full-width input), and the
        // minus sign as the program's equations show it.
        {"full-width number under a point", "C", "Answer1", {commit("１．５")}, "1.5"},
        {"full-width point refused under a comma", "fr_FR", "Answer1", {commit("１．５")}, ""},
        {"full-width comma under a comma", "fr_FR", "Answer1", {commit("１，５")}, "1,5"},
        {"full-width comma refused under a point", "C", "Answer1", {commit("１，５")}, ""},
        {"full-width point key refused under a comma", "fr_FR", "Answer1", {typed("１"), typed("．"), typed("５")},
         "15"},
        {"full-width minus", "C", "Answer1", {commit("－３")}, "-3"},
        {"full-width marks key by key in a keyed-in constant", "fr_FR", "EditField4",
         {typed("－"), typed("２"), typed("，"), typed("５")}, "-2,5"},
        {"full-width point in a guide entry", "C", "Guide1 EditFieldc", {commit("４．２")}, "4.2"},
        {"full-width comma in the two-player answer", "fr_FR", "Window2 Answer1", {commit("３，５")}, "3,5"},
        {"minus sign", "C", "Answer1", {key(0x2212, "−"), plain('3')}, "-3"},
        {"minus sign in a guide entry", "fr_FR", "Guide2 EditField4", {typed("−"), plain('4')}, "-4"},
        {"mathematical digit outside the first plane", "C", "Answer1",
         {commit(QString::fromUtf16(u"\U0001D7D9"))}, "1"},
        {"superscript two is no digit", "fr_FR", "Answer1", {plain('1'), key(0xB2, "²")}, "1"},
        {"two full-width digits on one key press", "C", "Answer1", {typed("１２")}, "12"},
        {"full-width digits and marks stay themselves in a class", "C", "ClassField",
         {typed("１"), typed("－"), commit("２．")}, "１－２．"},

        // A Japanese input method in its kana mode: its period key types the
        // ideographic full stop, its minus key the prolonged-sound mark.
        {"kana mode's number committed", "C", "Answer1", {commit("ー１。５")}, "-1.5"},
        {"half-width full stop committed", "C", "Answer1", {commit("１｡５")}, "1.5"},
        {"kana mode's marks as keys", "C", "Answer1", {typed("ｰ"), typed("３"), typed("。"), typed("７")}, "-3.7"},
        {"kana full stop refused under a comma", "de_DE", "Answer1", {commit("１。５")}, ""},
        {"kana mode's number in a keyed-in constant", "C", "EditField4", {commit("ー２。５")}, "-2.5"},
        {"kana mode's number in a guide entry", "C", "Guide1 EditFieldc", {commit("ー４。２")}, "-4.2"},
        {"kana mode's number in the two-player answer", "C", "Window2 Answer1", {commit("ー３。５")}, "-3.5"},
        {"prolonged-sound mark stays itself in a name", "C", "NameField", {commit("Yu"), commit("ー")},
         QStringLiteral("Yuー")},
        // Its comma key types the ideographic comma: the separator under a
        // comma, refused like the comma under a point.
        {"kana comma committed under a comma", "de_DE", "Answer1", {commit("ー１、５")}, "-1,5"},
        {"half-width kana comma as a key under a comma", "fr_FR", "EditField4",
         {typed("２"), typed("､"), typed("５")}, "2,5"},
        {"kana comma in a guide entry under a comma", "de_DE", "Guide2 EditField4", {commit("２、５")}, "2,5"},
        {"kana comma refused under a point", "C", "Answer1", {commit("１、５")}, ""},
        {"kana comma key refused under a point", "C", "Window2 Answer1", {typed("３"), typed("、"), typed("５")},
         "35"},
        {"kana comma stays itself in a class", "C", "ClassField", {commit("八、九")}, "八、九"},

        // A number is committed whole or not at all: a mark taken out of
        // its middle would leave a number the pupil did not type.
        {"point committed under a comma: nothing", "de_DE", "Answer1", {commit("1.5")}, ""},
        {"comma committed under a comma: whole", "de_DE", "Answer1", {commit("1,5")}, "1,5"},
        {"second separator committed: nothing", "de_DE", "Answer1", {commit("1,5"), commit(",2")}, "1,5"},
        {"letter inside a committed number: nothing", "de_DE", "Answer1", {commit("1a5")}, ""},
        {"committed number after typed digits", "de_DE", "Answer1", {plain('2'), commit("1,5")}, "21,5"},
        {"invisible character inside a committed number: nothing", "C", "Answer1",
         {commit(QStringLiteral("1\u200B5"))}, ""},
        {"keyed-in coefficient: a commit past its decimals, nothing", "C", "EditField2", {commit("1.255")}, ""},
        {"keyed-in constant: other separator committed, nothing", "de_DE", "EditField4", {commit("-1.5")}, ""},
        {"guide entry: other separator committed, nothing", "de_DE", "Guide2 EditField4", {commit("2.5")}, ""},
        {"two-player answer: other separator committed, nothing", "de_DE", "Window2 Answer1", {commit("3.5")}, ""},
        {"two-player answer: comma committed whole", "de_DE", "Window2 Answer1", {commit("3,5")}, "3,5"},

        // Digits of the pupil's script, and the Arabic decimal separator.
        {"Persian digits", "fa_IR", "Answer1", {digit(1, kPersian), digit(5, kPersian)}, "15"},
        {"Persian digits and separator", "fa_IR", "Answer1",
         {key(Qt::Key_Minus, "-"), digit(2, kPersian), key(0x66B, kArabicSeparator), digit(7, kPersian),
          digit(5, kPersian)},
         "-2.75"},
        {"Arabic-Indic digits", "C", "Answer1", {digit(4, kArabicIndic), digit(0, kArabicIndic)}, "40"},
        {"Devanagari digits", "C", "Answer1", {digit(9, kDevanagari), digit(3, kDevanagari)}, "93"},
        {"Bengali digit", "C", "Answer1", {digit(8, kBengali)}, "8"},
        {"Burmese digit", "C", "Answer1", {digit(6, kBurmese)}, "6"},
        {"full-width digits committed", "C", "Answer1", {commit("１２")}, "12"},
        {"Arabic separator refused under a comma", "fr_FR", "Answer1",
         {plain('1'), key(0x66B, kArabicSeparator), plain('5')}, "15"},
        {"committed letter refused", "C", "Answer1", {plain('3'), commit("a")}, "3"},
        {"commit of digits and a letter: nothing", "fa_IR", "Answer1", {commit("۱a۲")}, ""},

        // The keyed-in equations' coefficients and constants.
        {"keyed-in constant in Persian", "fa_IR", "EditField4",
         {digit(1, kPersian), digit(2, kPersian), key(0x66B, kArabicSeparator), digit(5, kPersian)}, "12.5"},
        {"keyed-in coefficient with the keypad", "fr_FR", "EditField2", {plain('2'), keypad("."), plain('5')}, "2,5"},
        {"keyed-in coefficient in Devanagari", "C", "EditField2", {digit(3, kDevanagari)}, "3"},
        {"keyed-in constant in Arabic-Indic digits", "C", "EditField4",
         {key(Qt::Key_Minus, "-"), digit(2, kArabicIndic), digit(0, kArabicIndic)}, "-20"},
        {"keyed-in constant: committed letter refused", "C", "EditField4", {plain('7'), commit("x")}, "7"},
        {"keyed-in coefficient keeps its limit", "fa_IR", "EditField2",
         {digit(1, kPersian), key(0x66B, kArabicSeparator), digit(2, kPersian), digit(5, kPersian),
          digit(5, kPersian)},
         "1.25"},

        // The two-player answers and the guides' number fields.
        {"two-player answer", "fr_FR", "Window2 Answer1", {digit(3, kPersian), keypad("."), digit(5, kPersian)},
         "3,5"},
        {"elimination guide factor", "fr_FR", "Guide1 EditField1", {plain('1'), keypad("."), plain('5')}, "1,5"},
        {"elimination guide entry", "fa_IR", "Guide1 EditFieldc",
         {key(Qt::Key_Minus, "-"), digit(4, kPersian), keypad(kArabicSeparator), digit(2, kPersian)}, "-4.2"},
        {"substitution guide entry", "C", "Guide2 EditField4", {digit(2, kArabicIndic), commit("b")}, "2"},
    };
    for (const Row& r : rows)
        if (runLocale() == QLatin1String(r.locale))
            QTest::newRow(r.name) << QString::fromLatin1(r.field) << r.steps << r.text << r.capsLock;
}

void KeyboardsTest::typedIntoField() {
    QFETCH(QString, field);
    QFETCH(Steps, steps);
    QFETCH(QString, text);
    QFETCH(bool, capsLock);
    platform::TextField& f = fieldOnItsRoad(field);
    for (const Step& step : steps) send(&f, step);
    QCOMPARE(f.Text(), text);
    if (Window1* w = Window1::existing()) QCOMPARE(w->label("RorWStaticText").Text() == kCapsLock, capsLock);
}

// Every number field of a window takes a Persian digit as the digit: a field
// left out would refuse a Persian pupil's number with no word why. No names:
// every text field of the window.
void KeyboardsTest::everyNumberFieldTakesOtherDigits_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QStringList>("fields");
    if (runLocale() != u"C") QSKIP("the switch is the same under every locale: the run under C checks it");
    QTest::newRow("practice answers") << "Answer1" << QStringList{"Answer1", "Answer2"};
    QTest::newRow("keyed-in pair") << "EditField2"
                                   << QStringList{"EditField2", "EditField3", "EditField4", "EditField5",
                                                  "EditField6", "EditField7"};
    QTest::newRow("two-player answers") << "Window2 Answer1"
                                        << QStringList{"Answer1", "Answer1a", "Answer2", "Answer2a"};
    QTest::newRow("elimination guide") << "Guide1 EditField1" << QStringList();
    QTest::newRow("substitution guide") << "Guide2 EditField4" << QStringList();
}

void KeyboardsTest::everyNumberFieldTakesOtherDigits() {
    QFETCH(QString, road);
    QFETCH(QStringList, fields);
    platform::Window& w = *fieldOnItsRoad(road).owner();
    if (fields.isEmpty())
        for (platform::Control* c : w.controls_in_order())
            if (dynamic_cast<platform::TextField*>(c)) fields << c->name();
    QVERIFY2(!fields.isEmpty(), "no text field on the road");
    for (const QString& name : fields) {
        platform::TextField& f = w.field(name);
        f.SetVisible(true);
        f.SetEnabled(true);
        f.SetReadOnly(false);
        f.SetFocus();
        f.SetText(QString());
        send(&f, digit(5, kPersian));
        QVERIFY2(f.Text().endsWith(u'5'), qPrintable(name + QStringLiteral(" holds ") + f.Text()));
    }
}

// 1, the keypad's decimal key, 5: the answer 1.5 as this locale writes it,
// marked right by Return or by the keypad's Enter.
void KeyboardsTest::keypadAnswerIsMarkedRight_data() {
    QTest::addColumn<Step>("decimal");
    QTest::addColumn<bool>("keypadEnter");
    QTest::newRow("keypad flag, Return") << keypad(".") << false;
    QTest::newRow("plain point from the keypad, keypad Enter") << decimalKey(".") << true;
    QTest::newRow("plain comma from the keypad, keypad Enter") << decimalKey(",") << true;
}

void KeyboardsTest::keypadAnswerIsMarkedRight() {
    QFETCH(Step, decimal);
    QFETCH(bool, keypadEnter);
    Window1& w = guidepupil::sumOf({"2", "+2", "7", "2", "-2", "-1"});  // x = 1.5, y = 2
    QCOMPARE(Module1::Ans1[1], 1.5);
    platform::TextField& answer = w.field("Answer1");
    answer.SetFocus();
    for (const Step& step : {plain('1'), decimal, plain('5')}) send(&answer, step);
    practice::type(w.field("Answer2"), QStringLiteral("2"));
    if (keypadEnter) QTest::keyClick(&w.field("Answer2"), Qt::Key_Enter, Qt::KeypadModifier);
    else QTest::keyClick(&w.field("Answer2"), Qt::Key_Return);
    QCOMPARE(Module1::r1[1], Module1::Tik);
    QCOMPARE(Module1::r2[1], Module1::Tik);
}

// Each row: the keypad's Enter in a field on its road pushes `button` as
// many times as Return does there: once where Return pushes a button, never
// in the two-player answers, where Return marks nothing.
void KeyboardsTest::keypadEnterDoesWhatReturnDoes_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("pushes");
    if (runLocale() != u"C") QSKIP("the keypad's Enter is the same under every locale: the run under C checks it");
    QTest::newRow("practice answer marks the sum") << "Answer2" << "OKButton" << 1;
    QTest::newRow("keyed-in constant takes the pair") << "EditField7" << "EqButton" << 1;
    QTest::newRow("unknown's letter takes the pair") << "EditField8" << "EqButton" << 1;
    QTest::newRow("elimination guide factor runs step 1") << "Guide1 EditField2" << "PushButton2" << 1;
    QTest::newRow("substitution guide entry judges its row") << "Guide2 EditField4" << "PushButton7" << 1;
    QTest::newRow("name field starts the practice") << "NameField" << "StartButton" << 1;
    QTest::newRow("class field starts the practice") << "ClassField" << "StartButton" << 1;
    QTest::newRow("two-player answer marks nothing") << "Window2 Answer1" << "OKButton1" << 0;
}

void KeyboardsTest::keypadEnterDoesWhatReturnDoes() {
    QFETCH(QString, road);
    QFETCH(QString, button);
    QFETCH(int, pushes);
    platform::TextField& f = fieldOnItsRoad(road);
    platform::Window& w = *f.owner();
    if (road == u"NameField" || road == u"ClassField") {
        practice::chooseType(static_cast<Window1&>(w), 1);
        practice::type(w.field("NameField"), QStringLiteral("Ada"));
        f.SetFocus();
    }
    const QString text = f.Text();
    int pushed = 0;
    platform::PushButton& b = w.button(button);
    b.Action = [&pushed, action = b.Action] {
        ++pushed;
        action();
    };
    QTest::keyClick(&f, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(pushed, pushes);
    if (pushes == 0) QCOMPARE(f.Text(), text);
}

// Each row: a field on its road holding `text` (all of it selected, the caret
// at the selection's end (1) or its start (-1), or no selection and the caret
// at its end (0); read-only or not) is sent a pre-edit as an input method
// sends it (underlined, the caret at its end; with `imSelects`, also asking
// to select the text's first two characters, which the field ignores: its
// text changes only by keys), then `commit` (none: the pre-edit is
// cancelled). While composing, the field's text stays as it was and the
// pre-edit is painted in it or not (`shown`); afterwards the field holds
// `after` with `selected` selected, and where the pupil's text is unchanged
// it is painted as before the pre-edit, its caret where it was.
void KeyboardsTest::textBeingComposedIsShown_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selection");
    QTest::addColumn<bool>("imSelects");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("selected");
    if (runLocale() != u"C") QSKIP("composing is the same under every locale: the run under C checks it");
    QTest::newRow("name composed, then committed once")
        << "NameField" << "" << 0 << false << false << "Nguyê" << true << "Nguyễn" << "Nguyễn" << "";
    QTest::newRow("composed over a selection: the commit types over it")
        << "ClassField" << "7B" << 1 << false << false << "八" << true << "八年" << "八年" << "";
    QTest::newRow("composed over a selection, cancelled: the selection stays")
        << "NameField" << "Ada" << 1 << false << false << "Bé" << true << "" << "Ada" << "Ada";
    QTest::newRow("composed over a backward selection, cancelled: the caret stays at its start")
        << "ClassField" << "7B" << -1 << false << false << "八" << true << "" << "7B" << "7B";
    QTest::newRow("the input method's selection selects nothing")
        << "NameField" << "Ada" << 0 << true << false << "m" << true << "m" << "Adam" << "";
    QTest::newRow("the input method's selection, cancelled")
        << "NameField" << "Ada" << 0 << true << false << "m" << true << "" << "Ada" << "";
    QTest::newRow("refused commit leaves no trace")
        << "Answer1" << "3" << 0 << false << false << "a" << true << "a" << "3" << "";
    QTest::newRow("number composed in full width")
        << "Answer1" << "1" << 0 << false << false << "５" << true << "５" << "15" << "";
    QTest::newRow("read-only field shows nothing")
        << "Answer1" << "3" << 0 << false << true << "５" << false << "５" << "3" << "";
}

void KeyboardsTest::textBeingComposedIsShown() {
    QFETCH(QString, road);
    QFETCH(QString, text);
    QFETCH(int, selection);
    QFETCH(bool, imSelects);
    QFETCH(bool, readOnly);
    QFETCH(QString, preedit);
    QFETCH(bool, shown);
    QFETCH(QString, commit);
    QFETCH(QString, after);
    QFETCH(QString, selected);
    platform::TextField& f = fieldOnItsRoad(road);
    f.SetText(text);
    const int length = int(text.size());
    if (selection == 1) f.setSelection(0, length);
    if (selection == -1) f.setSelection(length, -length);
    f.SetReadOnly(readOnly);
    const QImage before = f.grab().toImage();
    const int caret = f.cursorPosition();

    QList<QInputMethodEvent::Attribute> selecting;
    if (imSelects) selecting << QInputMethodEvent::Attribute(QInputMethodEvent::Selection, 0, 2, QVariant());
    QInputMethodEvent composing = preeditEvent(preedit, selecting);
    QApplication::sendEvent(&f, &composing);
    QCOMPARE(f.Text(), text);
    QCOMPARE(f.grab().toImage() != before, shown);

    QInputMethodEvent ending;
    ending.setCommitString(commit);
    QApplication::sendEvent(&f, &ending);
    QCOMPARE(f.Text(), after);
    QCOMPARE(f.SelText(), selected);
    if (after == text) {
        QCOMPARE(f.grab().toImage(), before);
        QCOMPARE(f.cursorPosition(), caret);
    }
}

// Notes whether a field was still composing when Qt began to move the focus
// (FocusAboutToChange). Installed after the program's own watch, it sees the
// event first. Qt has the input method commit just before that event, except
// for the menu bar; with IBus, the field must have committed by then, or
// IBus's copy of what it composed would land in the field that gets the focus.
class ComposingWhenFocusMoves : public QObject {
public:
    explicit ComposingWhenFocusMoves(const platform::TextField& field) : field_(field) {
        qApp->installEventFilter(this);
    }
    std::optional<bool> seen;  // at the first move, if any

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusAboutToChange && !seen) seen = field_.Composing();
        return false;
    }

private:
    const platform::TextField& field_;
};

// Keeps the program busy for a second with a mouse button's release on a
// control, as a click that does much would.
class SlowToHandleRelease : public QObject {
public:
    explicit SlowToHandleRelease(QWidget& control) { control.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) QThread::msleep(1000);
        return false;
    }
};

// A sum whose answers are -1.5 and 2 (the second already typed where
// `secondTyped` says so), the pupil composing "ー１。５" in its first answer.
Window1& composingInTheFirstAnswer(bool secondTyped = false) {
    Window1& w = guidepupil::sumOf({"2", "+4", "5", "2", "-2", "-7"});
    if (secondTyped) practice::type(w.field("Answer2"), QStringLiteral("2"));
    platform::TextField& first = w.field("Answer1");
    first.SetFocus();
    send(&first, composing(QString(), QStringLiteral("ー１。５")));
    return w;
}

// The pupil moves on from `first` by `how`: a click on a control through the
// window, as the window system delivers it ("OKButton", "Answer2"; "double-
// click", "held" a tenth of a second, or "busy": what the click does keeps
// the program busy for a second), the program's focus ("SetFocus", to
// `other`) or "Tab".
void moveOn(Window1& w, platform::TextField& first, platform::TextField& other, const QString& how) {
    if (how == u"Tab") {
        QTest::keyClick(&first, Qt::Key_Tab);
        return;
    }
    if (how == u"SetFocus") {
        other.SetFocus();
        return;
    }
    QWidget* control = w.find(how.section(u' ', -1))->widget();
    const QPoint at = control->mapTo(&w, control->rect().center());
    if (how.startsWith(u"double-click ")) {
        QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, at);
    } else if (how.startsWith(u"busy ") || how.startsWith(u"held ")) {
        // The button is let go a tenth of a second after the press.
        std::optional<SlowToHandleRelease> slow;
        if (how.startsWith(u"busy ")) slow.emplace(*control);
        QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, at);
        QTest::qWait(100);
        QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, at);
    } else {
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
    }
}

// Each row: the pupil composes "ー１。５" in the first answer of a sum whose
// answers are -1.5 and 2 (the second already typed, where `second` says so)
// and moves on without committing, by `how`: a click on a control through
// the window (the OK button, the other answer: clicked, double-clicked,
// held down a tenth of a second, or clicked while what the click does keeps
// the program busy for a second), the program's focus (SetFocus) or Tab.
// When Qt begins to move the focus, the first answer is already typed (with
// IBus, the copy would otherwise land where the focus goes). What was
// composed is typed into the first answer as the pupil saw it, before the
// move acts, and
// the sum is marked as `verdict` says where the move marks it. Then the
// keyboard sends `after` to the second answer, which holds `y`. The input
// method, told to forget what it composed, answers: IBus clears the pre-edit
// and, with an engine that commits on focus out, commits the same text once
// more right behind it. That copy types nothing, nor does one that comes
// alone soon after the move. Anything else types, however soon after the
// answer: the pupil's own commit of the same text, a commit over characters
// in front of the caret, the same text a second after the click, composed
// first, or with a new pre-edit.
void KeyboardsTest::composedTextCountsWhenThePupilMovesOn_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("second");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<Steps>("after");
    QTest::addColumn<QString>("y");
    if (runLocale() != u"C") QSKIP("composing is the same under every locale: the run under C checks it");
    const QString composed = QStringLiteral("ー１。５");
    const Step copy = commit(composed);
    const Step two = commit(QStringLiteral("２"));
    const Step cleared = composing(QString(), QString());  // the answer begins
    QTest::newRow("OK clicked") << "OKButton" << true << "correct" << Steps() << "2";
    QTest::newRow("the other answer clicked, the copy comes")
        << "Answer2" << false << "" << Steps{copy, two} << "2";
    QTest::newRow("the other answer clicked, no copy") << "Answer2" << false << "" << Steps{two} << "2";
    QTest::newRow("the other answer clicked, the pre-edit cleared, then the copy comes")
        << "Answer2" << false << "" << Steps{cleared, copy, two} << "2";
    QTest::newRow("the pre-edit cleared and the copy, then the pupil commits the same text at once")
        << "Answer2" << false << "" << Steps{cleared, copy, copy} << "-1.5";
    // Anthy, which sends no copy, clears its pre-edit again as the pupil
    // switches it to a mode that commits each key at once.
    QTest::newRow("the pre-edit cleared, the pupil switches modes and commits the same text at once")
        << "Answer2" << false << "" << Steps{cleared, cleared, cleared, copy} << "-1.5";
    QTest::newRow("the pre-edit cleared, the same text committed later than a copy comes")
        << "Answer2" << false << "" << Steps{cleared, pause(300), copy} << "-1.5";
    QTest::newRow("the pre-edit cleared, then the same text committed over the character before the caret")
        << "Answer2" << true << "" << Steps{cleared, replacing(composed, -1, 1)} << "-1.5";
    QTest::newRow("the other answer double-clicked, the copy comes")
        << "double-click Answer2" << false << "" << Steps{copy, two} << "2";
    QTest::newRow("the other answer clicked, the program busy for a second, the copy comes")
        << "busy Answer2" << false << "" << Steps{copy, two} << "2";
    QTest::newRow("the focus moved by the program, the copy comes")
        << "SetFocus" << false << "" << Steps{copy} << "";
    QTest::newRow("Tab, the copy comes") << "Tab" << false << "" << Steps{copy, plain('2')} << "2";
    QTest::newRow("no copy, a second later the same text committed")
        << "Answer2" << false << "" << Steps{pause(1000), copy} << "-1.5";
    QTest::newRow("the other answer held down, no copy, a second later the same text committed")
        << "held Answer2" << false << "" << Steps{pause(1000), copy} << "-1.5";
    QTest::newRow("no copy, the same text composed and committed")
        << "Answer2" << false << "" << Steps{composing(QString(), composed), copy} << "-1.5";
    QTest::newRow("no copy, the same text committed with a new pre-edit")
        << "Answer2" << false << "" << Steps{composing(composed, QStringLiteral("２")), two} << "-1.52";
    QTest::newRow("no copy, then a key: the same text committed later types")
        << "Answer2" << false << "" << Steps{key(Qt::Key_Backspace, QString()), copy} << "-1.5";
}

void KeyboardsTest::composedTextCountsWhenThePupilMovesOn() {
    QFETCH(QString, how);
    QFETCH(bool, second);
    QFETCH(QString, verdict);
    QFETCH(Steps, after);
    QFETCH(QString, y);
    Window1& w = composingInTheFirstAnswer(second);
    platform::TextField& first = w.field("Answer1");
    platform::TextField& other = w.field("Answer2");
    QCOMPARE(first.Text(), QString());

    const ComposingWhenFocusMoves watch(first);
    moveOn(w, first, other, how);
    QCOMPARE(first.Text(), QStringLiteral("-1.5"));
    QVERIFY(!first.Composing());
    QVERIFY(watch.seen.has_value());
    QVERIFY(!*watch.seen);
    QCOMPARE(Module1::RorW, verdict);
    if (verdict.isEmpty()) QVERIFY(other.hasFocus());
    for (const Step& step : after) send(&other, step);
    QCOMPARE(other.Text(), y);
    QCOMPARE(first.Text(), QStringLiteral("-1.5"));
}

// Each row: a field on its road holds `text`, the caret at `caret` (-1: at
// its end), and the pupil composes `preedit` there through an input method
// that lets `key` through to the field while it composes: one that commits
// nothing when the program has it forget (as IBus), or one that commits at
// once (`commitsAtReset`, as Fcitx's Qt module). What was composed is typed
// first, once, by the field's rules, then the key acts on it: the field holds
// `after` and nothing composing. The input method's `answer` follows (the
// one that commits nothing clears its pre-edit, as IBus does); then a click
// on `other` types nothing there, and the field still holds `after`.
void KeyboardsTest::keyLetThroughWhileComposing_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<Step>("key");
    QTest::addColumn<bool>("commitsAtReset");
    QTest::addColumn<QString>("after");
    QTest::addColumn<Steps>("answer");
    QTest::addColumn<QString>("other");
    if (runLocale() != u"C") QSKIP("composing is the same under every locale: the run under C checks it");
    struct Row {
        const char* name;
        const char* road;
        QString text;
        int caret;
        QString preedit;
        Step key;
        QString after;
        const char* other;
    };
    const Row rows[] = {
        {"a letter with Alt in the name", "NameField", "Ada", -1, "ni hao", key(Qt::Key_F, "f", Qt::AltModifier),
         "Adani haof", "ClassField"},
        {"Backspace in the name", "NameField", "Ada", -1, "ni", key(Qt::Key_Backspace, QString()), "Adan",
         "ClassField"},
        {"Delete inside the class", "ClassField", "7B", 1, "八", key(Qt::Key_Delete, QString()), "7八", "NameField"},
        {"a digit in an answer", "Answer1", "", -1, "５", plain('2'), "52", "Answer2"},
        {"a second separator after the composed one is refused", "Answer1", "1", -1, "．５",
         key(Qt::Key_Period, "."), "1.5", "Answer2"},
        {"Tab in an answer", "Answer1", "", -1, "５", key(Qt::Key_Tab, QString()), "5", "Answer2"},
    };
    const Step cleared = composing(QString(), QString());
    for (const Row& r : rows)
        for (const bool commitsAtReset : {false, true})
            QTest::addRow("%s, %s", r.name, commitsAtReset ? "committed at the reset" : "nothing at the reset")
                << QString::fromLatin1(r.road) << r.text << r.caret << r.preedit << r.key << commitsAtReset << r.after
                << (commitsAtReset ? Steps() : Steps{cleared}) << QString::fromLatin1(r.other);
    // IBus's chewing passes the letter on, and what it sent as it did comes
    // late: the same pre-edit twice more, then its answer, the pre-edit
    // cleared and the copy. Neither the echo nor the copy types, or shows.
    const Step echo = composing(QString(), QStringLiteral("你"));
    QTest::newRow("a letter with Alt in the name, the engine's pre-edit again before its answer")
        << "NameField" << "Ada" << -1 << "你" << key(Qt::Key_F, "f", Qt::AltModifier) << false << "Ada你f"
        << Steps{echo, echo, cleared, commit(QStringLiteral("你")), cleared} << "ClassField";
}

void KeyboardsTest::keyLetThroughWhileComposing() {
    QFETCH(QString, road);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, preedit);
    QFETCH(Step, key);
    QFETCH(bool, commitsAtReset);
    QFETCH(QString, after);
    QFETCH(Steps, answer);
    QFETCH(QString, other);
    platform::TextField& f = fieldOnItsRoad(road);
    platform::TextField& clicked = f.owner()->field(other);
    f.SetText(text);
    f.setCursorPosition(caret < 0 ? int(text.size()) : caret);
    const QString untouched = clicked.Text();
    if (commitsAtReset) CommitsAtReset::current()->compose(preedit);
    else send(&f, composing(QString(), preedit));
    QCOMPARE(f.Preedit(), preedit);

    send(&f, key);
    QCOMPARE(f.Text(), after);
    QVERIFY(!f.Composing());
    for (const Step& step : answer) {
        send(QApplication::focusWidget(), step);
        QVERIFY(!f.Composing());
    }
    QCOMPARE(f.Text(), after);
    send(&clicked, click());
    QCOMPARE(clicked.Text(), untouched);
    QCOMPARE(f.Text(), after);
}

// Each row: the pupil composes "你" in the name, which holds "Ada", and
// presses Alt+F, which the input method lets through: the name holds
// "Ada你f". The input method's `answer` follows, then the pupil composes
// `again`: it shows as the pre-edit, and committed it types, and the name
// holds `name`. Only the forgotten text shown again before the input method
// answers, while its copy may still come, is IBus's echo of the key, dropped
// unseen: other text is the pupil's at once, and so is the same text once
// the answer has begun, or once no copy can come any more.
void KeyboardsTest::onlyTheEchoIsDropped_data() {
    QTest::addColumn<Steps>("answer");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("name");
    if (runLocale() != u"C") QSKIP("composing is the same under every locale: the run under C checks it");
    const QString ni = QStringLiteral("你"), hao = QStringLiteral("好");
    const Step echo = composing(QString(), ni);
    const Step cleared = composing(QString(), QString());
    QTest::newRow("other text composed at once") << Steps() << hao << "Ada你f好";
    QTest::newRow("the echo twice, then other text composed") << Steps{echo, echo} << hao << "Ada你f好";
    QTest::newRow("the pre-edit cleared, then the same text composed at once") << Steps{cleared} << ni << "Ada你f你";
    QTest::newRow("the echo, the pre-edit cleared and the copy, then the same text composed at once")
        << Steps{echo, cleared, commit(ni)} << ni << "Ada你f你";
    QTest::newRow("no answer, the same text composed a second later") << Steps{pause(1000)} << ni << "Ada你f你";
}

void KeyboardsTest::onlyTheEchoIsDropped() {
    QFETCH(Steps, answer);
    QFETCH(QString, again);
    QFETCH(QString, name);
    platform::TextField& f = fieldOnItsRoad(QStringLiteral("NameField"));
    f.SetText(QStringLiteral("Ada"));
    send(&f, composing(QString(), QStringLiteral("你")));
    send(&f, key(Qt::Key_F, "f", Qt::AltModifier));
    QCOMPARE(f.Text(), QStringLiteral("Ada你f"));
    for (const Step& step : answer) send(&f, step);
    QVERIFY(!f.Composing());
    QCOMPARE(f.Text(), QStringLiteral("Ada你f"));

    send(&f, composing(QString(), again));
    QCOMPARE(f.Preedit(), again);
    send(&f, commit(again));
    QCOMPARE(f.Text(), name);
    QVERIFY(!f.Composing());
}

// Each row: the first answer of a sum is sent `first` (the pupil composes,
// or commits at once), the pupil moves on by `how` (moveOn), and the second
// answer is then sent `after`, when it holds `y`. What is not the input
// method's copy of what was composed types, however soon it comes: a commit
// of other text ends the wait for the copy, a commit that composed nothing
// leaves nothing to forget, and a later click does not open the wait again.
// The copy is dropped within the times measured for it: right behind the
// cleared pre-edit, and alone soon after the click.
void KeyboardsTest::theCopyIsToldApart_data() {
    QTest::addColumn<Steps>("first");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("how");
    QTest::addColumn<Steps>("after");
    QTest::addColumn<QString>("y");
    if (runLocale() != u"C") QSKIP("composing is the same under every locale: the run under C checks it");
    const Steps composingFive = {composing(QString(), QStringLiteral("５"))};
    const Step five = commit(QStringLiteral("５"));
    const Step two = commit(QStringLiteral("２"));
    const Step cleared = composing(QString(), QString());
    QTest::newRow("a digit committed uncomposed, Tab, the same digit committed")
        << Steps{two} << "2" << "Tab" << Steps{two} << "2";
    QTest::newRow("composed, the other answer clicked, another number, then the composed one at once")
        << composingFive << "5" << "Answer2" << Steps{two, five} << "25";
    QTest::newRow("composed, the other answer clicked, the copy 60 ms behind the cleared pre-edit")
        << composingFive << "5" << "Answer2" << Steps{cleared, pause(60), five, two} << "2";
    // The pupil's own commit comes later than any copy: with Anthy, whose F10
    // sends nothing, from 196 ms behind the clearing. A bound of 250 ms took it
    // for the copy and dropped the digit.
    QTest::newRow("composed, the other answer clicked, the pupil commits the same number 150 ms behind the cleared pre-edit")
        << composingFive << "5" << "Answer2" << Steps{cleared, pause(150), five} << "5";
    QTest::newRow("composed, the other answer clicked, the copy alone 200 ms later")
        << composingFive << "5" << "Answer2" << Steps{pause(200), five, two} << "2";
    QTest::newRow("composed, the other answer clicked, a second later clicked again, then the composed number")
        << composingFive << "5" << "Answer2" << Steps{pause(1000), click(), five} << "5";
}

void KeyboardsTest::theCopyIsToldApart() {
    QFETCH(Steps, first);
    QFETCH(QString, x);
    QFETCH(QString, how);
    QFETCH(Steps, after);
    QFETCH(QString, y);
    Window1& w = guidepupil::sumOf({"2", "+4", "5", "2", "-2", "-7"});
    platform::TextField& answer = w.field("Answer1");
    platform::TextField& other = w.field("Answer2");
    answer.SetFocus();
    for (const Step& step : first) send(&answer, step);
    moveOn(w, answer, other, how);
    QVERIFY(other.hasFocus());
    QCOMPARE(answer.Text(), x);
    for (const Step& step : after) send(&other, step);
    QCOMPARE(other.Text(), y);
}

// Each row: the pupil composes "ー１。５" in the first answer and commits it
// (Return, which the input method takes), and the field holds "-1.5". IBus
// goes on holding it as its pre-edit until the engine clears that (an event
// that brings no text, `cleared`), which a busy engine does late. The pupil
// moves on by `how` (moveOn) before or after that; the keyboard then sends
// `after` to the second answer, which holds `y`. Moved on before, Qt has the
// input method forget the text, which IBus then commits once more, right
// behind a cleared pre-edit: that copy types nothing. Moved on after, the
// same text typed there is the pupil's.
void KeyboardsTest::movedOnBeforeTheCommitIsCleared_data() {
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<QString>("how");
    QTest::addColumn<Steps>("after");
    QTest::addColumn<QString>("y");
    if (runLocale() != u"C") QSKIP("composing is the same under every locale: the run under C checks it");
    const Steps answer = {composing(QString(), QString()), commit(QStringLiteral("ー１。５"))};
    QTest::newRow("the other answer clicked, the copy comes") << false << "Answer2" << answer << "";
    QTest::newRow("Tab, the copy comes") << false << "Tab" << answer << "";
    QTest::newRow("the focus moved by the program, the copy comes") << false << "SetFocus" << answer << "";
    QTest::newRow("cleared, the other answer clicked, the same text committed")
        << true << "Answer2" << Steps{commit(QStringLiteral("ー１。５"))} << "-1.5";
    QTest::newRow("cleared, the other answer clicked, the answer and the same text committed")
        << true << "Answer2" << answer << "-1.5";
}

void KeyboardsTest::movedOnBeforeTheCommitIsCleared() {
    QFETCH(bool, cleared);
    QFETCH(QString, how);
    QFETCH(Steps, after);
    QFETCH(QString, y);
    Window1& w = composingInTheFirstAnswer();
    platform::TextField& first = w.field("Answer1");
    platform::TextField& other = w.field("Answer2");
    send(&first, commit(QStringLiteral("ー１。５")));
    QCOMPARE(first.Text(), QStringLiteral("-1.5"));
    if (cleared) send(&first, composing(QString(), QString()));
    moveOn(w, first, other, how);
    QVERIFY(other.hasFocus());
    for (const Step& step : after) send(&other, step);
    QCOMPARE(other.Text(), y);
    QCOMPARE(first.Text(), QStringLiteral("-1.5"));
}

// The pupil composes in the name field and takes the menu bar from the
// keyboard (Alt pressed and let go alone, as Qt's style here has it). What
// the menus do acts on the name as it shows, so it is typed before the menu
// bar takes the focus, as a click on the menu bar would type it; the pupil
// then leaves the menu bar with Escape, back in the name field, before the
// input method's answer comes: its copy, right behind the cleared pre-edit,
// types nothing there, and the pupil's own commit then types.
void KeyboardsTest::menuBarTakenFromTheKeyboard() {
    if (runLocale() != u"C") QSKIP("composing is the same under every locale: the run under C checks it");
    Window1& w = testing::startProgram();
    const auto ended = qScopeGuard(testing::endProgram);
    platform::TextField& name = w.field("NameField");
    practice::type(name, QStringLiteral("Ada"));
    send(&name, composing(QString(), QStringLiteral("か")));

    QTest::keyPress(w.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(w.windowHandle(), Qt::Key_Alt);
    QVERIFY(qobject_cast<QMenuBar*>(QApplication::focusWidget()));
    QCOMPARE(name.Text(), QStringLiteral("Adaか"));
    QVERIFY(!name.Composing());
    QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), &name);
    for (const Step& step : {composing(QString(), QString()), commit(QStringLiteral("か"))}) send(&name, step);
    QCOMPARE(name.Text(), QStringLiteral("Adaか"));
    QVERIFY(!name.Composing());
    send(&name, commit(QStringLiteral("か")));
    QCOMPARE(name.Text(), QStringLiteral("Adaかか"));
}

// Each row: a number field on its road holds `text` with the caret at `caret`
// and `length` characters selected from there (a negative length selects
// backwards, the caret at the selection's start); an input method commits
// `commit`, which the field refuses whole. Text, selection and caret are then
// as before, and a handler that follows the text (TextChange) last saw that
// text, not the one the commit passed through.
void KeyboardsTest::refusedCommitPutsBackWhatWasThere_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("commit");
    struct Row {
        const char* name;
        const char* locale;
        const char* road;
        QString text;
        int caret, length;
        QString commit;
    };
    const Row rows[] = {
        {"point under a comma, caret inside", "de_DE", "Answer1", "12", 1, 0, "3.5"},
        {"point under a comma, backward selection", "de_DE", "Answer1", "12", 2, -2, "3.5"},
        {"letter after digits, forward selection", "C", "Answer1", "125", 1, 1, "4a"},
        {"letter after digits, backward selection in a guide entry", "C", "Guide1 EditFieldc", "125", 3, -2, "7b"},
    };
    bool any = false;
    for (const Row& r : rows) {
        if (runLocale() != QLatin1String(r.locale)) continue;
        QTest::newRow(r.name) << QString::fromLatin1(r.road) << r.text << r.caret << r.length << r.commit;
        any = true;
    }
    if (!any) QSKIP("no row under this locale");
}

void KeyboardsTest::refusedCommitPutsBackWhatWasThere() {
    QFETCH(QString, road);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, length);
    QFETCH(QString, commit);
    platform::TextField& f = fieldOnItsRoad(road);
    f.SetText(text);
    if (length == 0) f.setCursorPosition(caret);
    else f.setSelection(caret, length);
    const int start = f.SelStart(), selected = f.SelLength(), at = f.cursorPosition();
    QString seen = text;
    f.TextChange = [&seen, &f, handler = f.TextChange] {
        seen = f.Text();
        if (handler) handler();
    };
    QInputMethodEvent event;
    event.setCommitString(commit);
    QApplication::sendEvent(&f, &event);
    QCOMPARE(f.Text(), text);
    QCOMPARE(f.SelStart(), start);
    QCOMPARE(f.SelLength(), selected);
    QCOMPARE(f.cursorPosition(), at);
    QCOMPARE(seen, text);
}

// An input method commits a word and starts composing the next in one event:
// the field holds the word and shows only the new pre-edit, as when the two
// come one after the other.
void KeyboardsTest::commitAndNextPreeditInOneEvent() {
    if (runLocale() != u"C") QSKIP("composing is the same under every locale: the run under C checks it");
    platform::TextField& f = fieldOnItsRoad(QStringLiteral("ClassField"));
    QInputMethodEvent commitThenCompose = preeditEvent(QStringLiteral("ね"));
    commitThenCompose.setCommitString(QStringLiteral("八年"));
    QApplication::sendEvent(&f, &commitThenCompose);
    QCOMPARE(f.Text(), QStringLiteral("八年"));
    const QImage together = f.grab().toImage();

    QInputMethodEvent cancel;
    QApplication::sendEvent(&f, &cancel);
    f.SetText(QString());
    QInputMethodEvent committing;
    committing.setCommitString(QStringLiteral("八年"));
    QApplication::sendEvent(&f, &committing);
    QInputMethodEvent composing = preeditEvent(QStringLiteral("ね"));
    QApplication::sendEvent(&f, &composing);
    QCOMPARE(f.grab().toImage(), together);
}

// A field locked while the pupil composes (the sum is marked, the guide moves
// on) drops the pre-edit at once: nothing of it shows on a locked field, and
// the input method's commit, should it still come, types nothing there.
void KeyboardsTest::lockedWhileComposing_data() {
    QTest::addColumn<QString>("how");
    if (runLocale() != u"C") QSKIP("composing is the same under every locale: the run under C checks it");
    QTest::newRow("made read-only") << "read-only";
    QTest::newRow("disabled") << "disabled";
    QTest::newRow("hidden") << "hidden";
}

void KeyboardsTest::lockedWhileComposing() {
    QFETCH(QString, how);
    platform::TextField& f = fieldOnItsRoad(QStringLiteral("Answer1"));
    f.SetText(QStringLiteral("3"));
    const auto lock = [&](bool locked) {
        if (how == u"read-only") f.SetReadOnly(locked);
        if (how == u"disabled") f.SetEnabled(!locked);
        if (how == u"hidden") f.SetVisible(!locked);
    };
    lock(true);
    const QImage lockedAlone = f.grab().toImage();
    lock(false);
    f.SetFocus();

    QInputMethodEvent composing = preeditEvent(QStringLiteral("５"));
    QApplication::sendEvent(&f, &composing);
    QVERIFY(f.Composing());
    lock(true);
    QVERIFY(!f.Composing());
    QCOMPARE(f.grab().toImage(), lockedAlone);
    QInputMethodEvent late;
    late.setCommitString(QStringLiteral("５"));
    QApplication::sendEvent(&f, &late);
    QCOMPARE(f.Text(), QStringLiteral("3"));
    QCOMPARE(f.grab().toImage(), lockedAlone);
}

QTEST_MAIN(KeyboardsTest)
#include "tst_keyboards.moc"
