// What pupils' keyboards type, through the program's real fields: the
// character a key produced (a Turkish "ı", a capital under Caps Lock), the
// letters an input method commits (a dead key's composed letter, a word),
// and in the number fields the keypad's decimal key and the digits of other
// scripts. CTest runs this under "C" and again under compiled fr_FR (a comma)
// and fa_IR (Persian: Qt's separator U+066B, the program's the point); each
// row runs under the locale it names.
#include "platform/numbers.h"
#include "state/Module1.h"
#include "support/locales.h"
#include "support/testing.h"
#include "support/twoplayer.h"
#include "guide/guidepupil.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLocale>
#include <QTest>

namespace {

const QString kCapsLock = QStringLiteral("Please release Caps Lock or Shift key. Use only lower case letters.");

// One thing the keyboard sends a field: a key press with the text it
// produced, or an input method's commit.
struct Step {
    bool commit = false;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};
using Steps = QList<Step>;

// A key as Qt reports it: its key code and the character the layout made of it.
Step key(int qtKey, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {false, qtKey, modifiers, text};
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
// A digit of another script on its layout's digit key: Qt reports the key
// code of the ASCII digit with the script's character.
Step digit(int value, char16_t zero) { return key(Qt::Key_0 + value, QString(QChar(char16_t(zero + value)))); }
// A dead key reaching the field: it carries no character.
Step dead(Qt::Key deadKey) { return key(deadKey, QString()); }
Step commit(const QString& text) { return {true, 0, Qt::NoModifier, text}; }

void send(QWidget* field, const Step& step) {
    if (!step.commit) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key(step.key), step.text, step.modifiers);
        return;
    }
    QInputMethodEvent event;
    event.setCommitString(step.text);
    QApplication::sendEvent(field, &event);
}

constexpr char16_t kArabicIndic = 0x0660, kPersian = 0x06F0, kDevanagari = 0x0966, kBengali = 0x09E6,
                   kBurmese = 0x1040, kFullWidth = 0xFF10;
const QString kArabicSeparator(QChar(0x066B));

// The locale this run is under, as its rows name it: "C", "fr_FR", "fa_IR".
QString runLocale() { return QString::fromLatin1(qgetenv("LC_ALL")).section(u'.', 0, 0); }

const QStringList kSum = {"2", "3", "12", "4", "-5", "2"};
const QStringList kZeroSum = {"0", "3", "7", "2", "5", "20"};  // the substitution guide's

// A field by its road from the start, shown, focused and empty (a letter
// field holds its letter, selected): "NameField", "EditField8" (the first
// unknown's letter), "Answer1", "EditField2" and "EditField4" (a keyed-in
// coefficient and constant) of the practice window; "Window2 Answer1";
// "Guide1 <field>" and "Guide2 <field>".
platform::TextField& fieldOnItsRoad(const QString& road) {
    using namespace guidepupil;
    if (road.startsWith(u"Guide1 ")) return prepared(openOn(kSum), road.mid(7), QString(), 0, 0);
    if (road.startsWith(u"Guide2 ")) return prepared(substitutionOn(kZeroSum), road.mid(7), QString(), 0, 0);
    platform::TextField* field = nullptr;
    if (road == u"Window2 Answer1") {
        field = &twoplayer::startGame().field(QStringLiteral("Answer1"));
    } else {
        Window1& w = practice::open();
        if (road == u"Answer1") practice::startPractice(w, 1);
        else if (road != u"NameField") practice::startPractice(w, 3);
        field = &w.field(road);
    }
    field->activateWindow();
    field->SetFocus();
    if (road == u"EditField8") field->selectAll();
    else field->SetText(QString());
    return *field;
}

}  // namespace

Q_DECLARE_METATYPE(Steps)

class KeyboardsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() {
        testing::freshStart(QString());  // the system's own separator
        practice::setSeconds(3600);
    }
    void cleanupTestCase() { platform::Windows::discardAll(); }

    void typedIntoField_data();
    void typedIntoField();
    void everyNumberFieldTakesOtherDigits_data();
    void everyNumberFieldTakesOtherDigits();
    void keypadAnswerIsMarkedRight();
};

// The rows would prove nothing under a locale that was not really loaded.
void KeyboardsTest::initTestCase() {
    if (locales::requested()) locales::verifyLoaded();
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
        {"second keypad separator refused", "fr_FR", "Answer1",
         {plain('1'), keypad("."), plain('5'), keypad(".")}, "1,5"},
        {"point of the main keys refused under a comma", "fr_FR", "Answer1",
         {plain('1'), key(Qt::Key_Period, "."), plain('5')}, "15"},
        {"comma of the main keys refused under a point", "C", "Answer1",
         {plain('1'), key(Qt::Key_Comma, ","), plain('5')}, "15"},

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
        {"commit of digits and a letter", "fa_IR", "Answer1", {commit("۱a۲")}, "12"},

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
// marked right.
void KeyboardsTest::keypadAnswerIsMarkedRight() {
    Window1& w = guidepupil::sumOf({"2", "+2", "7", "2", "-2", "-1"});  // x = 1.5, y = 2
    QCOMPARE(Module1::Ans1[1], 1.5);
    platform::TextField& answer = w.field("Answer1");
    answer.SetFocus();
    for (const Step& step : {plain('1'), keypad("."), plain('5')}) send(&answer, step);
    practice::type(w.field("Answer2"), QStringLiteral("2"));
    QTest::keyClick(&w.field("Answer2"), Qt::Key_Return);
    QCOMPARE(Module1::r1[1], Module1::Tik);
    QCOMPARE(Module1::r2[1], Module1::Tik);
}

QTEST_MAIN(KeyboardsTest)
#include "tst_keyboards.moc"
