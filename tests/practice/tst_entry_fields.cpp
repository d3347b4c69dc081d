// The equation-entry fields of the practice window as the pupil types into
// them: the key filter and the take-back rules of the six number fields, the
// sign and caret of the second coefficients, and the two letter fields.
#include "base/numbers.h"
#include "presentation/TextColours.h"
#include "state/Module1.h"
#include "support/practice.h"
#include "support/testing.h"

#include <QApplication>
#include <QTest>

using platform::TextField;

namespace {

// Expected on the message line when a capital letter reaches a letter field; the letter tests also
// expect it in the refusal colour and check that leaving the field clears it.
const QString kCapsLock = QStringLiteral("Please release Caps Lock or Shift key. Use only lower case letters.");
// Expected when a pair is submitted with a constant missing; letterKeys also writes it to the
// message line beforehand, so each row shows whether its key clears that line.
const QString kNoNumber = QStringLiteral("Please enter a number.");

using practice::press;

// Returns the widget that now has keyboard focus; the comparisons cast the expected field to
// QWidget* because QCOMPARE needs both sides of one type.
QWidget* focused() { return QApplication::focusWidget(); }

using testing::beeps;

// Opens the practice window and starts practice with the argument 3, which leaves the
// equation-entry fields open, the second coefficients holding "+" and the letter fields holding
// "x" and "y", as the tests below find them.
Window1& startEntry() {
    Window1& w = practice::open();
    practice::startPractice(w, 3);
    return w;
}

// Builds the expected text of StaticText11 for two letters, so hint("x", "y") gives "[If there is
// no x term, key in 0x; if there is no y term, key in 0y.]".
QString hint(const QString& v1, const QString& v2) {
    return QStringLiteral("[If there is no %1 term, key in 0%1; if there is no %2 term, key in 0%2.]").arg(v1, v2);
}

}  // namespace

// Each private slot is a Qt Test case; a slot ending in _data builds a table, and QTest then runs
// the slot of the same name without the suffix once per row, the row's values fetched with QFETCH.
class EntryFieldsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so no row inherits field texts, messages
    // or beeps from the one before, and the clock starts at 3600 seconds.
    void init() {
        testing::freshStart();
        practice::setSeconds(3600);
    }

    void numberFieldKeys_data();
    void numberFieldKeys();
    void returnSubmitsThePairOnce_data();
    void returnSubmitsThePairOnce();
    void secondCoefficientCaretOnFocus_data();
    void secondCoefficientCaretOnFocus();
    void leavingANumberField_data();
    void leavingANumberField();
    void letterKeys_data();
    void letterKeys();
    void emptiedLetterFieldGetsADefault_data();
    void emptiedLetterFieldGetsADefault();
    void capsLockMessageGoesWhenTheFieldIsLeft();
    void leavingALetterFieldKeepsOtherMessages();
};

// Each row: a field holding `text` with the caret at `start` and `length`
// characters selected; the pupil presses `key`; the field then shows `shown`
// with the caret at `caret` and `selected` characters selected. Texts use "."
// and every row runs with "," as the separator too.
void EntryFieldsTest::numberFieldKeys_data() {
    // The decimal separator of the run; numberFieldKeys hands it to freshStart before the window
    // opens, so the field rules are checked under that separator.
    QTest::addColumn<QString>("separator");
    // Receives the object name of the field (the row's field member), not the row label.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selected");
    // One key case per row, written once with "." as the separator; the loop below turns each into
    // two table rows.
    const struct Row {
        const char* name;
        const char* field;
        const char* text;
        int start, length;
        const char* key;
        const char* shown;
        int caret, selected;
    } rows[] = {
        // Key filter: editing keys, refused keys.
        {"Backspace in a full field", "EditField2", "-12.5", 5, 0, "Backspace", "-12.", 4, 0},
        {"Delete in a full constant", "EditField4", "-12345", 0, 0, "Delete", "12345", 0, 0},
        {"left arrow", "EditField2", "-12.5", 5, 0, "Left", "-12.5", 4, 0},
        {"right arrow", "EditField7", "-12345", 0, 0, "Right", "-12345", 1, 0},
        {"up arrow refused", "EditField5", "12", 2, 0, "Up", "12", 2, 0},
        {"down arrow refused", "EditField4", "12", 1, 0, "Down", "12", 1, 0},
        {"Home refused", "EditField2", "12", 2, 0, "Home", "12", 2, 0},
        {"letter refused", "EditField3", "+12", 3, 0, "a", "+12", 3, 0},
        {"blank refused", "EditField4", "12", 2, 0, " ", "12", 2, 0},
        {"other separator refused", "EditField2", "12", 2, 0, ";", "12", 2, 0},
        // One separator only, whatever is selected.
        {"second separator at the start", "EditField2", "1.5", 0, 0, ".", "1.5", 0, 0},
        {"second separator at the end", "EditField7", "1.5", 3, 0, ".", "1.5", 3, 0},
        {"second separator over the whole text", "EditField2", "1.5", 0, 3, ".", "1.5", 0, 3},
        {"second separator over the separator", "EditField4", "1.5", 1, 2, ".", "1.5", 1, 2},
        // Nothing in front of a sign.
        {"digit before a lone plus", "EditField3", "+", 0, 0, "3", "+", 0, 0},
        {"separator before a lone plus", "EditField6", "+", 0, 0, ".", "+", 0, 0},
        {"digit behind a lone plus", "EditField3", "+", 1, 0, "3", "+3", 2, 0},
        {"digit over a selected lone plus", "EditField6", "+", 0, 1, "3", "+3", 2, 0},
        {"digit before a minus: coefficient", "EditField2", "-5", 0, 0, "3", "-5", 0, 0},
        {"digit before a minus: constant", "EditField4", "-5", 0, 0, "3", "-5", 0, 0},
        {"digit before a plus: coefficient", "EditField5", "+5", 0, 0, "3", "+5", 0, 0},
        {"digit before a plus: constant", "EditField7", "+5", 0, 0, "3", "3+5", 1, 0},
        {"digit over a selected minus", "EditField2", "-5", 0, 1, "3", "-5", 0, 1},
        // Signs in front only.
        {"plus over a selected minus", "EditField2", "-5", 0, 1, "+", "+5", 1, 0},
        {"sign before a leading sign", "EditField2", "-5", 0, 0, "+", "-5", 0, 0},
        {"minus before a leading minus", "EditField4", "-5", 0, 0, "-", "-5", 0, 0},
        {"sign behind a leading sign replaces it", "EditField2", "-5", 1, 0, "+", "+5", 1, 0},
        {"sign behind a constant's sign replaces it", "EditField4", "-5", 1, 0, "+", "+5", 1, 0},
        {"minus behind a lone minus", "EditField2", "-", 1, 0, "-", "-", 1, 0},
        {"minus in front of an unsigned number", "EditField2", "5", 0, 0, "-", "-5", 1, 0},
        {"minus behind a digit", "EditField2", "5", 1, 0, "-", "5", 1, 0},
        {"minus over a last digit like the first", "EditField2", "525", 2, 1, "-", "52-", 3, 0},
        {"minus over a last digit unlike the first", "EditField2", "512", 2, 1, "-", "512", 2, 1},
        {"empty field takes plus", "EditField2", "", 0, 0, "+", "+", 1, 0},
        {"empty field takes minus", "EditField4", "", 0, 0, "-", "-", 1, 0},
        {"empty field takes a digit", "EditField5", "", 0, 0, "7", "7", 1, 0},
        {"empty constant takes the separator", "EditField7", "", 0, 0, ".", ".", 1, 0},
        {"leading separator kept in a first coefficient", "EditField2", ".", 1, 0, "5", ".5", 2, 0},
        // First coefficients: at most 999 in size, two decimals, 4 characters when positive.
        {"first coefficient above 999", "EditField2", "123", 3, 0, "4", "123", 3, 0},
        {"negative first coefficient above 999", "EditField2", "-123", 4, 0, "4", "-123", 4, 0},
        {"positive first coefficient of five", "EditField2", "12.5", 4, 0, "5", "12.5", 4, 0},
        {"negative first coefficient of five", "EditField5", "-12.", 4, 0, "5", "-12.5", 5, 0},
        {"no sixth character", "EditField2", "-12.5", 5, 0, "1", "-12.5", 5, 0},
        {"plus making five characters", "EditField2", "1.25", 0, 0, "+", "1.25", 0, 0},
        {"plus before a short number", "EditField2", "9.9", 0, 0, "+", "+9.9", 1, 0},
        {"plus before 999", "EditField5", "999", 0, 0, "+", "+999", 1, 0},
        {"digit in front making five", "EditField2", "12.5", 0, 0, "3", "12.5", 0, 0},
        {"third decimal", "EditField2", "-.12", 4, 0, "3", "-.12", 4, 0},
        {"separator making a third decimal", "EditField5", "-125", 1, 0, ".", "-125", 1, 0},
        // A separator typed in front of digits: more than two behind it is refused
        // however many, one or two are taken; a constant is limited by its length alone.
        {"separator in front of three digits", "EditField2", "125", 0, 0, ".", "125", 0, 0},
        {"separator in front of four zeros", "EditField5", "0000", 0, 0, ".", "0000", 0, 0},
        {"separator over the first of five zeros", "EditField2", "00000", 0, 1, ".", "00000", 0, 1},
        {"separator in front of two digits", "EditField5", "-25", 1, 0, ".", "-.25", 2, 0},
        {"separator in front of one digit", "EditField2", "5", 0, 0, ".", ".5", 1, 0},
        {"separator in front of three zeros in a second coefficient", "EditField6", "+000", 1, 0, ".", "+000", 1, 0},
        {"separator in front of two digits in a second coefficient", "EditField3", "+25", 1, 0, ".", "+.25", 2, 0},
        {"constant takes a separator in front of four digits", "EditField4", "-1234", 1, 0, ".", "-.1234", 2, 0},
        // Second coefficients: always a sign, at most 999, two decimals.
        {"sign cannot be erased", "EditField3", "+12", 1, 0, "Backspace", "+12", 3, 0},
        {"sign replaced by minus", "EditField3", "+12", 1, 0, "-", "-12", 1, 0},
        {"second coefficient above 999", "EditField3", "+999", 4, 0, "9", "+999", 4, 0},
        {"second coefficient 12.5", "EditField6", "+12.", 4, 0, "5", "+12.5", 5, 0},
        {"second coefficient -12.5", "EditField3", "-12.", 4, 0, "5", "-12.5", 5, 0},
        {"second coefficient third decimal", "EditField6", "+.12", 4, 0, "3", "+.12", 4, 0},
        {"lone plus erased", "EditField3", "+", 1, 0, "Backspace", "", 0, 0},
        // Constants: 5 characters when positive, else 6.
        {"constant of six", "EditField4", "12345", 5, 0, "6", "12345", 5, 0},
        {"negative constant of six", "EditField4", "-1234", 5, 0, "5", "-12345", 6, 0},
        {"constant with plus of five", "EditField7", "+123", 4, 0, "4", "+1234", 5, 0},
        {"constant with plus of six", "EditField4", "+1234", 5, 0, "5", "+1234", 5, 0},
        {"constant with three decimals", "EditField7", "1.23", 4, 0, "4", "1.234", 5, 0},
        {"negative constant with four decimals", "EditField4", "-.123", 5, 0, "4", "-.1234", 6, 0},
        {"constant 99999", "EditField7", "9999", 4, 0, "9", "99999", 5, 0},
        // Deleting never takes anything back.
        {"deleting the sign of -12.5", "EditField2", "-12.5", 1, 0, "Backspace", "12.5", 0, 0},
        {"deleting the separator of -9.99", "EditField5", "-9.99", 3, 0, "Backspace", "-999", 2, 0},
        // A key typed over a selection is taken back whole: text and selection as before.
        {"digit over a selected separator", "EditField2", "99.5", 2, 1, "9", "99.5", 2, 1},
        {"digit over a selected separator, negative", "EditField5", "-1.25", 2, 1, "9", "-1.25", 2, 1},
        {"digit over a second coefficient's separator", "EditField3", "+99.5", 3, 1, "9", "+99.5", 3, 1},
        {"digit over a selection that stays valid", "EditField2", "9.5", 1, 1, "9", "995", 2, 0},
    };
    // Every row is added twice, once per separator; local swaps each "." in text, key and shown,
    // so "1.5" with key "." becomes "1,5" with key ",", while keys such as "Backspace", digits or
    // ";" stay as written.
    for (const char* separator : {".", ","}) {
        for (const Row& r : rows) {
            const auto local = [separator](const char* text) { return QString(text).replace(u'.', separator); };
            // The separator is appended to the label, as in "left arrow (,)", so the two copies of
            // a row get distinct names.
            QTest::addRow("%s (%s)", r.name, separator)
                << QString(separator) << QString(r.field) << local(r.text) << r.start << r.length << local(r.key)
                << local(r.shown) << r.caret << r.selected;
        }
    }
}

void EntryFieldsTest::numberFieldKeys() {
    QFETCH(QString, separator);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QFETCH(int, caret);
    QFETCH(int, selected);
    // Starts afresh once more, this time with the row's separator, on top of the start made by
    // init.
    testing::freshStart(separator);
    Window1& w = startEntry();
    // The field is found by the object name from the row.
    TextField& field = w.field(name);
    field.SetText(text);
    QCOMPARE(field.Text(), text);  // every starting text is one the rules accept
    // Focus comes before the selection because gaining focus can move the caret, as
    // secondCoefficientCaretOnFocus shows, and would otherwise overwrite the row's start and
    // length.
    field.SetFocus();
    field.SetSelStart(start);
    field.SetSelLength(length);
    press(&field, key);
    // Traced on "digit before a plus: constant": EditField7 holds "+5" with the caret at 0 and "3"
    // gives "3+5" with the caret at 1, whereas the same key in front of "+5" in EditField5 is
    // refused and leaves "+5" with the caret at 0.
    QCOMPARE(field.Text(), shown);
    QCOMPARE(field.SelStart(), caret);
    QCOMPARE(field.SelLength(), selected);
    // Refused keys are dropped silently: every row, whether its key was taken or not, expects no
    // beep and an empty message line.
    QCOMPARE(beeps(), 0);
    QCOMPARE(w.label("RorWStaticText").Text(), QString());
}

// One row per entry field: the six number fields and the two letter fields EditField8 and
// EditField9.
void EntryFieldsTest::returnSubmitsThePairOnce_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"EditField2", "EditField3", "EditField4", "EditField5", "EditField6", "EditField7",
                             "EditField8", "EditField9"})
        QTest::newRow(name) << QString(name);
}

// Return in any entry field submits the pair (here refused: no constants) and
// never reaches the field; so does the keypad's Enter.
void EntryFieldsTest::returnSubmitsThePairOnce() {
    QFETCH(QString, name);
    Window1& w = startEntry();
    TextField& field = w.field(name);
    // Kept so it can be shown that neither key ends up typed into the field.
    const QString before = field.Text();
    field.SetFocus();
    press(&field, QStringLiteral("Return"));
    // No constant has been typed, so the pair is refused with one beep and the missing-number
    // message.
    QCOMPARE(beeps(), 1);
    QCOMPARE(w.label("RorWStaticText").Text(), kNoNumber);
    QCOMPARE(field.Text(), before);
    // Focus is given back because the refusal moved it to EditField4, as the last check shows.
    field.SetFocus();
    press(&field, QStringLiteral("Enter"));
    // The keypad Enter is a second submission: the beep count rises from one to two, so each press
    // submits exactly once.
    QCOMPARE(beeps(), 2);
    QCOMPARE(field.Text(), before);
    // Whichever field submitted, refusal for the missing first constant leaves the focus on
    // EditField4.
    QCOMPARE(focused(), static_cast<QWidget*>(&w.field("EditField4")));
}

// Two ways into each second coefficient: Tab from the field before it in tab order (EditField8 for
// EditField3, EditField5 for EditField6), or a click, for which before stays empty.
void EntryFieldsTest::secondCoefficientCaretOnFocus_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("before");  // the field from which Tab leads to it
    QTest::addColumn<bool>("byClick");
    QTest::newRow("EditField3 by Tab") << "EditField3" << "EditField8" << false;
    QTest::newRow("EditField6 by Tab") << "EditField6" << "EditField5" << false;
    QTest::newRow("EditField3 by a click") << "EditField3" << "" << true;
    QTest::newRow("EditField6 by a click") << "EditField6" << "" << true;
}

// Qt selects the text of a field reached by Tab and puts the caret where a
// click lands; a lone "+" must still end with the caret behind it, so that a
// typed digit goes after the sign.
void EntryFieldsTest::secondCoefficientCaretOnFocus() {
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(bool, byClick);
    Window1& w = startEntry();
    TextField& field = w.field(name);
    // At the start of entry each second coefficient holds only its sign.
    QCOMPARE(field.Text(), QStringLiteral("+"));
    if (byClick) {
        // The field is right-aligned: a click at its left edge lands before the "+".
        QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(3, field.height() / 2));
    } else {
        // The field before is focused first so that Tab moves forward from it into the field under
        // test.
        w.field(before).SetFocus();
        press(&w.field(before), QStringLiteral("Tab"));
    }
    QCOMPARE(focused(), static_cast<QWidget*>(&field));
    // Caret at 1 with nothing selected: neither Tab's selection of the "+" nor the click position
    // in front of it survives.
    QCOMPARE(field.SelStart(), 1);
    QCOMPARE(field.SelLength(), 0);
    // With the caret behind the sign the digit lands after it; at position 0 it would be in front
    // of the sign, where digits are refused.
    press(&field, QStringLiteral("2"));
    QCOMPARE(field.Text(), QStringLiteral("+2"));
}

// After Tab only an emptied second coefficient changes, refilled with "+"; lone signs and an empty
// first coefficient stay as typed.
void EntryFieldsTest::leavingANumberField_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::newRow("emptied second coefficient gets its plus") << "EditField3" << "" << "+";
    QTest::newRow("same in equation 2") << "EditField6" << "" << "+";
    QTest::newRow("second coefficient keeps a lone minus") << "EditField6" << "-" << "-";
    QTest::newRow("first coefficient keeps a lone minus") << "EditField2" << "-" << "-";
    QTest::newRow("first coefficient stays empty") << "EditField5" << "" << "";
    QTest::newRow("constant keeps a lone plus") << "EditField7" << "+" << "+";
}

void EntryFieldsTest::leavingANumberField() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, after);
    Window1& w = startEntry();
    TextField& field = w.field(name);
    field.SetFocus();
    // With everything selected, Backspace empties the field and any other text is typed over the
    // whole selection, so "-" over the empty EditField2 gives "-".
    field.selectAll();
    if (text.isEmpty()) press(&field, QStringLiteral("Backspace"));
    else press(&field, text);
    QCOMPARE(field.Text(), text);  // unchanged while the field has the focus
    // Tab moves the focus on; the repair is made only once the field is left.
    press(&field, QStringLiteral("Tab"));
    QVERIFY(focused() != &field);
    QCOMPARE(field.Text(), after);
    // A restored "+" has its caret behind it, so a digit typed on coming back follows the sign.
    if (after == u"+") QCOMPARE(field.SelStart(), 1);
}

// Each row: the pupil prepares the letter field (`how`: "" nothing, "erase"
// Backspace, "select" the letter selected) and presses `key`; the message line
// held a message of the OK button before.
void EntryFieldsTest::letterKeys_data() {
    // Picks the field: 1 for EditField8, 2 for EditField9.
    QTest::addColumn<int>("unknown");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("v1");
    QTest::addColumn<QString>("v2");
    QTest::addColumn<QString>("row2");  // the letters of the second row, EqText2 and EqText3
    // A beep and the Caps Lock message come only for capitals; every other row expects no beep and
    // an emptied message line.
    QTest::addColumn<int>("beepsHeard");
    QTest::addColumn<QString>("message");
    // With x erased from the first field, typing y (the second field's letter) leaves the field
    // and V1[1] empty while EqText2 and EqText3 still read "xy"; in the next row b is taken, so
    // V1[1] is "b" and they read "by".
    QTest::newRow("the other letter refused silently") << 1 << "erase" << "y" << "" << "" << "y" << "xy" << 0 << "";
    QTest::newRow("a new letter taken") << 1 << "erase" << "b" << "b" << "b" << "y" << "by" << 0 << "";
    QTest::newRow("second field: the other letter refused")
        << 2 << "erase" << "x" << "" << "x" << "" << "xy" << 0 << "";
    QTest::newRow("second field: a new letter taken") << 2 << "erase" << "q" << "q" << "x" << "q" << "xq" << 0 << "";
    QTest::newRow("a letter over the selected one") << 2 << "select" << "k" << "k" << "x" << "k" << "xk" << 0 << "";
    QTest::newRow("a letter into a full field") << 1 << "" << "b" << "x" << "x" << "y" << "xy" << 0 << "";
    // A capital is refused with a beep and the Caps Lock message even into a full field, which
    // keeps its "x".
    QTest::newRow("capital A") << 1 << "" << "A" << "x" << "x" << "y" << "xy" << 1 << kCapsLock;
    QTest::newRow("capital by Shift") << 2 << "select" << "Shift+a" << "y" << "x" << "y" << "xy" << 1 << kCapsLock;
    QTest::newRow("capital of the other letter") << 1 << "erase" << "Y" << "" << "" << "y" << "xy" << 1 << kCapsLock;
    QTest::newRow("digit") << 1 << "erase" << "1" << "" << "" << "y" << "xy" << 0 << "";
    QTest::newRow("blank") << 2 << "erase" << " " << "" << "x" << "" << "xy" << 0 << "";
    QTest::newRow("minus") << 1 << "erase" << "-" << "" << "" << "y" << "xy" << 0 << "";
    QTest::newRow("up arrow") << 2 << "" << "Up" << "y" << "x" << "y" << "xy" << 0 << "";
    QTest::newRow("right arrow") << 1 << "" << "Right" << "x" << "x" << "y" << "xy" << 0 << "";
}

void EntryFieldsTest::letterKeys() {
    QFETCH(int, unknown);
    QFETCH(QString, how);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QFETCH(QString, v1);
    QFETCH(QString, v2);
    QFETCH(QString, row2);
    QFETCH(int, beepsHeard);
    QFETCH(QString, message);
    Window1& w = startEntry();
    // unknown 1 means EditField8, 2 means EditField9.
    TextField& field = w.field(unknown == 1 ? "EditField8" : "EditField9");
    field.SetFocus();
    if (how == u"erase") {
        // The caret goes behind the single letter so that Backspace erases it; the emptied field
        // is not refilled here because the focus stays in it.
        field.SetSelStart(1);
        press(&field, QStringLiteral("Backspace"));
    }
    if (how == u"select") field.selectAll();
    // Set beforehand so each row shows whether the key clears the line (empty expected) or
    // replaces it (the Caps Lock message).
    w.label("RorWStaticText").SetText(kNoNumber);
    press(&field, key);
    QCOMPARE(field.Text(), shown);
    // Index 1 is the first sum, the pair now being entered.
    QCOMPARE(Module1::V1[1], v1);
    QCOMPARE(Module1::V2[1], v2);
    QCOMPARE(w.label("EqText2").Text() + w.label("EqText3").Text(), row2);
    // The hint follows the letters shown in EqText2 and EqText3, taken as the first and second
    // characters of row2.
    QCOMPARE(w.label("StaticText11").Text(), hint(row2.left(1), row2.mid(1)));
    QCOMPARE(beeps(), beepsHeard);
    QCOMPARE(w.label("RorWStaticText").Text(), message);
    // The colour is checked only on rows that beep, which are the capital-letter rows.
    if (beepsHeard) QCOMPARE(w.label("RorWStaticText").TextColor(), textcolours::practice::kCapsLock);
}

void EntryFieldsTest::emptiedLetterFieldGetsADefault_data() {
    QTest::addColumn<QString>("v1");
    QTest::addColumn<QString>("v2");
    QTest::addColumn<int>("emptied");
    QTest::addColumn<QString>("letter");
    // The default for the first field is x, or w when the second already holds x; for the second
    // it is y, or z when the first holds y.
    QTest::newRow("first unknown: x") << "p" << "q" << 1 << "x";
    QTest::newRow("first unknown: w when the second is x") << "a" << "x" << 1 << "w";
    QTest::newRow("second unknown: y") << "p" << "q" << 2 << "y";
    QTest::newRow("second unknown: z when the first is y") << "y" << "b" << 2 << "z";
}

void EntryFieldsTest::emptiedLetterFieldGetsADefault() {
    QFETCH(QString, v1);
    QFETCH(QString, v2);
    QFETCH(int, emptied);
    QFETCH(QString, letter);
    Window1& w = startEntry();
    // The second field takes the spare letter m first, so putting v1 into the first field is not
    // refused for matching the second field's letter, as "y" would be against the starting "y".
    practice::keyInLetter(w, 2, QStringLiteral("m"));
    practice::keyInLetter(w, 1, v1);
    practice::keyInLetter(w, 2, v2);
    // Empties the chosen field, which keeps the focus.
    practice::keyInLetter(w, emptied, QString());
    TextField& field = w.field(emptied == 1 ? "EditField8" : "EditField9");
    QCOMPARE(field.Text(), QString());
    // Leaving the emptied field fills in the default letter.
    press(&field, QStringLiteral("Tab"));
    QCOMPARE(field.Text(), letter);
    // The field that was not emptied keeps the letter keyed in above.
    const QString first = emptied == 1 ? letter : v1;
    const QString second = emptied == 2 ? letter : v2;
    QCOMPARE(Module1::V1[1], first);
    QCOMPARE(Module1::V2[1], second);
    // The second row of letters and the hint follow the default as well, not only the field.
    QCOMPARE(w.label("EqText2").Text(), first);
    QCOMPARE(w.label("EqText3").Text(), second);
    QCOMPARE(w.label("StaticText11").Text(), hint(first, second));
}

void EntryFieldsTest::capsLockMessageGoesWhenTheFieldIsLeft() {
    Window1& w = startEntry();
    TextField& letter = w.field("EditField9");
    letter.SetFocus();
    // A capital B in the second letter field raises the Caps Lock message and is not typed.
    press(&letter, QStringLiteral("B"));
    QCOMPARE(w.label("RorWStaticText").Text(), kCapsLock);
    // Left by a click, not by a key (a key would empty the line anyway).
    QTest::mouseClick(&w.field("EditField5"), Qt::LeftButton);
    QCOMPARE(focused(), static_cast<QWidget*>(&w.field("EditField5")));
    // Leaving the letter field clears the Caps Lock message.
    QCOMPARE(w.label("RorWStaticText").Text(), QString());
    // The field keeps its "y", the refused capital having been dropped.
    QCOMPARE(letter.Text(), QStringLiteral("y"));
}

void EntryFieldsTest::leavingALetterFieldKeepsOtherMessages() {
    Window1& w = startEntry();
    w.button("EqButton").Push();  // no constants yet
    QCOMPARE(w.label("RorWStaticText").Text(), kNoNumber);
    // The focus passes into a letter field and out again, both by clicks.
    QTest::mouseClick(&w.field("EditField8"), Qt::LeftButton);
    QTest::mouseClick(&w.field("EditField2"), Qt::LeftButton);
    QCOMPARE(focused(), static_cast<QWidget*>(&w.field("EditField2")));
    // Leaving a letter field clears only the Caps Lock message; the missing-number message stays.
    QCOMPARE(w.label("RorWStaticText").Text(), kNoNumber);
}

// Builds the application object the widgets need and runs every slot of EntryFieldsTest.
QTEST_MAIN(EntryFieldsTest)
#include "tst_entry_fields.moc"
