// The answer fields of the two players: the key filter (which lets through
// any number of separators, signs and blanks, drops the arrows, and lets
// Return pass without marking anything) and the highlight of the player whose
// field holds the keyboard focus.
#include "base/keys.h"
#include "platform/Window.h"
#include "platform/desktopseams.h"
#include "state/Module1.h"
#include "support/testing.h"
#include "support/twoplayer.h"

#include <QApplication>
#include <QTest>

using twoplayer::press;

namespace {

// Returns the application-wide focus widget, or null when no widget has the focus;
// keysNeverServeASum relies on the null case to skip the second key delivery.
QWidget* focused() { return QApplication::focusWidget(); }

// True only when both halves of the look match: the label named like "P1Text" is red and the
// rectangle named like "P1Rectangle" has the highlighted fill.
bool highlighted(Window2& w, int player) {
    return w.label(QStringLiteral("P%1Text").arg(player)).TextColor() == QColor(255, 0, 0) &&
           w.rectangle(QStringLiteral("P%1Rectangle").arg(player)).FillColor() == QColor(255, 248, 241);
}

// The other look; a player can match neither, so a false from highlighted does not prove plain,
// which is why the focus test checks each player with its own helper.
bool plain(Window2& w, int player) {
    return w.label(QStringLiteral("P%1Text").arg(player)).TextColor() == QColor(240, 213, 195) &&
           w.rectangle(QStringLiteral("P%1Rectangle").arg(player)).FillColor() == QColor(248, 248, 248);
}

// Turns raw key codes into one character each, so that control keys such as Backspace or Left can
// be sent through press inside the same string as ordinary typing.
QString keys(std::initializer_list<char16_t> codes) {
    QString text;
    for (char16_t code : codes) text += QChar(code);
    return text;
}

}  // namespace

class Window2AnswersTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshStart(); }
    // The practice window, hidden by "2 Players", is not left to the end of the process.
    void cleanupTestCase() { platform::Windows::discardAll(); }

    void keyFilter_data();
    void keyFilter();
    void keysThatChangeNothing_data();
    void keysThatChangeNothing();
    void highlightFollowsTheFocus_data();
    void highlightFollowsTheFocus();
    void keysNeverServeASum();
};

// Each row below is added twice, once with each separator, so the ten rows give twenty cases named
// like "separator twice ,".
void Window2AnswersTest::keyFilter_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // "." stands for the separator, "~" for the other of full stop and comma.
    struct Row { const char* name; const char* field; QString typed; const char* shown; };
    // In the last row Backspace removes the "3"; Left is dropped, so the caret stays at the end
    // and Delete has nothing to remove, leaving "12"; if Left moved the caret, Delete would take
    // the "2". The thirteen-digit row shows that only twelve characters are taken.
    const Row rows[] = {
        {"digits and the separator", "Answer1", QStringLiteral("12.5"), "12.5"},
        {"separator twice", "Answer1a", QStringLiteral("1.2.3"), "1.2.3"},
        {"two minus signs", "Answer2", QStringLiteral("--5"), "--5"},
        {"minus at the end", "Answer2a", QStringLiteral("5-"), "5-"},
        {"plus, blank, digit", "Answer1", QStringLiteral("+ 3"), "+ 3"},
        {"letters and other marks dropped", "Answer2", QStringLiteral("a=*/x1"), "1"},
        {"en dash dropped", "Answer1a", QString(QChar(0x2013)) + QStringLiteral("4"), "4"},
        {"the other separator dropped", "Answer2a", QStringLiteral("1~5"), "15"},
        {"thirteenth character not taken", "Answer1", QStringLiteral("1234567890123"), "123456789012"},
        {"backspace and delete", "Answer2",
         QStringLiteral("123") + keys({platform::Key::Backspace, platform::Key::Left, platform::Key::Delete}), "12"},
    };
    for (const char* sep : {".", ","}) {
        const QString other = QString::fromLatin1(*sep == '.' ? "," : ".");
        for (const Row& row : rows) {
            // The text is taken by value, so replace edits a copy; with "," active, "1~5" becomes
            // "1.5" typed and "15" shown, because the full stop is then the separator that gets
            // dropped.
            auto local = [&](QString text) { return text.replace(u'.', sep).replace(u'~', other); };
            QTest::addRow("%s %s", row.name, sep)
                << QString::fromLatin1(sep) << QString::fromLatin1(row.field) << local(row.typed)
                << local(QString::fromLatin1(row.shown));
        }
    }
}

void Window2AnswersTest::keyFilter() {
    QFETCH(QString, separator);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // init has already run freshStart without a separator; this second call sets the one for the
    // row before the game starts.
    testing::freshStart(separator);
    Window2& w = twoplayer::startGame();
    platform::TextField& answer = w.field(field);
    answer.SetFocus();
    // The beep count and the first message are recorded so the test can show that dropping a key
    // is silent and marks nothing.
    const int beeps = platform::beepCount();
    const QString message = w.label("RorWStaticText1").Text();
    press(answer, typed);
    QCOMPARE(answer.Text(), shown);
    QCOMPARE(platform::beepCount(), beeps);
    QCOMPARE(w.label("RorWStaticText1").Text(), message);
}

void Window2AnswersTest::keysThatChangeNothing_data() {
    namespace Key = platform::Key;
    QTest::addColumn<QString>("key");
    // Each key is sent alone, after "123" has been typed and the caret set, so any change it makes
    // to the text, the caret or the focus would show.
    QTest::newRow("left") << keys({Key::Left});
    QTest::newRow("right") << keys({Key::Right});
    QTest::newRow("up") << keys({Key::Up});
    QTest::newRow("down") << keys({Key::Down});
    QTest::newRow("home") << keys({Key::Home});
    QTest::newRow("end") << keys({Key::End});
    QTest::newRow("return marks nothing") << keys({Key::Return});
}

void Window2AnswersTest::keysThatChangeNothing() {
    QFETCH(QString, key);
    Window2& w = twoplayer::startGame();
    platform::TextField& answer = w.field("Answer1a");
    // Player 1's other field gets an answer so that a Return that marked the player would have
    // both answers to work on.
    w.field("Answer1").SetText(QStringLiteral("4"));
    answer.SetFocus();
    press(answer, QStringLiteral("123"));
    // The caret goes between "1" and "2"; each arrow, Home and End would move it, so SelStart
    // still being 1 shows the key was swallowed.
    answer.SetSelStart(1);
    press(answer, key);
    QCOMPARE(answer.Text(), QStringLiteral("123"));
    QCOMPARE(answer.SelStart(), 1);
    QCOMPARE(focused(), static_cast<QWidget*>(&answer));
    // OKButton1 still visible, the opening instruction unchanged and the Module1::Y1a entry at
    // index 1 still empty show that Return marked nothing.
    QVERIFY(w.button("OKButton1").Visible());
    QCOMPARE(w.label("RorWStaticText1").Text(), QStringLiteral("Type in your answers."));
    QVERIFY(Module1::Y1a[1].isEmpty());
}

void Window2AnswersTest::highlightFollowsTheFocus_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("move");  // "tab", "back tab" or "click <field>"
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("highlightedPlayer");
    QTest::newRow("tab within Player 1") << "Answer1" << "tab" << "Answer1a" << 1;
    QTest::newRow("tab from Player 1 to Player 2") << "Answer1a" << "tab" << "Answer2" << 2;
    QTest::newRow("tab within Player 2") << "Answer2" << "tab" << "Answer2a" << 2;
    // Tab from the last answer field wraps to Answer1, skipping the name fields that are disabled
    // once play has begun.
    QTest::newRow("tab past the disabled name fields") << "Answer2a" << "tab" << "Answer1" << 1;
    QTest::newRow("back tab from Player 2 to Player 1") << "Answer2" << "back tab" << "Answer1a" << 1;
    QTest::newRow("click from Player 2 into Player 1") << "Answer2a" << "click Answer1" << "Answer1" << 1;
    QTest::newRow("click from Player 1 into Player 2") << "Answer1" << "click Answer2a" << "Answer2a" << 2;
    QTest::newRow("click within Player 1") << "Answer1" << "click Answer1a" << "Answer1a" << 1;
}

void Window2AnswersTest::highlightFollowsTheFocus() {
    QFETCH(QString, from);
    QFETCH(QString, move);
    QFETCH(QString, to);
    QFETCH(int, highlightedPlayer);
    Window2& w = twoplayer::startGame();
    const QStringList fields = {"Answer1", "Answer1a", "Answer2", "Answer2a"};
    // Each field gets its own text, "1" to "4", so the last loop can show that moving the focus
    // neither clears nor changes any answer.
    for (int k = 0; k < fields.size(); ++k) w.field(fields.at(k)).SetText(QString::number(k + 1));
    w.field(from).SetFocus();
    if (move == QStringLiteral("tab")) QTest::keyClick(&w.field(from), Qt::Key_Tab);
    else if (move == QStringLiteral("back tab")) QTest::keyClick(&w.field(from), Qt::Key_Tab, Qt::ShiftModifier);
    else QTest::mouseClick(&w.field(move.section(u' ', 1)), Qt::LeftButton);
    QCOMPARE(focused(), static_cast<QWidget*>(&w.field(to)));
    QVERIFY(highlighted(w, highlightedPlayer));
    QVERIFY(plain(w, highlightedPlayer == 1 ? 2 : 1));
    for (int k = 0; k < fields.size(); ++k) QCOMPARE(w.field(fields.at(k)).Text(), QString::number(k + 1));
}

void Window2AnswersTest::keysNeverServeASum() {
    Window2& w = twoplayer::startGame();
    twoplayer::mark(w, 1, true, true);
    twoplayer::mark(w, 2, true, true);
    // Both players have been marked, so both Continue buttons are shown before any key is sent.
    QVERIFY(w.button("ContinueButton1").Visible() && w.button("ContinueButton2").Visible());
    // No field takes the keys now: the window gets them, and a blank or
    // Return must not push a Continue that happens to be shown.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(&w, key);
        // The key also goes to the focus widget, if any, since that widget would normally receive
        // it before the window.
        if (QWidget* f = focused()) QTest::keyClick(f, key);
    }
    // N stays at 2 and the sums served still total 2, so none of the key clicks on the window or
    // the focus widget served a new sum.
    QCOMPARE(Module1::N, 2);
    QCOMPARE(w.sumsServed(1) + w.sumsServed(2), 2);
}

QTEST_MAIN(Window2AnswersTest)
#include "tst_window2_answers.moc"
