// Keyed-in sums with a zero coefficient worked through the substitution
// guide from Guide Me to "Done" as a pupil works them, with every message and
// row on the way and the answers and credit handed back to the practice
// window; each step's checks; "Exit Guide"; and a guide left open while the
// sum moves on.
#include "guide/Guide2.h"
#include "guide/guidepupil.h"
#include "presentation/TextColours.h"
#include "state/Module1.h"
#include "support/testing.h"

#include <QTest>

using namespace guidepupil;
using platform::TextField;

namespace {

// Advice colours compared against AdviceText: kGreen after an accepted step, kRed after a refused
// one (see checkRefused).
const QColor kGreen = textcolours::guide::kAdvice, kRed = textcolours::guide::kError;
const QString kCorrect =
    QStringLiteral("Correct! We substitute the value into the other equation. Please fill in the missing part.");
const QString kNext =
    QStringLiteral("Next, we substitute the value into the other equation. Please fill in the missing part.");
const QString kFinalNow = QStringLiteral("Good. Now key in the final answer.");
const QString kFromOther = QStringLiteral("Right! We calculate the second answer from the other equation.");
const QString kTwoDecimalsPlease = QStringLiteral("Good! Please give the answer correct to two decimal places.");
const QString kMoved = QStringLiteral("Good. Next calculate the value of the right-hand side of the equation.");
const QString kSign = QStringLiteral("Sorry, wrong answer. Please check and be sure to include the correct sign.");

// Shorthands of the tables.
QString messageFor(const char* shorthand) {
    static const QHash<QString, QString> texts = {
        {"Correct", kCorrect}, {"Next", kNext},       {"FinalNow", kFinalNow}, {"FromOther", kFromOther},
        {"Right", kRightSide}, {"Final", kFinal},     {"Note: 2", kTwoPlaces}, {"Note: 4", kFourPlaces},
        {"None", kNoAnswer},   {"TooMany", kTooMany}, {"Sign", kSign},         {"Moved", kMoved},
        {"TwoDecimals", kTwoDecimalsPlease}};
    // A shorthand missing from the table is returned as itself, so an empty Route field expects an
    // empty label and a literal such as "Note: 2" maps to its full note.
    return texts.value(QString::fromLatin1(shorthand), QString::fromLatin1(shorthand));
}

// Sums of the tables, keyed in as coefficient, coefficient, constant of each equation.
const QStringList kWhole{"0", "3", "6", "2", "3", "12"};         // 3y = 6, 2x + 3y = 12: y = 2, x = 3
// The blank y coefficient stands as 1, so the constant 4 is already y and the guide asks for no
// first entry; y = 4 in 3x - 2y = 1 moves +8, then 1 + 8 = 9 and 3x = 9 gives x = 3.
const QStringList kNoEntry{"0", "", "4", "3", "-2", "1"};        // y = 4, 3x - 2y = 1: x = 3
// 7 / 3 = 2.3333 to four decimals and 2.33 to two; 5 × 2.3333 = 11.6665 moves, 20 - 11.6665 =
// 8.3335, and 8.3335 / 2 = 4.16675, which rounds to 4.17.
const QStringList kThirds{"0", "3", "7", "2", "5", "20"};        // 3y = 7: y = 2.3333, x = 4.17
// y is given bare as 2.345 but must be keyed in as 2.35; 5 - 2.345 = 2.655 is then the answer for
// x, given as 2.66.
const QStringList kBare{"0", "", "2.345", "1", "1", "5"};        // y = 2.345: x = 2.66
// 5 / 2 = 2.5 is exact, so no four-decimal step comes first: 2.5 or 2.50 is accepted at once.
const QStringList kHalf{"2", "0", "5", "1", "1", "4"};           // 2x = 5: x = 2.5
const QStringList kThree{"3", "0", "9", "1", "1", "5"};          // 3x = 9: x = 3
// The coefficient is -1, so the sign must be turned: -4 is right and 4 is refused.
const QStringList kMinusX{"-1", "0", "4", "1", "1", "1"};        // -x = 4: x = -4
const QStringList kNegThirds{"0", "3", "-7", "2", "5", "20"};    // y = -2.3333
// 7.81 / 6 = 1.30166… gives 1.3017 to four decimals and 1.30 to two, which may also be typed as
// 1.3.
const QStringList kThirty{"0", "6", "7.81", "1", "1", "3"};      // y = 1.3017: 1.30 to two decimals
// Eq (2) has no y term, so x = 5 / 2 = 2.5 comes from Eq (2) alone with no term to move.
const QStringList kEachLacks{"0", "3", "6", "2", "0", "5"};      // 3y = 6, 2x = 5
const QStringList kEachLacksThirds{"0", "3", "7", "2", "0", "5"};  // 3y = 7, 2x = 5
// With y = 0 the substituted term is 0, so nothing is moved and 2x = 10 gives x = 5.
const QStringList kZero{"0", "3", "0", "2", "3", "10"};          // y = 0, 2x = 10
// 4 × 1.5 = 6 moves, and 9 - 6 = 3 is y itself because its coefficient is 1, so the right-hand
// side is the final answer.
const QStringList kIntoY{"2", "0", "3", "4", "1", "9"};          // x = 1.5 into 4x + y = 9

// One sum worked to its end. No first entry: none is asked for; no moved
// term: nothing to move; no last entry: the right-hand side is the answer.
struct Route {
    // Also serves as the QtTest data-row name in workedToTheEnd_data.
    const char* name;
    // Passed to testing::freshStart; the "," routes write every entry, label and answer with a
    // decimal comma.
    const char* separator;
    QStringList pair;
    // firstEntry goes to Ans1EditField, and an empty one means the field must be hidden.
    // twoPlaceEntry goes to Ans1EditField2, and an empty one means no two-decimal row.
    // firstMessage is a messageFor shorthand, and heading is the expected StaticText7 text.
    const char *firstEntry, *twoPlaceEntry, *firstMessage, *heading;
    // moved is typed into EditField3, and empty means EditField3 stays hidden. rightSide is the
    // final StaticText15 text. noteAfterMove is the DecimalText2 shorthand once EditField4 opens.
    const char *moved, *rightSide, *noteAfterMove;
    // rightHandSide goes to EditField4 and rightHandSideMessage is its advice.
    // noteAfterRightHandSide is the DecimalText2 shorthand before the last row. lastEntry goes to
    // EditField5, and empty means the guide ends at EditField4.
    const char *rightHandSide, *rightHandSideMessage, *noteAfterRightHandSide, *lastEntry;
    // These are x then y, as checkHandedBack sees them after "Done"; non-whole values carry two
    // decimals, e.g. "1.50" and "2,50".
    const char *expected1, *expected2;  // the sum's answers, handed back
};

// The function-local static is built once on first call, so the data function and the test index
// the same vector and a row's int is its position.
const std::vector<Route>& routes() {
    // "The 1000 rule" row traced: 3x = 500 gives 166.6667 and then 166.67; 7 × 166.6667 =
    // 1166.6669 moves; 1200 - 1166.6669 = 33.3331; and 2y = 33.3331 gives 16.67. In the "decimal
    // comma" row, 4y = 10 gives 2,5, accepted at once; 11 - 5 = 6 and 3x = 6 gives x = 2.
    static const std::vector<Route> all = {
        {"whole, y into 2x + 3y = 12", ".", kWhole, "2", "", "Correct", "Put y = 2 in Eq (2),", "-6", "12 - 6", "",
         "6", "Right", "", "3", "3", "2"},
        {"no entry, a negative term moved", ".", kNoEntry, "", "", "Next", "Put y = 4 in Eq (2),", "+8", "1 + 8", "",
         "9", "Right", "", "3", "3", "4"},
        {"more than two decimals", ".", kThirds, "2.3333", "2.33", "Correct", "Put y = 2.3333 in Eq (2),",
         "-11.6665", "20 - 11.6665", "Note: 4", "8.3335", "Right", "Note: 2", "4.17", "4.17",
         "2.33"},
        {"x into 4x + y = 9: the right-hand side is the answer", ".", kIntoY, "1.5", "", "Correct",
         "Put x = 1.5 in Eq (2),", "-6", "9 - 6", "", "3", "Final", "", "", "1.50", "3"},
        {"x from Eq (2) into 4x - 2y = 6", ".", {"4", "-2", "6", "3", "0", "6"}, "2", "", "Correct",
         "Put x = 2 in Eq (1),", "-8", "6 - 8", "", "-2", "Right", "", "1", "2", "1"},
        {"y from Eq (2) into x + 2y = 5", ".", {"1", "2", "5", "0", "3", "4"}, "1.3333", "1.33", "Correct",
         "Put y = 1.3333 in Eq (1),", "-2.6666", "5 - 2.6666", "Note: 2", "2.33", "Final", "", "", "2.33", "1.33"},
        {"each equation lacks a different unknown", ".", kEachLacks, "2", "", "FromOther", "From  Eq (2),", "", "5",
         "Note: 2", "2.5", "Final", "", "", "2.50", "2"},
        {"the 1000 rule", ".", {"7", "2", "1200", "3", "0", "500"}, "166.6667", "166.67", "Correct",
         "Put x = 166.6667 in Eq (1),", "-1166.6669", "1200 - 1166.6669", "Note: 4", "33.3331", "Right", "Note: 2",
         "16.67", "166.67", "16.67"},
        {"first unknown 0: nothing to move", ".", kZero, "0", "", "FinalNow", "Put y = 0 in Eq (2),", "", "10",
         "Note: 2", "5", "Final", "", "", "5", "0"},
        {"first unknown 0, coefficient 1 left", ".", {"0", "3", "0", "1", "3", "4"}, "0", "", "FinalNow",
         "Put y = 0 in Eq (2),", "", "4", "Note: 2", "4", "Final", "", "", "4", "0"},
        {"a bare coefficient, three decimals in the constant", ".", kBare, "2.35", "", "Correct",
         "Put y = 2.345 in Eq (2),", "-2.345", "5 - 2.345", "Note: 2", "2.66", "Final", "", "", "2.66", "2.35"},
        {"decimal comma", ",", {"0", "4", "10", "3", "2", "11"}, "2,5", "", "Correct", "Put y = 2,5 in Eq (2),",
         "-5", "11 - 5", "", "6", "Right", "", "2", "2", "2,50"},
        {"decimal comma, more than two decimals", ",", kThirds, "2,3333", "2,33", "Correct",
         "Put y = 2,3333 in Eq (2),", "-11,6665", "20 - 11,6665", "Note: 4", "8,3335", "Right", "Note: 2", "4,17",
         "4,17", "2,33"},
    };
    // A static's storage lasts the whole run, so the reference r held in workedToTheEnd stays
    // valid.
    return all;
}

// The guide on `pair` with the first unknown accepted (as `first`, then
// `retry` to two decimals where given; nothing typed when none is asked for).
Guide2& firstUnknownGiven(Guide2& g, const QString& first, const QString& retry = {}) {
    // Ans1EditField shows only when the guide asks for the first unknown; otherwise PushButton2
    // alone confirms the shown constant, as with kNoEntry.
    if (g.field("Ans1EditField").Visible()) entry(g, "Ans1EditField", "PushButton2", first);
    else click(g, "PushButton2");
    // An empty retry skips the two-decimal row, for values that were accepted at once.
    if (!retry.isEmpty()) entry(g, "Ans1EditField2", "PushButton3", retry);
    return g;
}
// Opens a fresh substitution guide on pair through substitutionOn before giving the first unknown.
Guide2& firstUnknownGiven(const QStringList& pair, const QString& first, const QString& retry = {}) {
    return firstUnknownGiven(substitutionOn(pair), first, retry);
}

// The field just judged: right (read-only, the next row open) or refused
// (red message, the entry kept and focused, nothing shown below).
void checkRefused(Guide2& g, const char* field, const QString& typed) {
    // After a refusal the advice is red, focus stays in the same field, the typed text is kept
    // unchanged, and the field remains editable so the pupil can correct it.
    QCOMPARE(g.label("AdviceText").TextColor(), kRed);
    QCOMPARE(g.focusWidget(), &g.field(field));
    QCOMPARE(g.field(field).Text(), typed);
    QVERIFY(!g.field(field).ReadOnly());
}

}  // namespace

// QtTest class whose private slots run in declaration order; each *_data slot fills the rows for
// the slot of the same name without the suffix.
class Guide2SolvingTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init before each test function, and before each of its data rows, so every row
    // starts from freshStart's state.
    void init() {
        testing::freshStart();
        practice::setSeconds(3600);
    }

    void workedToTheEnd_data();
    void workedToTheEnd();
    void firstUnknownChecks_data();
    void firstUnknownChecks();
    void twoDecimalChecks_data();
    void twoDecimalChecks();
    void movedTermChecks_data();
    void movedTermChecks();
    void rightHandSideChecks_data();
    void rightHandSideChecks();
    void lastRowChecks_data();
    void lastRowChecks();
    void exitGuideBeforeTheEnd_data();
    void exitGuideBeforeTheEnd();
    void staleGuideOnAMarkedSum();
    void staleGuideOnANewerSum();
    void guideMeOnANewerSumClosesTheOldGuide_data();
    void guideMeOnANewerSumClosesTheOldGuide();
};

void Guide2SolvingTest::workedToTheEnd_data() {
    QTest::addColumn<int>("route");
    for (std::size_t i = 0; i < routes().size(); ++i) QTest::newRow(routes()[i].name) << int(i);
}

void Guide2SolvingTest::workedToTheEnd() {
    QFETCH(int, route);
    const Route& r = routes()[std::size_t(route)];
    // Called again after init so that this route's decimal separator is in force before the sum is
    // keyed in.
    testing::freshStart(QString::fromLatin1(r.separator));
    Window1& w = sumOf(r.pair);
    Guide2& g = guideMe<Guide2>(w);

    // The first unknown: keyed in, or only confirmed when the constant shown is its value.
    const bool asked = *r.firstEntry != 0;
    QCOMPARE(g.field("Ans1EditField").Visible(), asked);
    if (asked) entry(g, "Ans1EditField", "PushButton2", r.firstEntry);
    else click(g, "PushButton2");
    // E.g. "more than two decimals": 2.3333 is accepted, DecimalText asks for two places,
    // Ans1EditField locks, and focus moves to Ans1EditField2 for 2.33.
    const bool twoPlaceRow = *r.twoPlaceEntry != 0;
    if (twoPlaceRow) {
        QCOMPARE(advice(g), kTwoDecimalsPlease);
        QCOMPARE(g.label("DecimalText").Text(), kTwoPlaces);
        QVERIFY(g.label("Ans1StaticText2").Visible() && g.field("Ans1EditField").ReadOnly());
        QCOMPARE(g.focusWidget(), &g.field("Ans1EditField2"));
        entry(g, "Ans1EditField2", "PushButton3", r.twoPlaceEntry);
        QVERIFY(g.field("Ans1EditField2").ReadOnly());
    }
    // Once the first unknown is settled, AnswerText marks an answer accepted at once and
    // AnswerText2 one accepted on the two-decimal retry; exactly one of them shows when a value
    // was typed.
    QCOMPARE(advice(g), messageFor(r.firstMessage));
    QCOMPARE(g.label("AdviceText").TextColor(), kGreen);
    QCOMPARE(g.label("AnswerText").Visible(), asked && !twoPlaceRow);
    QCOMPARE(g.label("AnswerText2").Visible(), twoPlaceRow);
    // Both first-step OK buttons are gone, so the first unknown cannot be changed after this
    // point.
    QVERIFY(!g.button("PushButton2").Visible() && !g.button("PushButton3").Visible());
    if (asked) QVERIFY(g.field("Ans1EditField").ReadOnly());
    // "From  Eq (2)," with two spaces heads the FromOther route, where nothing is substituted.
    QCOMPARE(g.label("StaticText7").Text(), QString::fromLatin1(r.heading));
    QVERIFY(g.label("StaticText7").Visible());
    // The FromOther route hides StaticText8 and StaticText6; every other route shows them.
    const bool fromOther = messageFor(r.firstMessage) == kFromOther;
    QCOMPARE(g.label("StaticText8").Visible(), !fromOther);
    QCOMPARE(g.label("StaticText6").Visible(), !fromOther);

    // These three labels are read now so the later rows can be compared against the equation as
    // the guide printed it.
    const QString constant = g.label("StaticText9").Text();
    const QString unknownTerm = g.label("StaticText10").Text();
    const QString other = g.label("StaticText14").Text();
    // Until the moved term is accepted, StaticText15 reads the constant plus " ...", e.g. "12
    // ..."; afterwards it reads the route's rightSide, e.g. "12 - 6".
    if (*r.moved) {
        QCOMPARE(g.label("StaticText15").Text(), constant + QStringLiteral(" ..."));
        QCOMPARE(g.focusWidget(), &g.field("EditField3"));
        entry(g, "EditField3", "PushButton6", r.moved);
        QCOMPARE(advice(g), kMoved);
        QVERIFY(!g.field("EditField3").Visible() && !g.button("PushButton6").Visible());
        QCOMPARE(g.label("StaticText11").Text(), unknownTerm);
    } else {
        // Nothing to move: the next row asks for the other unknown itself.
        QCOMPARE(g.label("StaticText11").Text(), other);
        // When StaticText10 and StaticText14 read alike, that term row, its right side and
        // DecimalText2 are expected hidden; otherwise they stay shown.
        const bool bare = unknownTerm == other;
        QCOMPARE(g.label("StaticText10").Visible(), !bare);
        QCOMPARE(g.label("StaticText15").Visible(), !bare);
        QCOMPARE(g.label("DecimalText2").Visible(), !bare);
        QVERIFY(!g.field("EditField3").Visible() && !g.button("PushButton6").Visible());
    }
    // Both branches must end with the same StaticText15 and DecimalText2 texts, and with focus in
    // EditField4.
    QCOMPARE(g.label("StaticText15").Text(), QString::fromLatin1(r.rightSide));
    QCOMPARE(g.label("DecimalText2").Text(), messageFor(r.noteAfterMove));
    QVERIFY(g.label("StaticText11").Visible() && g.button("PushButton7").Visible());
    QCOMPARE(g.focusWidget(), &g.field("EditField4"));

    // "Right" means a division row follows. "Final" means the right-hand side was the answer, and
    // those routes leave lastEntry empty.
    entry(g, "EditField4", "PushButton7", r.rightHandSide);
    QCOMPARE(advice(g), messageFor(r.rightHandSideMessage));
    QVERIFY(g.field("EditField4").ReadOnly() && !g.button("PushButton7").Visible());
    // E.g. kThirds: 8.3335 / 2 = 4.16675, so "4.17" is typed in EditField5, after DecimalText2
    // asks for two places.
    if (*r.lastEntry) {
        QCOMPARE(g.label("DecimalText2").Text(), messageFor(r.noteAfterRightHandSide));
        QVERIFY(g.label("StaticText14").Visible());
        QCOMPARE(g.focusWidget(), &g.field("EditField5"));
        entry(g, "EditField5", "PushButton8", r.lastEntry);
        QCOMPARE(advice(g), kLastRight);
        QVERIFY(g.label("StaticText13").Visible() && !g.button("PushButton8").Visible());
        QVERIFY(g.field("EditField5").ReadOnly());
    } else {
        // Without a last row, StaticText12 closes the working and EditField5 never appears.
        QVERIFY(g.label("StaticText12").Visible());
        QVERIFY(!g.field("EditField5").Visible());
    }
    // "Done" replaces "Exit Guide" only when the working is complete, and focus is cleared.
    QCOMPARE(g.button("PushButton1").Caption(), QStringLiteral("Done"));
    QVERIFY(!g.focusWidget());

    // Done: the answers go to the practice window, which marks them with guide credit.
    click(g, "PushButton1");
    // Events are let through so the closing guide is gone before existing() is checked and the
    // answers are compared.
    settle();
    QVERIFY(!Guide2::existing());
    checkHandedBack(w, QString::fromLatin1(r.expected1), QString::fromLatin1(r.expected2));
}

// The first unknown keyed in and its OK: right, the value to four decimals
// (which asks for two), or refused.
void Guide2SolvingTest::firstUnknownChecks_data() {
    QTest::addColumn<QStringList>("pair");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // This refusal text belongs to the first-unknown step; the later steps expect different
    // wording.
    const QString wrong = QStringLiteral("Sorry, that's wrong. Please check carefully and try again.");
    // 7 / 3 to four decimals is 2.3333; any entry equal to it, including 2.33330, opens the
    // two-decimal row, while 2.33333 and 2.33 are refused.
    QTest::newRow("2.3333 asks for two decimals") << kThirds << "2.3333" << kTwoDecimalsPlease;
    QTest::newRow("2.33330 too") << kThirds << "2.33330" << kTwoDecimalsPlease;
    QTest::newRow("-2.3333") << kNegThirds << "-2.3333" << kTwoDecimalsPlease;
    QTest::newRow("2.33 at once is wrong") << kThirds << "2.33" << wrong;
    // The step asks for four decimals, so a value to two is wrong however
    // many zeros follow it.
    QTest::newRow("2.330 at once is wrong") << kThirds << "2.330" << wrong;
    QTest::newRow("2.3 wrong") << kThirds << "2.3" << wrong;
    QTest::newRow("2.33333 wrong") << kThirds << "2.33333" << wrong;
    // Empty text, a lone sign or a lone separator is treated as no answer at all (kNoAnswer)
    // rather than as a wrong one.
    QTest::newRow("empty") << kThirds << "" << kNoAnswer;
    QTest::newRow("a lone minus is no answer") << kThirds << "-" << kNoAnswer;
    QTest::newRow("a lone separator is no answer") << kThirds << "." << kNoAnswer;
    // With kBare the two-decimal value 2.35 is accepted at once, the printed 2.345 is refused, and
    // 2.3450 counts as the four-decimal value.
    QTest::newRow("coefficient 1: 2.35 at once") << kBare << "2.35" << kCorrect;
    QTest::newRow("coefficient 1: the constant as shown is wrong") << kBare << "2.345" << wrong;
    QTest::newRow("coefficient 1: 2.3450 asks for two decimals") << kBare << "2.3450" << kTwoDecimalsPlease;
    // For the exact 2.5, up to two decimals are accepted and a third digit gives kTooMany even
    // when it is zero.
    QTest::newRow("2.5") << kHalf << "2.5" << kCorrect;
    QTest::newRow("2.50") << kHalf << "2.50" << kCorrect;
    QTest::newRow("2.500") << kHalf << "2.500" << kTooMany;
    QTest::newRow("2.4") << kHalf << "2.4" << wrong;
    QTest::newRow("3") << kThree << "3" << kCorrect;
    // A trailing separator with no digits still reads as 3.
    QTest::newRow("3 and a separator") << kThree << "3." << kCorrect;
    QTest::newRow("3.00") << kThree << "3.00" << kCorrect;
    QTest::newRow("3.000") << kThree << "3.000" << kTooMany;
    QTest::newRow("-4 under a bare minus") << kMinusX << "-4" << kCorrect;
    QTest::newRow("4 under a bare minus") << kMinusX << "4" << wrong;
    // Judged exactly: a value that rounds to a right one is wrong.
    QTest::newRow("2.33330000001 is not 2.3333") << kThirds << "2.33330000001" << wrong;
    QTest::newRow("2.499999999 is not 2.5") << kHalf << "2.499999999" << wrong;
    QTest::newRow("3.000000001 is not 3") << kThree << "3.000000001" << wrong;
    QTest::newRow("coefficient 1: 2.34999999999 is not 2.35") << kBare << "2.34999999999" << wrong;
}

// Each row types one value into a fresh guide and checks the layout that matches the resulting
// advice.
void Guide2SolvingTest::firstUnknownChecks() {
    QFETCH(QStringList, pair);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Guide2& g = substitutionOn(pair);
    entry(g, "Ans1EditField", "PushButton2", typed);
    QCOMPARE(advice(g), message);
    TextField& field = g.field("Ans1EditField");
    // Every kCorrect row here has a term to move, so focus goes straight to EditField3.
    if (message == kCorrect) {
        QCOMPARE(g.label("AdviceText").TextColor(), kGreen);
        QVERIFY(field.ReadOnly() && g.label("AnswerText").Visible() && !g.button("PushButton2").Visible());
        QVERIFY(g.label("StaticText7").Visible() && g.field("EditField3").Visible());
        QCOMPARE(g.focusWidget(), &g.field("EditField3"));
    } else if (message == kTwoDecimalsPlease) {
        QCOMPARE(g.label("AdviceText").TextColor(), kGreen);
        QVERIFY(field.ReadOnly() && !g.label("AnswerText").Visible() && !g.button("PushButton2").Visible());
        QVERIFY(g.label("Ans1StaticText2").Visible() && g.button("PushButton3").Visible());
        QCOMPARE(g.focusWidget(), &g.field("Ans1EditField2"));
        QCOMPARE(g.label("DecimalText").Text(), kTwoPlaces);
        QVERIFY(!g.label("StaticText7").Visible());
    } else {
        checkRefused(g, "Ans1EditField", typed);
        QVERIFY(g.button("PushButton2").Visible() && !g.label("StaticText7").Visible());
    }
}

// The first unknown again to two decimals.
void Guide2SolvingTest::twoDecimalChecks_data() {
    QTest::addColumn<QStringList>("pair");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // The two-decimal step has its own refusal wording.
    const QString wrong = QStringLiteral("Uh-oh, that's the wrong answer. Please try again.");
    QTest::newRow("2.33") << kThirds << "2.3333" << "2.33" << kCorrect;
    QTest::newRow("2.330") << kThirds << "2.3333" << "2.330" << kTooMany;
    QTest::newRow("2.3333 again") << kThirds << "2.3333" << "2.3333" << wrong;
    QTest::newRow("2.34") << kThirds << "2.3333" << "2.34" << wrong;
    QTest::newRow("empty") << kThirds << "2.3333" << "" << kNoAnswer;
    QTest::newRow("a lone plus is no answer") << kThirds << "2.3333" << "+" << kNoAnswer;
    QTest::newRow("-2.33") << kNegThirds << "-2.3333" << "-2.33" << kCorrect;
    // For 1.3017 the trailing zero may be dropped, so 1.3 counts as 1.30, while 1.300 gives
    // kTooMany.
    QTest::newRow("1.3 for 1.30") << kThirty << "1.3017" << "1.3" << kCorrect;
    QTest::newRow("1.30") << kThirty << "1.3017" << "1.30" << kCorrect;
    QTest::newRow("1.300") << kThirty << "1.3017" << "1.300" << kTooMany;
    // As a double this value cannot be told from 2.33, yet the row expects it refused.
    QTest::newRow("2.3300000000000001, beyond a double") << kThirds << "2.3333" << "2.3300000000000001" << wrong;
    // Nothing to move: straight to the final answer, from the other equation.
    QTest::newRow("2.33, then the other equation") << kEachLacksThirds << "2.3333" << "2.33" << kFromOther;
}

void Guide2SolvingTest::twoDecimalChecks() {
    QFETCH(QStringList, pair);
    QFETCH(QString, first);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Guide2& g = substitutionOn(pair);
    entry(g, "Ans1EditField", "PushButton2", first);
    entry(g, "Ans1EditField2", "PushButton3", typed);
    QCOMPARE(advice(g), message);
    TextField& field = g.field("Ans1EditField2");
    // kFromOther is also an acceptance, so both messages expect the same locked field and
    // AnswerText2.
    if (message == kCorrect || message == kFromOther) {
        QCOMPARE(g.label("AdviceText").TextColor(), kGreen);
        QVERIFY(field.ReadOnly() && g.label("AnswerText2").Visible() && !g.button("PushButton3").Visible());
        QVERIFY(!g.label("AnswerText").Visible());
        QVERIFY(g.label("StaticText7").Visible());
    } else {
        checkRefused(g, "Ans1EditField2", typed);
        QVERIFY(g.button("PushButton3").Visible() && !g.label("AnswerText2").Visible());
        QVERIFY(!g.label("StaticText7").Visible());
    }
    if (message == kFromOther) {
        // 3y = 7, 2x = 5: x comes from Eq (2) alone.
        QCOMPARE(g.label("StaticText7").Text(), QStringLiteral("From  Eq (2),"));
        // The substitution rows stay hidden; QVERIFY2 reports the failing label's name.
        for (const char* row : {"StaticText5", "StaticText6", "StaticText8", "StaticText9"})
            QVERIFY2(!g.label(row).Visible(), row);
        // 2x = 5 is shown as it stands; EditField4 then takes x = 2.5 to two decimals.
        QVERIFY(g.label("StaticText10").Visible() && g.label("StaticText15").Visible());
        QCOMPARE(g.label("StaticText10").Text(), QStringLiteral("2x ="));
        QCOMPARE(g.label("StaticText15").Text(), QStringLiteral("5"));
        QCOMPARE(g.label("StaticText11").Text(), QStringLiteral("x ="));
        QCOMPARE(g.label("DecimalText2").Text(), kTwoPlaces);
        QVERIFY(!g.field("EditField3").Visible());
        QCOMPARE(g.focusWidget(), &g.field("EditField4"));
    }
}

// The moved term: y = 2 in 2x + 3y = 12 moves -6; y = 4 in 3x - 2y = 1 moves +8.
void Guide2SolvingTest::movedTermChecks_data() {
    QTest::addColumn<QStringList>("pair");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("rightSide");
    // 3 × 2 = 6 moves across as -6; any entry equal to -6, such as "-6.0" or "-06", is accepted.
    QTest::newRow("-6") << kWhole << "2" << "-6" << kMoved << "12 - 6";
    QTest::newRow("-6.0") << kWhole << "2" << "-6.0" << kMoved << "12 - 6";
    QTest::newRow("-06") << kWhole << "2" << "-06" << kMoved << "12 - 6";
    // An unsigned or wrongly signed value gets kSign, and StaticText15 stays at "12 ...".
    QTest::newRow("6 without its sign") << kWhole << "2" << "6" << kSign << "12 ...";
    QTest::newRow("+6") << kWhole << "2" << "+6" << kSign << "12 ...";
    QTest::newRow("empty") << kWhole << "2" << "" << kNoAnswer << "12 ...";
    QTest::newRow("a lone minus is no answer") << kWhole << "2" << "-" << kNoAnswer << "12 ...";
    // -2 × 4 = -8 moves as +8, giving the right side "1 + 8".
    QTest::newRow("+8 for a negative term") << kNoEntry << "" << "+8" << kMoved << "1 + 8";
    QTest::newRow("8 for a negative term") << kNoEntry << "" << "8" << kSign << "1 ...";
    QTest::newRow("-8 for a negative term") << kNoEntry << "" << "-8" << kSign << "1 ...";
    // Moved terms are judged exactly, so a near value is refused with kSign.
    QTest::newRow("-5.999999999 is not -6") << kWhole << "2" << "-5.999999999" << kSign << "12 ...";
}

void Guide2SolvingTest::movedTermChecks() {
    QFETCH(QStringList, pair);
    QFETCH(QString, first);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, rightSide);
    Guide2& g = firstUnknownGiven(pair, first);
    entry(g, "EditField3", "PushButton6", typed);
    QCOMPARE(advice(g), message);
    QCOMPARE(g.label("StaticText15").Text(), rightSide);
    // Acceptance swaps EditField3 for EditField4 and its OK button; a refusal keeps EditField3 and
    // hides the next row.
    const bool right = message == kMoved;
    QCOMPARE(g.field("EditField3").Visible(), !right);
    QCOMPARE(g.field("EditField4").Visible(), right);
    QCOMPARE(g.button("PushButton7").Visible(), right);
    if (!right) checkRefused(g, "EditField3", typed);
}

// The right-hand side, or the final answer where its row already gives it.
void Guide2SolvingTest::rightHandSideChecks_data() {
    QTest::addColumn<QStringList>("pair");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("retry");
    QTest::addColumn<QString>("moved");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString addUp =
        QStringLiteral("No, that's not the answer. Please add up the numbers on the right carefully.");
    const QString tryAgain = QStringLiteral("Sorry, that's wrong. Please check and try again.");
    const QString twoPlaces =
        QStringLiteral("Sorry, you're wrong. Please check and give your answer correct to 2 decimal places.");
    const QString fourPlaces =
        QStringLiteral("Sorry, wrong answer. Please check and give your answer correct to 4 decimal places.");
    // 12 - 6 = 6; trailing zeros are not counted against the right-hand side, unlike at the other
    // steps.
    QTest::newRow("6") << kWhole << "2" << "" << "-6" << "6" << kRightSide;
    QTest::newRow("6.000: decimals not counted") << kWhole << "2" << "" << "-6" << "6.000" << kRightSide;
    QTest::newRow("6.01") << kWhole << "2" << "" << "-6" << "6.01" << addUp;
    // Typing x = 3 here is taken as a wrong sum, not as the final answer.
    QTest::newRow("the final answer too soon") << kWhole << "2" << "" << "-6" << "3" << addUp;
    QTest::newRow("empty") << kWhole << "2" << "" << "-6" << "" << kNoAnswer;
    QTest::newRow("a lone minus is no answer") << kWhole << "2" << "" << "-6" << "-" << kNoAnswer;
    // 20 - 11.6665 = 8.3335, so "8.33350" passes. 8.33 is wrong, and 8.33351 gets the four-places
    // hint.
    QTest::newRow("8.33350") << kThirds << "2.3333" << "2.33" << "-11.6665" << "8.33350" << kRightSide;
    QTest::newRow("8.33") << kThirds << "2.3333" << "2.33" << "-11.6665" << "8.33" << addUp;
    QTest::newRow("8.33351") << kThirds << "2.3333" << "2.33" << "-11.6665" << "8.33351" << fourPlaces;
    // kIntoY: 9 - 6 = 3 is y itself, so this entry ends the guide, and three decimals give
    // kTooMany.
    QTest::newRow("final 3") << kIntoY << "1.5" << "" << "-6" << "3" << kFinal;
    QTest::newRow("final 3.00") << kIntoY << "1.5" << "" << "-6" << "3.00" << kFinal;
    QTest::newRow("final 3.000") << kIntoY << "1.5" << "" << "-6" << "3.000" << kTooMany;
    QTest::newRow("final 4") << kIntoY << "1.5" << "" << "-6" << "4" << addUp;
    QTest::newRow("6.000000001 is not 6") << kWhole << "2" << "" << "-6" << "6.000000001" << addUp;
    QTest::newRow("final 2.999999999 is not 3") << kIntoY << "1.5" << "" << "-6" << "2.999999999" << addUp;
    QTest::newRow("final 2.66") << kBare << "2.35" << "" << "-2.345" << "2.66" << kFinal;
    QTest::newRow("final 2.660") << kBare << "2.35" << "" << "-2.345" << "2.660" << kTooMany;
    // 5 - 2.345 = 2.655 must be given to two decimals as 2.66, so 2.655 gets the two-places hint.
    QTest::newRow("final 2.655, not to two decimals") << kBare << "2.35" << "" << "-2.345" << "2.655" << twoPlaces;
    // 2x = 5: the division result 2.5 is wanted, so the undivided 5 is refused with tryAgain.
    QTest::newRow("each lacks one: 2.5") << kEachLacks << "2" << "" << "" << "2.5" << kFinal;
    QTest::newRow("each lacks one: 2.500") << kEachLacks << "2" << "" << "" << "2.500" << kTooMany;
    QTest::newRow("each lacks one: 5") << kEachLacks << "2" << "" << "" << "5" << tryAgain;
    QTest::newRow("first unknown 0: 5") << kZero << "0" << "" << "" << "5" << kFinal;
    QTest::newRow("first unknown 0: 10") << kZero << "0" << "" << "" << "10" << tryAgain;
}

// Rows reach EditField4 through the first unknown, the optional retry, and the moved term when one
// is given.
void Guide2SolvingTest::rightHandSideChecks() {
    QFETCH(QStringList, pair);
    QFETCH(QString, first);
    QFETCH(QString, retry);
    QFETCH(QString, moved);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Guide2& g = firstUnknownGiven(pair, first, retry);
    if (!moved.isEmpty()) entry(g, "EditField3", "PushButton6", moved);
    entry(g, "EditField4", "PushButton7", typed);
    QCOMPARE(advice(g), message);
    // kFinal finishes the guide: no last row, the caption becomes "Done", and focus is cleared.
    if (message == kFinal) {
        QVERIFY(g.field("EditField4").ReadOnly() && g.label("StaticText12").Visible());
        QVERIFY(!g.button("PushButton7").Visible() && !g.field("EditField5").Visible());
        QCOMPARE(g.button("PushButton1").Caption(), QStringLiteral("Done"));
        QVERIFY(!g.focusWidget());
    } else if (message == kRightSide) {
        QVERIFY(g.field("EditField4").ReadOnly() && g.label("StaticText14").Visible());
        QVERIFY(g.button("PushButton8").Visible() && !g.label("StaticText12").Visible());
        QCOMPARE(g.focusWidget(), &g.field("EditField5"));
        QCOMPARE(g.button("PushButton1").Caption(), QStringLiteral("Exit Guide"));
    } else {
        checkRefused(g, "EditField4", typed);
        QVERIFY(g.button("PushButton7").Visible() && !g.field("EditField5").Visible());
        QCOMPARE(g.button("PushButton1").Caption(), QStringLiteral("Exit Guide"));
    }
}

// The last row: 2x = 8.3335 gives 4.17; 2x = 6 gives 3.
void Guide2SolvingTest::lastRowChecks_data() {
    // sum 1 runs the kThirds working to EditField5 and sum 2 runs the kWhole working.
    QTest::addColumn<int>("sum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString divide =
        QStringLiteral("Oh no! You've got it wrong. Please check. Hint: Divide each side by a number.");
    // 8.3335 / 2 = 4.16675 gives 4.17; the unrounded 4.1667 and the cut-off 4.16 get the divide
    // hint.
    QTest::newRow("4.17") << 1 << "4.17" << kLastRight;
    QTest::newRow("4.170") << 1 << "4.170" << kTooMany;
    QTest::newRow("4.1667") << 1 << "4.1667" << divide;
    QTest::newRow("4.16") << 1 << "4.16" << divide;
    QTest::newRow("empty") << 1 << "" << kNoAnswer;
    QTest::newRow("a lone separator is no answer") << 1 << "." << kNoAnswer;
    // 6 / 2 = 3 is exact, and up to two decimals are accepted.
    QTest::newRow("3") << 2 << "3" << kLastRight;
    QTest::newRow("3.0") << 2 << "3.0" << kLastRight;
    QTest::newRow("3.00") << 2 << "3.00" << kLastRight;
}

void Guide2SolvingTest::lastRowChecks() {
    QFETCH(int, sum);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Guide2& g = sum == 1 ? firstUnknownGiven(kThirds, "2.3333", "2.33") : firstUnknownGiven(kWhole, "2");
    entry(g, "EditField3", "PushButton6", sum == 1 ? "-11.6665" : "-6");
    entry(g, "EditField4", "PushButton7", sum == 1 ? "8.3335" : "6");
    entry(g, "EditField5", "PushButton8", typed);
    QCOMPARE(advice(g), message);
    const bool finished = message == kLastRight;
    // The caption changes to "Done" only when the last answer is right.
    QCOMPARE(g.button("PushButton1").Caption(), finished ? QStringLiteral("Done") : QStringLiteral("Exit Guide"));
    QCOMPARE(g.label("StaticText13").Visible(), finished);
    QCOMPARE(g.field("EditField5").ReadOnly(), finished);
    if (!finished) checkRefused(g, "EditField5", typed);
}

void Guide2SolvingTest::exitGuideBeforeTheEnd_data() {
    // stepsDone counts entries made before exiting; 3 covers the first unknown, the moved term and
    // the right-hand side.
    QTest::addColumn<int>("stepsDone");
    QTest::newRow("at once") << 0;
    QTest::newRow("after the first unknown") << 1;
    QTest::newRow("in the last row") << 3;
}

void Guide2SolvingTest::exitGuideBeforeTheEnd() {
    QFETCH(int, stepsDone);
    Window1& w = sumOf(kWhole);
    // Sum 1's stored answers are saved before the guide opens, so the test can check that exiting
    // leaves them untouched.
    const QString expected1 = Module1::Ans1s[1], expected2 = Module1::Ans2s[1];
    Guide2& g = guideMe<Guide2>(w);
    if (stepsDone >= 1) entry(g, "Ans1EditField", "PushButton2", "2");
    if (stepsDone >= 3) {
        entry(g, "EditField3", "PushButton6", "-6");
        entry(g, "EditField4", "PushButton7", "6");
    }
    // "Exit Guide" is the caption at every stage before the working ends.
    QCOMPARE(g.button("PushButton1").Caption(), QStringLiteral("Exit Guide"));
    click(g, "PushButton1");
    settle();
    QVERIFY(!Guide2::existing());
    // The practice window still awaits an answer: OKButton shows and Answer1 is empty.
    QVERIFY(w.button("OKButton").Visible() && w.field("Answer1").Text().isEmpty());
    QCOMPARE(Module1::Ans1s[1], expected1);
    QCOMPARE(Module1::Ans2s[1], expected2);
    // The pupil answers in the practice window: guided, since the guide was opened.
    practice::answer(w, QStringLiteral("3"), QStringLiteral("2"));
    QCOMPARE(Module1::Indicator[1], QStringLiteral(" G"));
    QCOMPARE(Module1::r1[1], Module1::Tik);
}

// The pupil answers the sum in the practice window while the guide is open,
// then finishes the guide: "Done" only closes it.
void Guide2SolvingTest::staleGuideOnAMarkedSum() {
    Window1& w = sumOf(kWhole);
    Guide2& g = firstUnknownGiven(guideMe<Guide2>(w), "2");
    // existing() returns this same guide while it stays open.
    QCOMPARE(&g, Guide2::existing());
    entry(g, "EditField3", "PushButton6", "-6");
    entry(g, "EditField4", "PushButton7", "6");
    w.activateWindow();
    // y is answered as 1 against the true 2, so the sum is marked before the guide finishes.
    practice::answer(w, QStringLiteral("3"), QStringLiteral("1"));  // one right
    // The score after that marking; "Done" in the guide must not change it.
    const double points = Module1::SBoard;
    entry(g, "EditField5", "PushButton8", "3");
    QCOMPARE(g.button("PushButton1").Caption(), QStringLiteral("Done"));
    click(g, "PushButton1");
    settle();
    QVERIFY(!Guide2::existing());
    // The sum stays marked once, with the pupil's wrong y and its cross, instead of the guide's
    // answers.
    QCOMPARE(Module1::GuideMarks, 1);  // marked once
    QCOMPARE(Module1::SBoard, points);
    QCOMPARE(Module1::Y2a[1], QStringLiteral("1"));
    QCOMPARE(w.field("Answer2").Text(), QStringLiteral("1"));  // the pupil's own answer stays
    QCOMPARE(Module1::r2[1], Module1::Cros);
}

// ... and goes on to the next sum before pressing "Done" in the old guide.
void Guide2SolvingTest::staleGuideOnANewerSum() {
    Window1& w = sumOf(kWhole);
    Guide2& g = firstUnknownGiven(guideMe<Guide2>(w), "2");
    entry(g, "EditField3", "PushButton6", "-6");
    entry(g, "EditField4", "PushButton7", "6");
    entry(g, "EditField5", "PushButton8", "3");
    // Sum 1 is answered and kNoEntry is keyed in as sum 2, so the old guide now refers to an
    // earlier sum.
    answerAndKeyInNext(w, QStringLiteral("3"), QStringLiteral("2"), kNoEntry);
    QCOMPARE(Module1::N, 2);
    // Sum 2's stored answers, which "Done" in the old guide must leave awaiting.
    const QString expected1 = Module1::Ans1s[2], expected2 = Module1::Ans2s[2];
    click(g, "PushButton1");
    settle();
    QVERIFY(!Guide2::existing());
    checkStillAwaiting(w, expected1, expected2);
}

// A guide of either kind left open on an older sum is closed by Guide Me on
// the newer one, which opens afresh on the newer sum.
void Guide2SolvingTest::guideMeOnANewerSumClosesTheOldGuide_data() {
    QTest::addColumn<QStringList>("older");
    QTest::addColumn<QStringList>("newer");
    QTest::newRow("substitution, then substitution") << kWhole << kNoEntry;
    // This pair has no zero coefficient, so GuideButton opens the elimination guide (Guide1) for
    // it.
    QTest::newRow("substitution, then elimination") << kWhole << QStringList{"2", "3", "12", "4", "5", "22"};
    QTest::newRow("elimination, then substitution") << QStringList{"2", "3", "12", "4", "5", "22"} << kNoEntry;
}

void Guide2SolvingTest::guideMeOnANewerSumClosesTheOldGuide() {
    QFETCH(QStringList, older);
    QFETCH(QStringList, newer);
    Window1& w = sumOf(older);
    // Which guide opens depends on the pair; the check only requires that one of the two exists.
    QTest::mouseClick(&w.button("GuideButton"), Qt::LeftButton);
    QVERIFY(Guide1::existing() || Guide2::existing());
    // Sum 1 is answered correctly from its stored answers, and the newer pair becomes sum 2.
    answerAndKeyInNext(w, Module1::Ans1s[1], Module1::Ans2s[1], newer);
    QTest::mouseClick(&w.button("GuideButton"), Qt::LeftButton);
    settle();
    // Any "0" entry marks a substitution sum; kNoEntry's leading "0" qualifies it.
    const bool substitution = newer.contains(QStringLiteral("0"));
    // Only the guide of the newer sum's kind remains open, so the old guide was closed either way.
    QCOMPARE(bool(Guide2::existing()), substitution);
    QCOMPARE(bool(Guide1::existing()), !substitution);
    if (substitution) {
        Guide2& fresh = *Guide2::existing();
        QCOMPARE(fresh.openedOn(), 2);
        // The fresh guide prints sum 2's first equation, followed by " .......... (1)".
        QCOMPARE(fresh.label("Equ1").Text(), Module1::Eq1[2] + QStringLiteral(" .......... (1)"));
        // The guide starts over, with Ans0Text showing and the substitution heading still hidden.
        QVERIFY(fresh.label("Ans0Text").Visible() && !fresh.label("StaticText7").Visible());
    } else {
        QCOMPARE(Guide1::existing()->openedOn(), 2);
    }
}

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(Guide2SolvingTest)
#include "tst_guide2_solving.moc"
