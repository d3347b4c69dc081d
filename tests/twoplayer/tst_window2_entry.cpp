// Player 2's entry and the start of play: the first-letter rule of Player
// 2's name with what "OK" then makes of it (a refusal, or the acceptance
// that locks both players in), and "Start".
#include "platform/Window.h"
#include "platform/desktopseams.h"
#include "presentation/TextColours.h"
#include "state/Module1.h"
#include "support/testing.h"
#include "support/twoplayer.h"

#include <QApplication>
#include <QTest>

using twoplayer::press;

namespace {

// The text and frame colours of the highlighted look, then of the plain look.
const QColor kHighlighted(255, 0, 0), kHighlightedFrame(255, 248, 241);
const QColor kPlain(240, 213, 195), kPlainFrame(248, 248, 248);

// Three ways out: true for the highlighted pair, false for the plain pair, and a warning plus
// false when the colours match neither, so a broken look shows in the log instead of passing
// quietly as plain.
bool highlighted(Window2& w, int player) {
    const QColor text = w.label(QStringLiteral("P%1Text").arg(player)).TextColor();
    const QColor frame = w.rectangle(QStringLiteral("P%1Rectangle").arg(player)).FillColor();
    if (text == kHighlighted && frame == kHighlightedFrame) return true;
    if (text == kPlain && frame == kPlainFrame) return false;
    qWarning("player %d's label has neither look", player);
    return false;
}

QWidget* focused() { return QApplication::focusWidget(); }

}  // namespace

class Window2EntryTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshStart(); }
    // The practice window, hidden by "2 Players", is not left to the end of the process.
    void cleanupTestCase() { platform::Windows::discardAll(); }

    void player2sName_data();
    void player2sName();
    void aRefusalStaysUntilTheNextPress();
    void returnInANameFieldPressesOk();
    void startServesBothPlayers();
};

// A level of 0 stands for no type of sums chosen; the window is still opened at level 1 and the
// level is lowered afterwards.
void Window2EntryTest::player2sName_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("before");  // already in the field, the caret put at its start
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("kept");     // the field's text after the typing
    QTest::addColumn<QString>("refusal");  // what "OK" answers; empty when it accepts
    const QString noName = QStringLiteral("Please enter a name for Player 2.");
    const QString sameName = QStringLiteral("The two names should not be the same. Please enter a different name.");
    // A capital letter outside A to Z, which the rule treats like any other refused first
    // character.
    const QString accented = QString::fromUtf8("\xC3\x89");
    // Player 1 is "Ada".
    QTest::newRow("capital first") << 1 << "" << "Bo" << "" << "Bo" << "";
    QTest::newRow("small letters") << 2 << "" << "bo" << "" << "bo" << "";
    QTest::newRow("blank, digit and mark after a letter") << 1 << "" << "z 2!" << "" << "z 2!" << "";
    QTest::newRow("a class is not filtered") << 1 << "" << "Bo" << " 9-!" << "Bo" << "";
    QTest::newRow("digit first") << 1 << "" << "7" << "4A" << "" << noName;
    QTest::newRow("a name of blanks") << 1 << "" << "  " << "" << "" << noName;
    QTest::newRow("hyphen first") << 1 << "" << "-" << "" << "" << noName;
    QTest::newRow("accented capital first") << 1 << "" << accented << "" << "" << noName;
    // These four rows use the characters next to the letter ranges: '@' comes just before 'A', '['
    // just after 'Z', '`' just before 'a' and '{' just after 'z', so each range end is tested from
    // outside.
    QTest::newRow("just before A") << 1 << "" << "@" << "" << "" << noName;
    QTest::newRow("just after Z") << 1 << "" << "[" << "" << "" << noName;
    QTest::newRow("just before a") << 1 << "" << "`" << "" << "" << noName;
    QTest::newRow("just after z") << 1 << "" << "{" << "" << "" << noName;
    // Not only the new character goes: the whole name.
    QTest::newRow("digit typed in front of a name") << 1 << "Bo" << "7" << "" << "" << noName;
    QTest::newRow("blank typed in front of a name") << 2 << "Bo" << " " << "" << "" << noName;
    QTest::newRow("Player 1's name") << 1 << "" << "Ada" << "" << "Ada" << sameName;
    // The names are compared without regard to capitals, so "aDA" is refused, while "Ada " with a
    // trailing blank is not trimmed and is accepted.
    QTest::newRow("Player 1's name in other capitals") << 1 << "" << "aDA" << "" << "aDA" << sameName;
    QTest::newRow("one more blank at the end") << 1 << "" << "Ada " << "" << "Ada " << "";
    QTest::newRow("no type of sums: Start stays disabled") << 0 << "" << "Bo" << "" << "Bo" << "";
}

void Window2EntryTest::player2sName() {
    QFETCH(int, level);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, className);
    QFETCH(QString, kept);
    QFETCH(QString, refusal);
    // Level 0 cannot be used to open the window, so level 1 is used for that and Module1::Level is
    // then set to the level under test.
    Window2& w = twoplayer::openFromPractice(level == 0 ? 1 : level, QStringLiteral("Ada"), QStringLiteral("3B"));
    Module1::Level = level;
    platform::TextField& name = w.field("NameField2");
    name.SetFocus();
    press(name, before);
    name.SetSelStart(0);
    const int beeps = platform::beepCount();
    press(name, typed);
    QCOMPARE(name.Text(), kept);
    // A kept name is never empty unless the rule cleared it, so a non-empty text means the first
    // character was a letter.
    const bool letterFirst = !kept.isEmpty();
    QCOMPARE(w.button("StartButton").Enabled(), letterFirst && level != 0);
    QVERIFY(!w.button("StartButton").Visible());  // only an accepted "OK" shows it
    QCOMPARE(platform::beepCount(), beeps);       // the rule is silent

    // The class is set directly, without key filtering, and is then stored exactly as set, as the
    // checks below show.
    w.field("ClassField2").SetText(className);
    QTest::mouseClick(&w.button("PushButton5"), Qt::LeftButton);
    const bool accepted = refusal.isEmpty();
    // Stored as they stand, before any test.
    QCOMPARE(w.playerName(1), QStringLiteral("Ada"));
    QCOMPARE(w.playerName(2), kept);
    QCOMPARE(w.playerClass(1), QStringLiteral("3B"));
    QCOMPARE(w.playerClass(2), className);

    // A refusal beeps once; an acceptance is silent.
    QCOMPARE(platform::beepCount(), beeps + (accepted ? 0 : 1));
    QCOMPARE(w.label("RorWStaticText2").Text(), refusal);
    QCOMPARE(name.Text(), kept);
    // Acceptance locks Player 2 in: both fields are disabled, OK and PushButton2 are hidden and
    // Start is shown; a refusal leaves all of these as they were.
    QCOMPARE(name.Enabled(), !accepted);
    QCOMPARE(w.field("ClassField2").Enabled(), !accepted);
    QCOMPARE(w.button("PushButton5").Visible(), !accepted);
    QCOMPARE(w.button("PushButton2").Visible(), !accepted);
    QCOMPARE(w.button("StartButton").Visible(), accepted);
    QCOMPARE(highlighted(w, 1), accepted);
    QVERIFY(highlighted(w, 2));
    // MaxNo stays 0 whatever OK answers; only Start sets it.
    QCOMPARE(Module1::MaxNo, 0);
    if (accepted) {
        QCOMPARE(w.button("StartButton").Enabled(), level != 0);
        QCOMPARE(w.label("RorWStaticText1").Text(),
                 QStringLiteral("When both players are ready, click 'Start' to begin."));
        QCOMPARE(w.label("RorWStaticText1").TextColor(), textcolours::twoplayer::kInstruction);
    } else {
        // After a refusal the focus goes back to the name field and the first message label is
        // empty.
        QCOMPARE(focused(), static_cast<QWidget*>(&name));
        QVERIFY(w.label("RorWStaticText1").Text().isEmpty());
    }
}

// A refusal message stays while the player types; only the next press of OK replaces or clears it.
// "ADA" is then refused as Player 1's name, and adding "m" makes "ADAm", which is accepted.
void Window2EntryTest::aRefusalStaysUntilTheNextPress() {
    Window2& w = twoplayer::openFromPractice();
    QTest::mouseClick(&w.button("PushButton5"), Qt::LeftButton);
    QCOMPARE(w.label("RorWStaticText2").Text(), QStringLiteral("Please enter a name for Player 2."));
    press(w.field("NameField2"), QStringLiteral("ADA"));
    QCOMPARE(w.label("RorWStaticText2").Text(), QStringLiteral("Please enter a name for Player 2."));
    QTest::mouseClick(&w.button("PushButton5"), Qt::LeftButton);
    QCOMPARE(w.label("RorWStaticText2").Text(),
             QStringLiteral("The two names should not be the same. Please enter a different name."));
    press(w.field("NameField2"), QStringLiteral("m"));
    QTest::mouseClick(&w.button("PushButton5"), Qt::LeftButton);
    QVERIFY(w.label("RorWStaticText2").Text().isEmpty());
    QCOMPARE(w.playerName(2), QStringLiteral("ADAm"));
}

void Window2EntryTest::returnInANameFieldPressesOk() {
    Window2& w = twoplayer::openFromPractice();
    platform::TextField& name = w.field("NameField2");
    name.SetFocus();
    // Return in an empty name field gets the same refusal a click on OK would.
    press(name, QStringLiteral("\r"));  // empty: refused like a click
    QCOMPARE(w.label("RorWStaticText2").Text(), QStringLiteral("Please enter a name for Player 2."));
    press(name, QStringLiteral("Bo"));
    platform::TextField& className = w.field("ClassField2");
    className.SetFocus();
    // Return in the class field presses OK as well; "Bo" with class "5C" is accepted, so OK hides
    // and Start shows.
    press(className, QStringLiteral("5C\r"));
    QVERIFY(!w.button("PushButton5").Visible());
    QCOMPARE(w.playerClass(2), QStringLiteral("5C"));
    QVERIFY(w.button("StartButton").Visible());
}

void Window2EntryTest::startServesBothPlayers() {
    Window2& w = twoplayer::openFromPractice();
    twoplayer::enterPlayer2(w);
    // Start sets MaxNo to 200 and N to 2, shows both OK buttons, highlights Player 1 and puts the
    // focus in Answer1.
    QTest::mouseClick(&w.button("StartButton"), Qt::LeftButton);
    QCOMPARE(Module1::MaxNo, 200);
    QCOMPARE(Module1::N, 2);
    QVERIFY(!w.button("StartButton").Visible());
    QVERIFY(w.button("OKButton1").Visible() && w.button("OKButton2").Visible());
    QVERIFY(highlighted(w, 1));
    QVERIFY(!highlighted(w, 2));
    QCOMPARE(focused(), static_cast<QWidget*>(&w.field("Answer1")));
    // The name button is gone for good: Return in an answer field presses nothing.
    press(w.field("Answer1"), QStringLiteral("\r"));
    QVERIFY(!w.button("PushButton5").Visible());
    QCOMPARE(w.label("RorWStaticText1").Text(), QStringLiteral("Type in your answers."));
}

QTEST_MAIN(Window2EntryTest)
#include "tst_window2_entry.moc"
