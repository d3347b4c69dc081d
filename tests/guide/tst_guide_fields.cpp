// The number entry fields of the guides as the pupil types into them: the
// one key filter and clean-up of the answer fields of both guides, the colour
// of a field shown red, Return (which pushes the row's OK, but not from a
// field its step has locked), and the elimination guide's factor fields.
#include "guide/Guide1.h"
#include "guide/Guide2.h"
#include "guide/guidepupil.h"
#include "base/seams.h"
#include "presentation/TextColours.h"
#include "state/Module1.h"
#include "support/testing.h"

#include <QApplication>
#include <QTest>

using namespace guidepupil;
using platform::TextField;

namespace {

// Black is the colour an untouched field keeps, red marks an entry judged wrong, and grey is what
// a red field turns to once the pupil presses any key in it.
const QColor kBlack(0, 0, 0), kRed = textcolours::guide::kWrongEntry, kGrey = textcolours::guide::kRetyped;

using testing::beeps;

// In the order a1, b1, c1, a2, b2, c2 this is 2x + 3y = 12, 4x - 5y = 2, with no zero coefficient,
// so it opens the elimination guide. With factor 2 on Eq (1), 4x + 6y = 24 minus 4x - 5y = 2 gives
// 11y = 22, the numbers the Return tests type.
const QStringList kSum = {"2", "3", "12", "4", "-5", "2"};
// Here 7 / 3 = 2.3333 to four decimals and 2.33 to two, the values the locked-row test keys in.
const QStringList kZeroSum = {"0", "3", "7", "2", "5", "20"};  // 3y = 7, 2x + 5y = 20: the substitution guide

// A field named "Guide2 EditField3" is the substitution guide's, any other
// the elimination guide's.
TextField& fieldOfGuide(const QString& name, const QString& text, int start, int length) {
    // The prefix "Guide2 " is seven characters long, so mid(7) turns "Guide2 EditField3" into
    // "EditField3", the name the substitution guide knows.
    if (name.startsWith(QStringLiteral("Guide2 ")))
        return prepared(substitutionOn(kZeroSum), name.mid(7), text, start, length);
    // Any name without the prefix is looked up in the elimination guide, opened on kSum.
    return prepared(openOn(kSum), name, text, start, length);
}

// The guide fieldOfGuide opened.
const platform::Window& openGuide() {
    // A null from Guide2::existing() means no substitution guide is open, so the elimination guide
    // is taken instead. It must be called after fieldOfGuide has opened one of the two.
    if (Guide2* g = Guide2::existing()) return *g;
    return *Guide1::existing();
}

}  // namespace

// Qt Test runs each slot once for every row of its _data slot, and calls init before each such
// run.
class GuideFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Each run starts from reset state, so no guide, field text or colour carries over from
        // the row before.
        testing::freshStart();
        practice::setSeconds(3600);
    }

    void answerFieldKeys_data();
    void answerFieldKeys();
    void redFieldTurnsGreyAtAnyKey_data();
    void redFieldTurnsGreyAtAnyKey();
    void returnPushesTheStepOnce_data();
    void returnPushesTheStepOnce();
    void returnInARedFieldJudgesAfresh();
    void returnInAReadOnlyFieldPushesNothing();
    void returnInTheMovedTermFieldAlwaysPushes_data();
    void returnInTheMovedTermFieldAlwaysPushes();
    void returnPushesTheSubstitutionRows_data();
    void returnPushesTheSubstitutionRows();
    void returnInALockedSubstitutionRowPushesNothing();
    void factorFieldKeys_data();
    void factorFieldKeys();
    void returnInAFactorFieldRunsStepOne();
};

// Each row: a field holding `text` with the caret at `start` and `length`
// characters selected; the pupil presses `key`; the field then shows `shown`
// with the caret at `caret`. Texts use "." for the separator; every row also
// runs with "," as the separator, where "other" is "." and "." is ",".
void GuideFieldsTest::answerFieldKeys_data() {
    // The column order must match the order in which addRow streams the values below. "separator"
    // is the first column and comes from the loop, not from Row.
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caret");
    // Row carries every column except the separator. The same text is used with both separators
    // through swap.
    const struct Row {
        const char* name;
        const char* field;
        const char* text;
        int start, length;
        const char* key;
        const char* shown;
        int caret;
    } rows[] = {
        // An empty field takes a sign, a digit or the separator.
        {"empty takes minus", "Ans1EditField", "", 0, 0, "-", "-", 1},
        {"empty takes plus", "EditField4", "", 0, 0, "+", "+", 1},
        {"empty takes a digit", "EditFieldc", "", 0, 0, "7", "7", 1},
        {"empty takes the separator", "EditField3", "", 0, 0, ".", ".", 1},
        // Editing keys always pass; other control keys and characters never.
        {"Backspace", "Ans1EditField", "-12", 3, 0, "Backspace", "-1", 2},
        {"Delete", "EditField5", "-12", 0, 0, "Delete", "12", 0},
        {"left arrow", "Ans1EditField", "-12", 3, 0, "Left", "-12", 2},
        {"right arrow", "EditField4", "-12", 0, 0, "Right", "-12", 1},
        {"up arrow refused", "EditFieldc", "12", 2, 0, "Up", "12", 2},
        {"Escape refused", "EditField3", "12", 2, 0, "Escape", "12", 2},
        {"letter refused", "Ans1EditField", "12", 2, 0, "a", "12", 2},
        {"blank refused", "EditFieldc", "12", 2, 0, " ", "12", 2},
        {"question mark refused", "EditField4", "12", 2, 0, "?", "12", 2},
        {"the other separator refused", "Ans1EditField", "12", 2, 0, "other", "12", 2},
        // One separator.
        {"second separator at the end", "Ans1EditField", "2.5", 3, 0, ".", "2.5", 3},
        {"second separator at the start", "EditField5", "2.5", 0, 0, ".", "2.5", 0},
        {"second separator over the whole text", "EditFieldc", "2.5", 0, 3, ".", "2.5", 0},
        {"digit over the whole text", "EditFieldc", "2.5", 0, 3, "7", "7", 1},
        {"separator after the digits", "EditField4", "12", 2, 0, ".", "12.", 3},
        // A sign only in front; nothing in front of a sign.
        {"minus behind digits", "Ans1EditField", "12", 2, 0, "-", "12", 2},
        {"minus in front of digits", "Ans1EditField", "12", 0, 0, "-", "-12", 1},
        {"digit in front of a minus", "EditField4", "-12", 0, 0, "5", "-12", 0},
        {"sign in front of a minus", "EditField4", "-12", 0, 0, "+", "-12", 0},
        {"digit behind the minus", "EditField5", "-12", 1, 0, "5", "-512", 2},
        {"plus behind the minus replaces it", "Ans1EditField", "-12", 1, 0, "+", "+12", 1},
        {"minus behind the plus replaces it", "EditField3", "+12", 1, 0, "-", "-12", 1},
        {"minus behind the minus", "EditFieldc", "-12", 1, 0, "-", "-12", 1},
        {"plus behind a lone minus", "EditField5", "-", 1, 0, "+", "+", 1},
        {"plus over the selected minus", "Ans1EditField", "-12", 0, 1, "+", "+12", 1},
        {"digit over the selected minus", "Ans1EditField", "-12", 0, 1, "5", "-12", 0},
        {"digit over the whole signed text", "EditField4", "-12", 0, 3, "5", "5", 1},
        {"minus over the whole text", "EditField3", "-12", 0, 3, "-", "-", 1},
        {"sign over a selected digit", "Ans1EditField", "12", 1, 1, "-", "12", 1},
        // The placeholder of step 2's fields goes as a character reaches it.
        {"digit behind the placeholder", "EditFieldc", "?", 1, 0, "7", "7", 1},
        {"digit in front of the placeholder", "EditFieldc", "?", 0, 0, "7", "7", 1},
        {"separator behind the placeholder", "EditFieldc", "?", 1, 0, ".", ".", 1},
        {"minus in front of the placeholder", "EditFieldc", "?", 0, 0, "-", "-", 1},
        {"minus behind the placeholder", "EditFieldc", "?", 1, 0, "-", "?", 1},
        {"digit over the placeholder", "EditFieldc", "?", 0, 1, "5", "5", 1},
        {"Backspace over the placeholder", "EditFieldc", "?", 1, 0, "Backspace", "", 0},
        {"no placeholder clean-up in other fields", "Ans1EditField", "?", 1, 0, "7", "?7", 2},
        // The substitution guide's fields take keys by the same rules.
        {"empty takes plus", "Guide2 Ans1EditField", "", 0, 0, "+", "+", 1},
        {"empty takes the separator", "Guide2 Ans1EditField2", "", 0, 0, ".", ".", 1},
        {"sign in front of 12", "Guide2 EditField3", "12", 0, 0, "-", "-12", 1},
        {"sign behind the 1 of 12", "Guide2 EditField3", "12", 1, 0, "+", "12", 1},
        {"sign behind 12", "Guide2 Ans1EditField2", "12", 2, 0, "-", "12", 2},
        {"digit in front of a minus", "Guide2 EditField4", "-12", 0, 0, "5", "-12", 0},
        {"separator in front of a minus", "Guide2 EditField5", "-12", 0, 0, ".", "-12", 0},
        {"sign in front of a minus", "Guide2 Ans1EditField2", "-12", 0, 0, "+", "-12", 0},
        {"digit behind the minus", "Guide2 EditField3", "-12", 1, 0, "5", "-512", 2},
        {"plus behind the minus replaces it", "Guide2 Ans1EditField2", "-12", 1, 0, "+", "+12", 1},
        {"plus over the selected minus", "Guide2 EditField3", "-12", 0, 1, "+", "+12", 1},
        {"digit over the selected minus", "Guide2 Ans1EditField2", "-12", 0, 1, "5", "-12", 0},
        {"digit over the whole text", "Guide2 EditField4", "-12", 0, 3, "5", "5", 1},
        {"separator over a whole 1.5", "Guide2 Ans1EditField2", "1.5", 0, 3, ".", "1.5", 0},
        // A sign over a selected digit is refused, even one like the first:
        // 11 never becomes "1-".
        {"sign over the second 1 of 11", "Guide2 Ans1EditField2", "11", 1, 1, "-", "11", 1},
        {"sign over the second 1 of 11 [moved term]", "Guide2 EditField3", "11", 1, 1, "+", "11", 1},
        {"second separator", "Guide2 EditField5", "2.5", 1, 0, ".", "2.5", 1},
        {"separator before the first digit", "Guide2 EditField3", "25", 0, 0, ".", ".25", 1},
        {"separator after the last digit", "Guide2 Ans1EditField2", "25", 2, 0, ".", "25.", 3},
        {"Backspace", "Guide2 EditField3", "-12", 3, 0, "Backspace", "-1", 2},
        {"Delete", "Guide2 Ans1EditField2", "-12", 0, 0, "Delete", "12", 0},
        {"letter refused", "Guide2 EditField4", "12", 2, 0, "a", "12", 2},
        {"blank refused", "Guide2 Ans1EditField", "12", 2, 0, " ", "12", 2},
        {"the other separator refused", "Guide2 EditField3", "12", 2, 0, "other", "12", 2},
    };
    // Every row is added twice, so there are two test rows per table entry, told apart by the
    // "[.]" or "[,]" suffix on their names.
    for (const QString separator : {".", ","}) {
        for (const Row& r : rows) {
            // swap takes its string by value, so replace changes only the copy. With "," as the
            // separator, "2.5" becomes "2,5", the key "." becomes ",", and "other" becomes ".".
            // Key names such as "Backspace" contain no "." and pass through unchanged.
            auto swap = [&separator](QString s) {
                if (s == u"other") return separator == u"." ? QStringLiteral(",") : QStringLiteral(".");
                return s.replace(u'.', separator);
            };
            QTest::addRow("%s [%s]", r.name, qPrintable(separator))
                << separator << r.field << swap(r.text) << r.start << r.length << swap(r.key) << swap(r.shown)
                << r.caret;
        }
    }
}

void GuideFieldsTest::answerFieldKeys() {
    QFETCH(QString, separator);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QFETCH(int, caret);
    // The second start sets this row's separator. It replaces the default start from init, and it
    // has to come before fieldOfGuide opens the guide.
    testing::freshStart(separator);
    TextField& f = fieldOfGuide(field, text, start, length);
    const platform::Window& g = openGuide();
    // The message line is read only after the field has been prepared, so the comparison below
    // measures the keystroke alone.
    const QString adviceBefore = advice(g);
    // press takes either a key name, such as "Backspace" or "Left", or a single character to type.
    press(&f, key);
    QCOMPARE(f.Text(), shown);
    QCOMPARE(f.SelStart(), caret);
    QCOMPARE(advice(g), adviceBefore);  // a key never answers in the message line
    // A refused key is dropped silently: none of the rows expects a beep.
    QCOMPARE(beeps(), 0);
}

// The field holds "12" with the caret at its end. Every key turns it grey, but only a digit that
// is accepted changes the text: "5" gives "125".
void GuideFieldsTest::redFieldTurnsGreyAtAnyKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a refused letter") << "a" << "12";
    QTest::newRow("Tab") << "Tab" << "12";
    QTest::newRow("right arrow") << "Right" << "12";
    QTest::newRow("a digit") << "5" << "125";
}

void GuideFieldsTest::redFieldTurnsGreyAtAnyKey() {
    QFETCH(QString, key);
    QFETCH(QString, shown);
    Guide1& g = openOn(kSum);
    TextField& red = prepared(g, "EditFieldy", "12", 2, 0);
    // Red is set by hand to stand in for an entry the guide has judged wrong.
    red.SetTextColor(kRed);
    press(&red, key);
    QCOMPARE(red.TextColor(), kGrey);
    QCOMPARE(red.Text(), shown);
    // A black field keeps its colour.
    TextField& black = prepared(g, "EditFieldc", "3", 1, 0);
    press(&black, key);
    QCOMPARE(black.TextColor(), kBlack);
}

// Return, or the keypad's Enter, which does what Return does.
void GuideFieldsTest::returnPushesTheStepOnce_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("Return") << "Return";
    QTest::newRow("keypad Enter") << "Enter";
}

void GuideFieldsTest::returnPushesTheStepOnce() {
    QFETCH(QString, key);
    Guide1& g = openOn(kSum);
    // Factor 2 for Eq (1) and a blank one for Eq (2) lead to the combined row 11y = 22 checked
    // below.
    keyInFactors(g, "2", "");
    typeOver(g.field("EditFieldy"), "11");
    typeOver(g.field("EditFieldc"), "22");
    // Return or Enter in the right-hand field acts as that row's OK, which is why the praise with
    // the divisor 11 appears.
    press(&g.field("EditFieldc"), key);
    QCOMPARE(advice(g), QStringLiteral("Excellent! Divide each side by 11 to get the value of y."));
    // The key is consumed by the OK, so the field's text is left unchanged.
    QCOMPARE(g.field("EditFieldc").Text(), QStringLiteral("22"));  // the Return never reaches the field
    // An accepted row moves the focus on to the next step's field.
    QCOMPARE(g.focusWidget(), &g.field("Ans1EditField"));
}

void GuideFieldsTest::returnInARedFieldJudgesAfresh() {
    Guide1& g = openOn(kSum);
    keyInFactors(g, "2", "");
    // 11 is right but 21 is not 22, so only EditFieldc turns red.
    combined(g, "11", "21");
    QCOMPARE(g.field("EditFieldc").TextColor(), kRed);
    // The keystroke first turns the field grey, then Return judges the row again. 21 is still
    // wrong, so it goes back to red, while the right 11 stays black.
    QTest::keyClick(&g.field("EditFieldc"), Qt::Key_Return);  // grey, then judged again: red again
    QCOMPARE(g.field("EditFieldc").TextColor(), kRed);
    QCOMPARE(g.field("EditFieldy").TextColor(), kBlack);
    QCOMPARE(advice(g), QStringLiteral("Sorry, the wrong answer is in red."));
}

void GuideFieldsTest::returnInAReadOnlyFieldPushesNothing() {
    Guide1& g = openOn(kSum);
    keyInFactors(g, "2", "");
    // A right answer locks EditFieldc as read-only.
    combined(g, "11", "22");
    QVERIFY(g.field("EditFieldc").ReadOnly());
    // The message line is set to a marker first. Any judging would replace it, so an unchanged
    // marker shows that Return pushed nothing.
    g.label("AdviceText").SetText(QStringLiteral("unchanged"));
    g.field("EditFieldc").SetFocus();
    QTest::keyClick(&g.field("EditFieldc"), Qt::Key_Return);
    QCOMPARE(advice(g), QStringLiteral("unchanged"));
}

void GuideFieldsTest::returnInTheMovedTermFieldAlwaysPushes_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("elimination") << "EditField3";
    QTest::newRow("substitution") << "Guide2 EditField3";
}

void GuideFieldsTest::returnInTheMovedTermFieldAlwaysPushes() {
    QFETCH(QString, field);
    // The field is prepared empty, so the OK can only answer with the empty-entry message.
    TextField& moved = fieldOfGuide(field, QString(), 0, 0);
    // Unlike the locked field in the previous test, the moved-term field still pushes its OK when
    // it is read-only.
    moved.SetReadOnly(true);
    QTest::keyClick(&moved, Qt::Key_Return);
    QCOMPARE(advice(openGuide()), kNoAnswer);
}

// Return in an open row of the substitution guide judges it (an empty entry
// here) once, and never reaches the field.
void GuideFieldsTest::returnPushesTheSubstitutionRows_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    // Each row pairs a substitution field with the OK button of its row. Ans1EditField and
    // Ans1EditField2 lead to different buttons.
    QTest::newRow("first unknown") << "Ans1EditField" << "PushButton2";
    QTest::newRow("two decimals") << "Ans1EditField2" << "PushButton3";
    QTest::newRow("moved term") << "EditField3" << "PushButton6";
    QTest::newRow("right-hand side") << "EditField4" << "PushButton7";
    QTest::newRow("second unknown") << "EditField5" << "PushButton8";
}

void GuideFieldsTest::returnPushesTheSubstitutionRows() {
    QFETCH(QString, field);
    QFETCH(QString, button);
    Guide2& g = substitutionOn(kZeroSum);
    int pushes = 0;
    platform::PushButton& ok = g.button(button);
    // The original Action is copied into the new lambda by value. The wrapper then counts the
    // press and still runs the real judging. A count of one shows that Return triggers the OK
    // exactly once.
    ok.Action = [&pushes, action = ok.Action] {
        ++pushes;
        action();
    };
    TextField& f = prepared(g, field, "", 0, 0);
    QTest::keyClick(&f, Qt::Key_Return);
    QCOMPARE(pushes, 1);
    QCOMPARE(advice(g), kNoAnswer);
    // The Return is not inserted into the field; it stays empty.
    QVERIFY(f.Text().isEmpty());
}

// Once the first unknown is accepted, Return in its two fields does nothing.
void GuideFieldsTest::returnInALockedSubstitutionRowPushesNothing() {
    Guide2& g = substitutionOn(kZeroSum);
    // 2.3333 is 7 / 3 cut to four decimals. The accepted entry brings up the two-decimal field.
    entry(g, "Ans1EditField", "PushButton2", "2.3333");
    typeOver(g.field("Ans1EditField2"), "2.33");
    // Return in the two-decimal field acts as PushButton3, accepting 2.33 and locking both fields
    // of the row.
    QTest::keyClick(&g.field("Ans1EditField2"), Qt::Key_Return);
    for (const char* locked : {"Ans1EditField", "Ans1EditField2"}) {
        QVERIFY(g.field(locked).ReadOnly());
        // The marker is reset on every pass, so each locked field is checked on its own.
        g.label("AdviceText").SetText(QStringLiteral("unchanged"));
        g.field(locked).SetFocus();
        QTest::keyClick(&g.field(locked), Qt::Key_Return);
        QCOMPARE(advice(g), QStringLiteral("unchanged"));
    }
}

// The factor fields take keys like the coefficient fields of the entry rows
// and keep a positive factor to 4 characters, any other to 5.
void GuideFieldsTest::factorFieldKeys_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caret");
    // These rows count characters, sign and separator included. A positive factor stops at 4
    // characters: "1234" refuses a 5, and "+1234" would be five, so the plus is taken back.
    QTest::newRow("4 characters positive") << "123" << 3 << "4" << "1234" << 4;
    QTest::newRow("5 characters positive taken back") << "1234" << 4 << "5" << "1234" << 4;
    // A negative factor may reach 5 characters. A sixth, as in "-12345", is refused.
    QTest::newRow("5 characters negative") << "-123" << 4 << "4" << "-1234" << 5;
    QTest::newRow("6 characters refused by the limit") << "-1234" << 5 << "5" << "-1234" << 5;
    QTest::newRow("2.55") << "2.5" << 3 << "5" << "2.55" << 4;
    // 2.555 and 0.125 are positive and five characters long, so the last digit is taken back.
    // 0.000 is not positive, so its fifth character stays.
    QTest::newRow("2.555 taken back") << "2.55" << 4 << "5" << "2.55" << 4;
    QTest::newRow("0.125 taken back") << "0.12" << 4 << "5" << "0.12" << 4;
    QTest::newRow("0.000 keeps 5 characters") << "0.00" << 4 << "0" << "0.000" << 5;
    QTest::newRow("plus in front of 123") << "123" << 0 << "+" << "+123" << 1;
    QTest::newRow("plus in front of 1234 taken back") << "1234" << 0 << "+" << "1234" << 0;
    QTest::newRow("plus behind a minus replaces it") << "-2" << 1 << "+" << "+2" << 1;
    QTest::newRow("minus behind a lone minus") << "-" << 1 << "-" << "-" << 1;
    QTest::newRow("letter refused") << "2" << 1 << "a" << "2" << 1;
    QTest::newRow("digit before a minus refused") << "-2" << 0 << "3" << "-2" << 0;
}

void GuideFieldsTest::factorFieldKeys() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QFETCH(int, caret);
    Guide1& g = openOn(kSum);
    // Both factor fields share the same rules, so each row is checked in each field, one after the
    // other.
    for (const char* name : {"EditField1", "EditField2"}) {
        TextField& f = prepared(g, name, text, start, 0);
        press(&f, key);
        QCOMPARE(f.Text(), shown);
        QCOMPARE(f.SelStart(), caret);
    }
}

void GuideFieldsTest::returnInAFactorFieldRunsStepOne() {
    Guide1& g = openOn(kSum);
    TextField& f = prepared(g, "EditField2", "", 0, 0);
    // Return in a factor field does what step one's OK does with both factors blank.
    QTest::keyClick(&f, Qt::Key_Return);
    // With both factors blank, no combination removes x or y, so step one beeps once and reports
    // the error.
    QCOMPARE(beeps(), 1);  // blank factors: neither unknown can be eliminated
    QCOMPARE(advice(g), QStringLiteral("There is an error because neither x nor y can be eliminated."));
    // The Return leaves nothing behind in the field.
    QVERIFY(f.Text().isEmpty());
}

// QTEST_MAIN supplies main, creating the application object and running every private slot. The
// .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(GuideFieldsTest)
#include "tst_guide_fields.moc"
