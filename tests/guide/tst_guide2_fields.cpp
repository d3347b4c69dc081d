// The number fields of the substitution guide as the pupil types into them:
// the guides' one key filter and clean-up in all five fields, and Return,
// which pushes the row's OK but not from a field its step has locked.
#include "guide/Guide2.h"
#include "platform/seams.h"
#include "state/Module1.h"
#include "support/testing.h"
#include "guide/guidepupil.h"

#include <QTest>

using namespace guidepupil;
using platform::TextField;

namespace {

const QStringList kSum = {"0", "3", "7", "2", "5", "20"};  // 3y = 7, 2x + 5y = 20

int beepsBefore = 0;
int beeps() { return platform::beepCount() - beepsBefore; }

}  // namespace

class Guide2FieldsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        testing::freshStart();
        practice::setSeconds(3600);
        beepsBefore = platform::beepCount();
    }

    void keys_data();
    void keys();
    void returnPushesTheRowsOK_data();
    void returnPushesTheRowsOK();
    void returnInALockedFieldPushesNothing();
    void returnInTheMovedTermFieldAlwaysPushes();
};

// Each row: a field holding `text` with the caret at `start` and `length`
// characters selected; the pupil presses `key`; the field then shows `shown`
// with the caret at `caret`. Texts use "." for the separator; every row runs
// in each of the five fields, with "." and with "," as the separator ("other"
// is the separator that is not the system's).
void Guide2FieldsTest::keys_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caret");
    const struct Row {
        const char* name;
        const char* text;
        int start, length;
        const char* key;
        const char* shown;
        int caret;
    } rows[] = {
        {"empty takes minus", "", 0, 0, "-", "-", 1},
        {"empty takes plus", "", 0, 0, "+", "+", 1},
        {"empty takes a digit", "", 0, 0, "7", "7", 1},
        {"empty takes the separator", "", 0, 0, ".", ".", 1},
        {"sign in front of 12", "12", 0, 0, "-", "-12", 1},
        {"sign behind the 1", "12", 1, 0, "+", "12", 1},
        {"sign behind the 2", "12", 2, 0, "-", "12", 2},
        {"digit in front of -12", "-12", 0, 0, "5", "-12", 0},
        {"separator in front of -12", "-12", 0, 0, ".", "-12", 0},
        {"sign in front of -12", "-12", 0, 0, "+", "-12", 0},
        {"digit behind the minus", "-12", 1, 0, "5", "-512", 2},
        {"plus behind the minus replaces it", "-12", 1, 0, "+", "+12", 1},
        {"plus over the selected minus", "-12", 0, 1, "+", "+12", 1},
        {"digit over the selected minus", "-12", 0, 1, "5", "-12", 0},
        {"digit over the whole text", "-12", 0, 3, "5", "5", 1},
        {"sign over the whole text", "12", 0, 2, "-", "-", 1},
        {"separator over the whole text", "12", 0, 2, ".", ".", 1},
        {"separator over a whole 1.5", "1.5", 0, 3, ".", "1.5", 0},
        // A sign over a selected digit is refused even when that digit is
        // the same as the first one: "11" never becomes "1-".
        {"sign over the second 1 of 11", "11", 1, 1, "-", "11", 1},
        {"second separator at the end", "2.5", 3, 0, ".", "2.5", 3},
        {"second separator at the start", "2.5", 0, 0, ".", "2.5", 0},
        {"separator before the first digit", "25", 0, 0, ".", ".25", 1},
        {"separator after the last digit", "25", 2, 0, ".", "25.", 3},
        {"Backspace", "-12", 3, 0, "Backspace", "-1", 2},
        {"Delete", "-12", 0, 0, "Delete", "12", 0},
        {"left arrow", "-12", 3, 0, "Left", "-12", 2},
        {"right arrow", "-12", 0, 0, "Right", "-12", 1},
        {"letter refused", "12", 2, 0, "a", "12", 2},
        {"blank refused", "12", 2, 0, " ", "12", 2},
        {"the other separator refused", "12", 2, 0, "other", "12", 2},
        {"up arrow refused", "12", 2, 0, "Up", "12", 2},
    };
    for (const QString separator : {".", ","}) {
        auto swap = [&separator](QString s) {
            if (s == u"other") return separator == u"." ? QStringLiteral(",") : QStringLiteral(".");
            return s.replace(u'.', separator);
        };
        for (const char* field : {"Ans1EditField", "Ans1EditField2", "EditField3", "EditField4", "EditField5"})
            for (const Row& r : rows)
                QTest::addRow("%s, %s [%s]", field, r.name, qPrintable(separator))
                    << separator << field << swap(r.text) << r.start << r.length << swap(r.key) << swap(r.shown)
                    << r.caret;
    }
}

void Guide2FieldsTest::keys() {
    QFETCH(QString, separator);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QFETCH(int, caret);
    testing::freshStart(separator);
    Guide2& g = substitutionOn(kSum);
    const QString adviceBefore = advice(g);
    TextField& f = prepared(g, field, text, start, length);
    press(&f, key);
    QCOMPARE(f.Text(), shown);
    QCOMPARE(f.SelStart(), caret);
    QCOMPARE(advice(g), adviceBefore);  // a key never answers in the message line
    QCOMPARE(f.TextColor(), QColor(0, 0, 0));
    QCOMPARE(beeps(), 0);
}

// Return in an open row judges it (an empty entry here) and never reaches the field.
void Guide2FieldsTest::returnPushesTheRowsOK_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::newRow("first unknown") << "Ans1EditField" << "PushButton2";
    QTest::newRow("two decimals") << "Ans1EditField2" << "PushButton3";
    QTest::newRow("moved term") << "EditField3" << "PushButton6";
    QTest::newRow("right-hand side") << "EditField4" << "PushButton7";
    QTest::newRow("second unknown") << "EditField5" << "PushButton8";
}

void Guide2FieldsTest::returnPushesTheRowsOK() {
    QFETCH(QString, field);
    QFETCH(QString, button);
    Guide2& g = substitutionOn(kSum);
    int pushes = 0;
    platform::PushButton& ok = g.button(button);
    ok.Action = [&pushes, action = ok.Action] {
        ++pushes;
        action();
    };
    TextField& f = prepared(g, field, "", 0, 0);
    QTest::keyClick(&f, Qt::Key_Return);
    QCOMPARE(pushes, 1);
    QCOMPARE(advice(g), QStringLiteral("No answer? Please key in your answer."));
    QVERIFY(f.Text().isEmpty());
}

void Guide2FieldsTest::returnInALockedFieldPushesNothing() {
    Guide2& g = substitutionOn(kSum);
    entry(g, "Ans1EditField", "PushButton2", "2.3333");
    QVERIFY(g.field("Ans1EditField").ReadOnly());
    typeOver(g.field("Ans1EditField2"), "2.33");
    QTest::keyClick(&g.field("Ans1EditField2"), Qt::Key_Return);
    QVERIFY(g.field("Ans1EditField2").ReadOnly());
    for (const char* locked : {"Ans1EditField", "Ans1EditField2"}) {
        g.label("AdviceText").SetText(QStringLiteral("unchanged"));
        g.field(locked).SetFocus();
        QTest::keyClick(&g.field(locked), Qt::Key_Return);
        QCOMPARE(advice(g), QStringLiteral("unchanged"));
    }
}

void Guide2FieldsTest::returnInTheMovedTermFieldAlwaysPushes() {
    Guide2& g = substitutionOn(kSum);
    TextField& moved = prepared(g, "EditField3", "", 0, 0);
    moved.SetReadOnly(true);
    QTest::keyClick(&moved, Qt::Key_Return);
    QCOMPARE(advice(g), QStringLiteral("No answer? Please key in your answer."));
}

QTEST_MAIN(Guide2FieldsTest)
#include "tst_guide2_fields.moc"
