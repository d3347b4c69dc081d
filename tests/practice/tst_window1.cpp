// The practice window driven as a pupil drives it: opening, pupil data and
// type of sums, setting up sums, the answer fields, marking and scoring,
// awards and bombs, the clock and the limit of sums.
#include "platform/desktopseams.h"
#include "base/keys.h"
#include "base/numbers.h"
#include "base/seams.h"
#include "presentation/Pictures.h"
#include "presentation/TextColours.h"
#include "rules/AnswerRules.h"
#include "state/Module1.h"
#include "support/practice.h"
#include "support/testing.h"

#include <QApplication>
#include <QTest>

using practice::answer;
using platform::TextField;

namespace {

// Label colours that the hover and start tests compare against.
const QColor kWhite(255, 255, 255), kYellow(255, 255, 38), kGrey(200, 200, 200);

// Names the picture in a well by comparing its pixmap cache key with that of each Pictures
// getter's pixmap. A picture that matches none of them reads as "?".
QString pictureIn(Window1& w, int well) {
    const qint64 key = w.well("ImageWell1", well).Picture().cacheKey();
    const struct { const char* name; QPixmap (*get)(); } pictures[] = {
        {"star", &Pictures::star}, {"medal", &Pictures::Medal}, {"cup", &Pictures::Cup}, {"bomb", &Pictures::bomb},
        {"colour1", &Pictures::colour1}, {"colour2", &Pictures::colour2}, {"colour3", &Pictures::colour3},
        {"colour4", &Pictures::colour4}, {"colour5", &Pictures::colour5}, {"colour6", &Pictures::colour6}};
    for (const auto& p : pictures)
        if (p.get().cacheKey() == key) return QString::fromLatin1(p.name);
    return QStringLiteral("?");
}

// Lists wells 1 to 6 in order, so list index 0 is well 1.
QStringList wells(Window1& w) {
    QStringList list;
    for (int i = 1; i <= 6; ++i) list << pictureIn(w, i);
    return list;
}

// Marks the current sum straight through the buttons (faster than typing).
void mark(Window1& w, bool first, bool second) {
    // A true flag types the stored answer text at index Module1::N and a false flag types "99"; OK
    // then marks the pair.
    const int n = Module1::N;
    w.field("Answer1").SetText(first ? Module1::Ans1s[n] : QStringLiteral("99"));
    w.field("Answer2").SetText(second ? Module1::Ans2s[n] : QStringLiteral("99"));
    w.button("OKButton").Push();
}

// Continue advances the window by one sum, as continueClearsTheSumAndHelp checks.
void next(Window1& w) { w.button("ContinueButton").Push(); }

}  // namespace

class Window1Test : public QObject {
    Q_OBJECT

private slots:
    // Every test starts from reset program state with the scripted clock at 3600 seconds, the
    // value practiseNowSetsAComputerSum expects in Module1::s after starting.
    void init() {
        testing::freshStart();
        practice::setSeconds(3600);
    }

    void opensWithSeparatorMarksAndGreeting_data();
    void opensWithSeparatorMarksAndGreeting();
    void nameRule_data();
    void nameRule();
    void typeChosenAfterName();
    void hoverPreviewsTheType();
    void hintBoxAsksForATypeOfSums();
    void practiseNowSetsAComputerSum_data();
    void practiseNowSetsAComputerSum();
    void practiseNowPreparesKeyedInSum();
    void answerKeyFilter_data();
    void answerKeyFilter();
    void emptyAnswersAreAskedFor();
    void scoringOfOneSum_data();
    void scoringOfOneSum();
    void messages_data();
    void messages();
    void awardSteps_data();
    void awardSteps();
    void bombsTakeBackTheLatestAward();
    void aBombLowersTheAwardStep();
    void clock_data();
    void clock();
    void clockStartsAfreshForEachSum();
    void limitOf200Sums();
    void pointsShowNoRoundingNoise();
    void percentageIsExact_data();
    void percentageIsExact();
    void okWithoutAwaitedSumMarksNothing();
    void continueClearsTheSumAndHelp();
    void printButtonHints();
};

// Rows pair the decimal separator and installed fonts with the font and marks expected. With
// neither symbol font installed, the window falls back to a default font and plain marks; with
// both, it takes the one later in the list. Font names match regardless of letter case, and the
// installed spelling is kept.
void Window1Test::opensWithSeparatorMarksAndGreeting_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("fonts");
    QTest::addColumn<QString>("fon");
    QTest::addColumn<QString>("tick");
    QTest::addColumn<QString>("cross");
    const QString check(QChar(0x2713)), ballot(QChar(0x2717)), root(QChar(0x221A));
    QTest::newRow("no symbol font") << "." << QStringList{"Liberation Sans", "DejaVu Sans"} << "Geneva" << root << "X";
    QTest::newRow("no fonts at all") << "," << QStringList{} << "Geneva" << root << "X";
    QTest::newRow("Monotype Sorts") << "." << QStringList{"Arial", "Monotype Sorts"} << "Monotype Sorts" << check << ballot;
    QTest::newRow("both: the later one") << "." << QStringList{"Monotype Sorts", "Times", "Zapf Dingbats"}
                                         << "Zapf Dingbats" << check << ballot;
    QTest::newRow("letter case ignored") << "," << QStringList{"zapf dingbats"} << "zapf dingbats" << check << ballot;
}

void Window1Test::opensWithSeparatorMarksAndGreeting() {
    QFETCH(QString, separator);
    QFETCH(QStringList, fonts);
    QFETCH(QString, fon);
    QFETCH(QString, tick);
    QFETCH(QString, cross);
    // The separator given here replaces the one init used; the font list and date are scripted
    // before the window opens so opening reads them.
    testing::freshStart(separator);
    platform::setInstalledFonts([fonts] { return fonts; });
    platform::setToday([] { return QDate(2026, 12, 13); });
    Window1& w = practice::open();
    QCOMPARE(Module1::DecPt, separator);
    QCOMPARE(Module1::Fon, fon);
    QCOMPARE(Module1::Tik, tick);
    QCOMPARE(Module1::Cros, cross);
    QCOMPARE(w.button("HelpButton").Caption(), QStringLiteral("Teach Me"));
    QCOMPARE(w.label("RorWStaticText").Text(), QStringLiteral("To begin, enter your name or click a button for more info."));
    QCOMPARE(w.label("RorWStaticText").TextColor(), textcolours::practice::kOpening);
    QCOMPARE(w.field("DateField").Text(), platform::ShortDate(QDate(2026, 12, 13)));
    QCOMPARE(Module1::da, QDate(2026, 12, 13));
    QCOMPARE(&Window1::instance(), &w);  // a second reference opens nothing new
}

// Level 0 chooses no type. The rows show that Start needs a type and a name, and that "2 Players"
// also needs type 1 or 2. The first character must be an unaccented letter; a refused first key
// leaves the field empty, so later keys may still start the name.
void Window1Test::nameRule_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("twoPlayers");
    QTest::newRow("no type chosen") << 0 << "Ada" << "Ada" << false << false;
    QTest::newRow("average") << 1 << "Ada" << "Ada" << true << true;
    QTest::newRow("challenging") << 2 << "b" << "b" << true << true;
    QTest::newRow("sums by user") << 3 << "Ada" << "Ada" << true << false;
    QTest::newRow("digit first") << 1 << "1" << "" << false << false;
    QTest::newRow("blank first") << 1 << " " << "" << false << false;
    QTest::newRow("punctuation first") << 2 << "." << "" << false << false;
    // "Ö" is refused, so "z" becomes the first letter and "zge" is kept.
    QTest::newRow("accented first letter: refused, the rest stays") << 1 << "Özge" << "zge" << true << true;
    QTest::newRow("digits and blanks after a letter") << 1 << "A1 b" << "A1 b" << true << true;
}

void Window1Test::nameRule() {
    QFETCH(int, level);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(bool, start);
    QFETCH(bool, twoPlayers);
    Window1& w = practice::open();
    if (level) practice::chooseType(w, level);
    practice::type(w.field("NameField"), typed);
    QCOMPARE(w.field("NameField").Text(), name);
    QCOMPARE(w.button("StartButton").Enabled(), start);
    QCOMPARE(w.button("PushButton1").Enabled(), twoPlayers);
}

// Name first and type second enables the buttons as the other order does; changing type afterwards
// toggles only "2 Players", which type 3 disables.
void Window1Test::typeChosenAfterName() {
    Window1& w = practice::open();
    TextField& name = w.field("NameField");
    practice::type(name, QStringLiteral("Bo"));
    QVERIFY(!w.button("StartButton").Enabled());
    practice::chooseType(w, 1);
    QVERIFY(w.button("StartButton").Enabled() && w.button("PushButton1").Enabled());
    practice::chooseType(w, 3);
    QVERIFY(w.button("StartButton").Enabled() && !w.button("PushButton1").Enabled());
    practice::chooseType(w, 2);
    QVERIFY(w.button("PushButton1").Enabled());
    // An accented first letter is refused like a digit.
    name.SetText(QString::fromUtf8("\xC3\xA9mile"));
    QVERIFY(name.Text().isEmpty());
    // A blank in front of a name erases the whole name.
    practice::type(name, QStringLiteral("Bo"));
    name.SetSelStart(0);
    QTest::keyClick(&name, ' ');
    QVERIFY(name.Text().isEmpty());
    QVERIFY(!w.button("StartButton").Enabled() && !w.button("PushButton1").Enabled());
    // Deleting the first letter keeps a rest that begins with a letter.
    practice::type(name, QStringLiteral("Abe"));
    name.SetSelStart(1);
    QTest::keyClick(&name, Qt::Key_Backspace);
    QCOMPARE(name.Text(), QStringLiteral("be"));
    // "A9" with its first letter deleted would start with the digit 9, so the whole text is
    // erased, unlike "Abe", which keeps "be".
    name.SetText(QStringLiteral("A9"));
    name.SetSelStart(1);
    QTest::keyClick(&name, Qt::Key_Backspace);
    QVERIFY(name.Text().isEmpty());
}

// Labels are read in the order StaticText7, 8, 9, 6, 10. Hovering RadioButton1 whitens
// StaticText7. Hovering RadioButton3 turns StaticText9 yellow and greys StaticText6 and 10.
// Leaving restores all type labels to grey, with 6 and 10 yellow.
void Window1Test::hoverPreviewsTheType() {
    Window1& w = practice::open();
    auto colours = [&] {
        return QList<QColor>{w.label("StaticText7").TextColor(), w.label("StaticText8").TextColor(),
                             w.label("StaticText9").TextColor(), w.label("StaticText6").TextColor(),
                             w.label("StaticText10").TextColor()};
    };
    // No type chosen: passing over a button previews it, leaving restores.
    w.radio("RadioButton1").MouseEnter();
    QCOMPARE(colours(), (QList<QColor>{kWhite, kGrey, kGrey, kYellow, kYellow}));
    w.radio("RadioButton1").MouseExit();
    QCOMPARE(colours(), (QList<QColor>{kGrey, kGrey, kGrey, kYellow, kYellow}));
    w.radio("RadioButton3").MouseEnter();
    QCOMPARE(colours(), (QList<QColor>{kGrey, kGrey, kYellow, kGrey, kGrey}));
    w.radio("RadioButton3").MouseExit();
    QCOMPARE(colours(), (QList<QColor>{kGrey, kGrey, kGrey, kYellow, kYellow}));
    // Sums by User chosen; passing over Average leaves the chosen display.
    practice::chooseType(w, 3);
    QCOMPARE(colours(), (QList<QColor>{kGrey, kGrey, kYellow, kGrey, kGrey}));
    w.radio("RadioButton1").MouseEnter();
    w.radio("RadioButton1").MouseExit();
    QCOMPARE(colours(), (QList<QColor>{kGrey, kGrey, kYellow, kGrey, kGrey}));
    // Choosing type 2 and then leaving its button shows the chosen display: StaticText8 white and
    // every other label grey.
    practice::chooseType(w, 2);
    w.radio("RadioButton2").MouseExit();
    QCOMPARE(colours(), (QList<QColor>{kGrey, kWhite, kGrey, kGrey, kGrey}));
    // After the first sum the buttons are disabled and pointing changes nothing.
    practice::type(w.field("NameField"), QStringLiteral("Cy"));
    w.button("StartButton").Push();
    const auto before = colours();
    w.radio("RadioButton1").MouseEnter();
    w.radio("RadioButton1").MouseExit();
    QCOMPARE(colours(), before);
}

// The hint box is Rectangle1 and StaticText1 shown together. It appears when a name is present but
// no type is chosen and the pointer enters Start or "2 Players", and leaving hides both parts.
// Once any type is chosen, it stays hidden, even over a disabled "2 Players".
void Window1Test::hintBoxAsksForATypeOfSums() {
    Window1& w = practice::open();
    auto boxShown = [&] { return w.rectangle("Rectangle1").Visible() && w.label("StaticText1").Visible(); };
    w.button("StartButton").MouseEnter();
    QVERIFY(!boxShown());  // no name yet
    practice::type(w.field("NameField"), QStringLiteral("Di"));
    w.button("StartButton").MouseEnter();
    QVERIFY(boxShown());
    // The hint text, as wrapped into the box's three lines.
    QCOMPARE(w.label("StaticText1").shownLines(), (QStringList{"Click a", "Button", "Below"}));
    w.button("StartButton").MouseExit();
    QVERIFY(!boxShown() && !w.rectangle("Rectangle1").Visible());
    w.button("PushButton1").MouseEnter();
    QVERIFY(boxShown());
    w.button("PushButton1").MouseExit();
    practice::chooseType(w, 3);  // "2 Players" stays disabled, but a type is chosen
    w.button("PushButton1").MouseEnter();
    w.button("StartButton").MouseEnter();
    QVERIFY(!boxShown());
}

void Window1Test::practiseNowSetsAComputerSum_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("level");
    QTest::newRow("average .") << "." << 1;
    QTest::newRow("challenging .") << "." << 2;
    QTest::newRow("average ,") << "," << 1;
    QTest::newRow("challenging ,") << "," << 2;
}

// The rows run both computer types under both separators. The equations must contain no ASCII
// hyphen, and the expected answer texts must be what answers::expectedText makes of the numeric
// answers. After starting, the pupil's details and type buttons are locked and Answer1 has focus.
void Window1Test::practiseNowSetsAComputerSum() {
    QFETCH(QString, separator);
    QFETCH(int, level);
    testing::freshStart(separator);
    Window1& w = practice::open();
    practice::startPractice(w, level, QStringLiteral("Eve"));
    QCOMPARE(Module1::N, 1);
    QCOMPARE(Module1::MaxNo, 200);
    QCOMPARE(Module1::QN[1], 1);
    QCOMPARE(Module1::V1[1], QStringLiteral("x"));
    QCOMPARE(Module1::NQ, level == 1 ? 10 : 8);
    QCOMPARE(Module1::Name, QStringLiteral("Eve"));
    QVERIFY(!Module1::Eq1[1].contains(u'-') && !Module1::Eq2[1].contains(u'-'));
    QCOMPARE(w.label("EquationField1").Text(), Module1::Eq1[1]);
    QCOMPARE(w.label("EquationField2").Text(), Module1::Eq2[1]);
    QCOMPARE(Module1::Ans1s[1], answers::expectedText(Module1::Ans1[1]));
    QCOMPARE(Module1::Ans2s[1], answers::expectedText(Module1::Ans2[1]));
    QVERIFY(Module1::w >= 1 && Module1::w <= 7);
    QCOMPARE(w.label("EquationNumber").Text(), QStringLiteral("1"));
    QCOMPARE(w.button("HelpButton").Caption(), QStringLiteral("Help Me"));
    QCOMPARE(w.label("StaticText6").Text(), QStringLiteral("Type of Sums"));
    QCOMPARE(w.label("StaticText5").Text(), QStringLiteral("Name:"));
    QVERIFY(w.button("GuideButton").Enabled());
    QVERIFY(w.button("OKButton").Visible());
    QVERIFY(w.field("Answer1").Enabled() && w.field("Answer2").Enabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&w.field("Answer1")));
    QCOMPARE(w.label("RorWStaticText").Text(), QStringLiteral("Type in your answers."));
    QCOMPARE(w.label("RorWStaticText").TextColor(), textcolours::message::kPrompt);
    QCOMPARE(w.label("TimerText").Text(), QStringLiteral("0:00"));
    QCOMPARE(Module1::s, 3600);
    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"}) QVERIFY(!w.radio(name).Enabled());
    for (const char* name : {"NameField", "ClassField", "DateField"}) QVERIFY(!w.field(name).Enabled());
    QVERIFY(!w.button("StartButton").Visible() && !w.button("PushButton1").Visible());
    QVERIFY(!w.label("StaticText12").Visible());
    for (const char* name : {"StaticText2", "StaticText14", "StaticText15", "StaticText19", "StaticText20"})
        QVERIFY(w.label(name).Visible());
    // The labels of the types not chosen turn grey.
    QCOMPARE(w.label(level == 1 ? "StaticText8" : "StaticText7").TextColor(), kGrey);
    QCOMPARE(w.label("StaticText9").TextColor(), kGrey);
}

// Type 3 shows entry fields for the pupil's own equations rather than a set sum. "+" is prefilled
// in EditField3 and 6 and the variable names in 8 and 9, focus goes to EditField2, Help, Guide and
// the answer fields stay off, and Module1::w keeps its earlier value.
void Window1Test::practiseNowPreparesKeyedInSum() {
    Window1& w = practice::open();
    Module1::w = 5;  // kept from an earlier sum until the pair is accepted
    practice::startPractice(w, 3);
    QCOMPARE(Module1::N, 1);
    QCOMPARE(Module1::NQ, 10);
    QCOMPARE(w.field("EditField8").Text(), QStringLiteral("x"));
    QCOMPARE(w.field("EditField9").Text(), QStringLiteral("y"));
    for (const char* name : {"EditField2", "EditField3", "EditField4", "EditField5", "EditField6", "EditField7",
                             "EditField8", "EditField9"})
        QVERIFY2(w.field(name).Visible(), name);
    for (const char* name : {"EqText1", "EqText2", "EqText3", "EqText4"}) QVERIFY(w.label(name).Visible());
    QCOMPARE(w.field("EditField3").Text(), QStringLiteral("+"));
    QCOMPARE(w.field("EditField6").Text(), QStringLiteral("+"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&w.field("EditField2")));
    QCOMPARE(w.label("StaticText2").Text(), QStringLiteral("Please key in the equations:"));
    QCOMPARE(w.label("StaticText11").Text(),
             QStringLiteral("[If there is no x term, key in 0x; if there is no y term, key in 0y.]"));
    QVERIFY(w.button("EqButton").Visible());
    QVERIFY(!w.label("StaticText15").Visible() && !w.label("StaticText19").Visible());
    QCOMPARE(w.label("TimerText").Text(), QStringLiteral("0 : 00"));
    QCOMPARE(w.label("StaticText6").Text(), QStringLiteral("SELECT TYPE:"));
    QCOMPARE(w.label("StaticText6").TextColor(), kGrey);
    QVERIFY(!w.button("HelpButton").Enabled() && !w.button("GuideButton").Enabled());
    QVERIFY(!w.field("Answer1").Enabled() && !w.button("OKButton").Visible());
    QCOMPARE(Module1::w, 5);
    // A hundred seconds after the start, a tick still leaves "0 : 00": the clock stays at zero
    // while equations are keyed in, although a sum already counts as in progress.
    practice::setSeconds(3700);
    w.timer("Timer1").fire();
    QCOMPARE(w.label("TimerText").Text(), QStringLiteral("0 : 00"));
    QVERIFY(w.sumInProgress());
}

void Window1Test::answerKeyFilter_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Each row is added once per separator, with every '.' in typed and shown replaced by that
    // separator. Under ",", the first row types "1,5,2" and expects "1,52", because the second
    // separator is refused.
    const struct { const char* name; const char* typed; const char* shown; } rows[] = {
        {"one separator only", "1.5.2", "1.52"},
        {"signs anywhere and twice", "+-3+-", "+-3+-"},
        {"letters and blanks refused", "a1 b2", "12"},
        {"other punctuation refused", "1/2*", "12"},
        {"limit of eight", "123456789", "12345678"},
    };
    for (const char* sep : {".", ","})
        for (const auto& row : rows)
            QTest::addRow("%s %s", row.name, sep) << QString(sep) << QString(row.typed).replace(u'.', sep)
                                                  << QString(row.shown).replace(u'.', sep);
}

void Window1Test::answerKeyFilter() {
    QFETCH(QString, separator);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    testing::freshStart(separator);
    Window1& w = practice::open();
    practice::startPractice(w, 1);
    practice::type(w.field("Answer1"), typed);
    QCOMPARE(w.field("Answer1").Text(), shown);
    // With the separator in the text, selected or not, another is refused.
    TextField& second = w.field("Answer2");
    // Answer2 gets "2", the separator and "5". The separator is then selected and another typed,
    // which is refused even though it would only replace the selected one.
    practice::type(second, QStringLiteral("2") + separator + QStringLiteral("5"));
    second.SetSelStart(1);
    second.SetSelLength(1);
    // toLatin1 is enough here because both separators are ASCII characters.
    QTest::keyClick(&second, separator.at(0).toLatin1());
    QCOMPARE(second.Text(), QStringLiteral("2") + separator + QStringLiteral("5"));
    // Up and down are refused; left and right move the caret.
    second.SetSelStart(3);
    QTest::keyClick(&second, Qt::Key_Up);
    QCOMPARE(second.SelStart(), 3);
    QTest::keyClick(&second, Qt::Key_Left);
    QCOMPARE(second.SelStart(), 2);
}

// Return in Answer1 pushes OK. With both fields empty, nothing is marked or stored, no beep
// sounds, focus stays on Answer1 and a warning asks for both answers. With only Answer1 filled,
// Return moves focus to Answer2 and OK stays shown.
void Window1Test::emptyAnswersAreAskedFor() {
    Window1& w = practice::open();
    practice::startPractice(w, 1);
    const int beeps = platform::beepCount();
    QTest::keyClick(&w.field("Answer1"), Qt::Key_Return);  // Return pushes OK even with both empty
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&w.field("Answer1")));
    QCOMPARE(w.label("RorWStaticText").Text(), QStringLiteral("Please key in both answers."));
    QCOMPARE(w.label("RorWStaticText").TextColor(), textcolours::message::kWarning);
    QVERIFY(w.button("OKButton").Visible());
    QVERIFY(Module1::Y1a[1].isEmpty());
    QCOMPARE(Module1::SumsCorrect, 0.0);
    QCOMPARE(platform::beepCount(), beeps);
    practice::type(w.field("Answer1"), QStringLiteral("3"));
    QTest::keyClick(&w.field("Answer1"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&w.field("Answer2")));
    QVERIFY(w.button("OKButton").Visible());
}

void Window1Test::scoringOfOneSum_data() {
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::addColumn<int>("guide");
    QTest::addColumn<int>("help");
    QTest::addColumn<QString>("points");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<double>("sumsCorrect");
    QTest::addColumn<int>("helpmarks");
    QTest::addColumn<double>("hold");
    QTest::addColumn<int>("wrong");
    QTest::newRow("right") << true << true << 0 << 0 << "10" << 100.0 << "" << 1.0 << 0 << 0.0 << 0;
    QTest::newRow("partly") << true << false << 0 << 0 << "5" << 50.0 << "" << 0.5 << 0 << 0.0 << 0;
    QTest::newRow("second only") << false << true << 0 << 0 << "5" << 50.0 << "" << 0.5 << 0 << 0.0 << 0;
    QTest::newRow("wrong") << false << false << 0 << 0 << "0" << 0.0 << "" << 0.0 << 0 << 0.0 << 1;
    QTest::newRow("right with guide") << true << true << 1 << 0 << "5" << 50.0 << " G" << 1.0 << 0 << 0.5 << 0;
    QTest::newRow("partly with guide") << true << false << 1 << 0 << "3" << 30.0 << " G" << 0.5 << 0 << 0.0 << 0;
    QTest::newRow("wrong with help") << false << false << 0 << 1 << "0" << 0.0 << " H" << 0.0 << 0 << 0.0 << 1;
    QTest::newRow("partly with help") << false << true << 0 << 1 << "4" << 40.0 << " H" << 0.5 << 1 << 0.0 << 0;
    QTest::newRow("right with both") << true << true << 1 << 1 << "4" << 40.0 << " HG" << 1.0 << 1 << 0.5 << 0;
    QTest::newRow("flags count only at 1") << true << true << 2 << 2 << "10" << 100.0 << "" << 1.0 << 0 << 0.0 << 0;
}

void Window1Test::scoringOfOneSum() {
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(int, guide);
    QFETCH(int, help);
    QFETCH(QString, points);
    QFETCH(double, percent);
    QFETCH(QString, indicator);
    QFETCH(double, sumsCorrect);
    QFETCH(int, helpmarks);
    QFETCH(double, hold);
    QFETCH(int, wrong);
    Window1& w = practice::open();
    practice::startPractice(w, 1);
    // The flags are set between starting the sum and marking it, where a pupil's use of Guide or
    // Help would set them.
    Module1::GuideUse = guide;
    Module1::HelpUse = help;
    mark(w, first, second);
    QCOMPARE(w.label("ScoreText").Text(), points);
    QCOMPARE(Module1::score1, percent);
    // Points are blue from 50 percent up, so a half-right sum at exactly 50 is blue; anything
    // below is red.
    QCOMPARE(w.label("ScoreText").TextColor(), percent >= 50 ? QColor(0, 0, 255) : QColor(255, 0, 0));
    QCOMPARE(Module1::Indicator[1], indicator);
    QCOMPARE(Module1::SumsCorrect, sumsCorrect);
    QCOMPARE(Module1::Helpmarks, helpmarks);
    QCOMPARE(Module1::Hold, hold);
    // Score2 counts only a fully right sum whose guide flag is not 1, and Wrong counts only sums
    // with both answers wrong.
    QCOMPARE(Module1::Score2, first && second && guide != 1 ? 1 : 0);
    QCOMPARE(Module1::Wrong, wrong);
    QCOMPARE(Module1::GuideMarks, guide == 1 ? 1 : 0);
    QCOMPARE(Module1::GuideUse, 0);
    QCOMPARE(Module1::r1[1], first ? Module1::Tik : Module1::Cros);
    QCOMPARE(Module1::r2[1], second ? Module1::Tik : Module1::Cros);
    QCOMPARE(Module1::L, QStringLiteral("Average"));
    QCOMPARE(Module1::DateS, w.field("DateField").Text());
    // The window of a marked sum.
    QVERIFY(!w.button("OKButton").Visible());
    QVERIFY(!w.field("Answer1").Enabled() && !w.field("Answer2").Enabled());
    QVERIFY(w.button("PrintButton").Visible() && w.button("ContinueButton").Visible());
    QVERIFY(w.button("QuitButton").Visible() && !w.button("GuideButton").Enabled());
    QCOMPARE(w.label("RorWStaticText").TextColor(), textcolours::message::kVerdict);
    // The partly-right wording is checked only when exactly one answer is right; its tail gives
    // both expected answers.
    if (first != second)
        QCOMPARE(w.label("RorWStaticText").Text(),
                 QStringLiteral("Your answers are only partly correct. Ans: x = ") + Module1::Ans1s[1] +
                     QStringLiteral("; y = ") + Module1::Ans2s[1]);
}

// Each scripted value sits inside the r-th sixth of [0, 1): (r - 1) / 6 + 0.01 gives 0.01, 0.177,
// 0.343, 0.51, 0.677 and 0.843, so row r expects the r-th message. The doubled spaces in two
// openings are part of the expected text.
void Window1Test::messages_data() {
    QTest::addColumn<bool>("right");
    QTest::addColumn<double>("random");
    QTest::addColumn<QString>("message");
    const char* congratulations[] = {"Congratulations! They're both correct!", "Good! You've got them right!",
                                     "Yes! Those are the correct answers.", "You're right! Excellent!",
                                     "You're absolutely right!", "Great! Your answers are correct!"};
    const char* openings[] = {"Uh-oh. You're wrong. Answers: ", "Sorry, wrong answers. Answers: ",
                              "Wrong. The correct answers are: ", "Oh no! The answers are: ",
                              "You're wrong.  Answers: ", "Check carefully!  Correct answers: "};
    for (int r = 1; r <= 6; ++r) {
        const double random = (r - 1) / 6.0 + 0.01;
        QTest::addRow("congratulation %d", r) << true << random << QString(congratulations[r - 1]);
        QTest::addRow("opening %d", r) << false << random << QString(openings[r - 1]);
    }
}

void Window1Test::messages() {
    QFETCH(bool, right);
    QFETCH(double, random);
    QFETCH(QString, message);
    Window1& w = practice::open();
    practice::startPractice(w, 1);
    // The value is scripted only after the sum is set up, so it feeds the message chosen at
    // marking.
    platform::scriptRandom({random});
    mark(w, right, right);
    // A wrong verdict is the opening followed by both expected answers.
    if (!right) message += QStringLiteral("x = ") + Module1::Ans1s[1] + QStringLiteral("; y = ") + Module1::Ans2s[1];
    QCOMPARE(w.label("RorWStaticText").Text(), message);
}

// Gaps between awards: type 1 needs 10, 10, 18, 18, 18 and 25 more right sums, and type 2 needs 8,
// 8, 16, 16, 16 and 23. The last gap is also the repeat step checked after the sixth award.
void Window1Test::awardSteps_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("awardsAfter");  // right sums after which the 1st..6th award comes
    QTest::newRow("average") << 1 << QList<int>{10, 20, 38, 56, 74, 99};
    QTest::newRow("challenging") << 2 << QList<int>{8, 16, 32, 48, 64, 87};
}

void Window1Test::awardSteps() {
    QFETCH(int, level);
    QFETCH(QList<int>, awardsAfter);
    Window1& w = practice::open();
    practice::startPractice(w, level);
    const QStringList expected{"star", "star", "medal", "medal", "medal", "cup"};
    int awards = 0;
    for (int sum = 1; sum <= awardsAfter.last(); ++sum) {
        // The window opens with sum 1 already set, so Continue is pushed only before later sums.
        if (sum > 1) next(w);
        // Partly right sums in between neither count nor reset the count.
        if (sum % 7 == 0) {
            mark(w, true, false);
            next(w);
        }
        mark(w, true, true);
        // awards < 6 keeps the index inside the six entries of awardsAfter.
        if (awards < 6 && sum == awardsAfter[awards]) ++awards;
        QCOMPARE(Module1::NAwards, awards);
    }
    // Wells 1 to 6 end up with two stars, three medals and a cup, one per award in order.
    QCOMPARE(wells(w), expected);
    // Every further step of the sixth award puts the cup in well 6 again.
    const int step = level == 1 ? 25 : 23;
    for (int sum = 0; sum < step; ++sum) {
        next(w);
        mark(w, true, true);
    }
    // After one more full step, the count stays at six, Score2 is back to 0, and well 6 shows the
    // cup again.
    QCOMPARE(Module1::NAwards, 6);
    QCOMPARE(Module1::Score2, 0);
    QCOMPARE(pictureIn(w, 6), QStringLiteral("cup"));
}

// Well 3 is never filled here and shows its own colour picture. The twenty right sums that follow
// reach the first two award steps of 10 and 20.
void Window1Test::bombsTakeBackTheLatestAward() {
    Window1& w = practice::open();
    practice::startPractice(w, 1);
    // Ten wrong sums bring a bomb into well 1, ten more one into well 2.
    for (int i = 0; i < 20; ++i) {
        if (i) next(w);
        mark(w, false, false);
    }
    QCOMPARE(wells(w).mid(0, 3), (QStringList{"bomb", "bomb", "colour3"}));
    QCOMPARE(Module1::NBombs, 2);
    // Awards put a star over the bombs and take a bomb away each.
    for (int i = 0; i < 20; ++i) {
        next(w);
        mark(w, true, true);
    }
    QCOMPARE(Module1::NAwards, 2);
    QCOMPARE(Module1::NBombs, 0);
    QCOMPARE(wells(w).mid(0, 2), (QStringList{"star", "star"}));
    // Two stars held and a bomb falls: it covers the latest star.
    for (int i = 0; i < 10; ++i) {
        next(w);
        mark(w, false, false);
    }
    QCOMPARE(wells(w).mid(0, 2), (QStringList{"star", "bomb"}));
    QCOMPARE(Module1::NAwards, 1);
    QCOMPARE(Module1::NBombs, 1);
    // The next award puts a star into well 2 again and takes the bomb away.
    for (int i = 0; i < 10; ++i) {
        next(w);
        mark(w, true, true);
    }
    QCOMPARE(wells(w).mid(0, 2), (QStringList{"star", "star"}));
    QCOMPARE(Module1::NBombs, 0);
}

// Wrong is preset to 9, so the single wrong sum is the tenth and brings the bomb. With one award
// left, the step is 10, so the right sums counted 16 to 19 give nothing and the one reaching 20
// gives the second award.
void Window1Test::aBombLowersTheAwardStep() {
    Window1& w = practice::open();
    practice::startPractice(w, 1);
    // Two awards held, fifteen right sums counted: the step is 18. A bomb
    // takes an award back, the step falls to 10 and 15 is not a multiple.
    Module1::NAwards = 2;
    Module1::Score2 = 15;
    Module1::Wrong = 9;
    mark(w, false, false);
    QCOMPARE(Module1::NAwards, 1);
    next(w);
    mark(w, true, true);  // 16
    QCOMPARE(Module1::NAwards, 1);
    for (int i = 0; i < 4; ++i) {
        next(w);
        mark(w, true, true);
    }
    QCOMPARE(Module1::NAwards, 2);  // at 20
    // At ten counted, a guided right sum that leaves the count unchanged
    // still gives the award at once.
    Module1::NAwards = 0;
    Module1::Score2 = 10;
    Module1::Hold = 0;
    next(w);
    Module1::GuideUse = 1;
    mark(w, true, true);
    QCOMPARE(Module1::NAwards, 1);
    QCOMPARE(Module1::Hold, 0.5);
}

// Elapsed time shows as minutes and two-digit seconds with the fraction dropped. Minutes keep
// counting past 59, so an hour reads "60:00".
void Window1Test::clock_data() {
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("shown");
    QTest::newRow("five seconds") << 5.0 << "0:05";
    QTest::newRow("fraction dropped") << 5.9 << "0:05";
    QTest::newRow("59") << 59.0 << "0:59";
    QTest::newRow("a minute") << 60.0 << "1:00";
    QTest::newRow("75") << 75.0 << "1:15";
    QTest::newRow("twelve minutes") << 720.0 << "12:00";
    QTest::newRow("an hour") << 3600.0 << "60:00";
}

void Window1Test::clock() {
    QFETCH(double, seconds);
    QFETCH(QString, shown);
    Window1& w = practice::open();
    practice::setSeconds(1000.4);  // the sum is shown in second 1000
    practice::startPractice(w, 2);
    // The start counts from whole second 1000: in the five-seconds row, counting from 1000.4 would
    // give 4.6 and show "0:04", while counting from 1000 gives 5 and shows "0:05".
    practice::setSeconds(1000 + seconds);
    w.timer("Timer1").fire();
    QCOMPARE(w.label("TimerText").Text(), shown);
    mark(w, true, true);
    practice::setSeconds(1000 + seconds + 30);
    w.timer("Timer1").fire();  // a marked sum's clock stands still
    QCOMPARE(w.label("TimerText").Text(), shown);
}

// Marking at 1075 adds 75 seconds to TotalSec. Continue starts the next sum at 1075 with the clock
// unchanged, so marking it at once adds 0; a clock carried over from the first sum would have
// added 75 more.
void Window1Test::clockStartsAfreshForEachSum() {
    Window1& w = practice::open();
    practice::setSeconds(1000);
    practice::startPractice(w, 1);
    practice::setSeconds(1075);
    w.timer("Timer1").fire();
    mark(w, true, true);
    QCOMPARE(Module1::TotalSec, 75.0);
    next(w);
    mark(w, true, true);  // marked before the clock's first tick
    QCOMPARE(Module1::TotalSec, 75.0);
}

// 199 rounds of marking and Continue reach sum 200, which is then marked. A real mouse click on
// Continue then stays at 200, beeps once, asks for a report and leaves only Print and Quit.
void Window1Test::limitOf200Sums() {
    Window1& w = practice::open();
    practice::startPractice(w, 1);
    for (int sum = 1; sum < 200; ++sum) {
        mark(w, true, true);
        next(w);
    }
    QCOMPARE(Module1::N, 200);
    mark(w, true, true);
    const int beeps = platform::beepCount();
    QTest::mouseClick(&w.button("ContinueButton"), Qt::LeftButton);
    QCOMPARE(Module1::N, 200);
    QCOMPARE(platform::beepCount(), beeps + 1);
    QCOMPARE(w.label("RorWStaticText").Text(), QStringLiteral("Maximum number of sums reached. Please print report."));
    QVERIFY(!w.button("ContinueButton").Visible());
    QVERIFY(w.button("PrintButton").Visible() && w.button("QuitButton").Visible());
    // "Practise Now" refuses a 201st sum too.
    w.button("StartButton").SetEnabled(true);
    w.button("StartButton").Push();
    QCOMPARE(Module1::N, 200);
    QCOMPARE(Module1::indexFaults(), 0);
}

// One right sum leaves Score at 2.0 with points reading 10 (see okWithoutAwaitedSumMarksNothing),
// so points are five times Score. The preset times 5 is just under 520; a wrong sum adds nothing,
// and the points must read "520", not a long decimal or 519.
void Window1Test::pointsShowNoRoundingNoise() {
    Window1& w = practice::open();
    practice::startPractice(w, 1);
    Module1::Score = 103.9999999999998;  // what many credits of 0.6 leave behind
    mark(w, false, false);
    QCOMPARE(w.label("ScoreText").Text(), QStringLiteral("520"));
}

// Each row: the sums of a run in order, "R" right, "P" partly right, "W"
// wrong, each after "h" where Help was used and "g" where a guide was. The
// percentage is worked out exactly, a half rounded up: in doubles both ties
// below came out a tenth short.
void Window1Test::percentageIsExact_data() {
    // Every sum is out of 10 points: 201 of 400 is 50.25 percent, shown as 50.3; ten guided
    // half-right sums at 3 points give 30 of 160, 18.75 percent, shown as 18.8; and 15 of 30 is
    // exactly 50.
    QTest::addColumn<QStringList>("sums");
    QTest::addColumn<QString>("points");
    QTest::addColumn<double>("percent");
    const auto times = [](int n, const QString& sum) { return QStringList(n, sum); };
    QTest::newRow("201 points over 40 sums: 50.25 is 50.3")
        << times(19, "R") + QStringList{"hR", "hgP"} + times(19, "W") << "201" << 50.3;
    QTest::newRow("ten guided half-right sums and six wrong: 18.75 is 18.8")
        << times(10, "gP") + times(6, "W") << "30" << 18.8;
    QTest::newRow("no tie") << QStringList{"R", "P", "W"} << "15" << 50.0;
}

void Window1Test::percentageIsExact() {
    QFETCH(QStringList, sums);
    QFETCH(QString, points);
    QFETCH(double, percent);
    Window1& w = practice::open();
    practice::startPractice(w, 1);
    // Each code's letters set the Help and Guide flags before marking. W marks both answers wrong,
    // P marks only the second wrong, and R marks neither wrong.
    for (qsizetype i = 0; i < sums.size(); ++i) {
        if (i > 0) next(w);
        const QString& sum = sums[i];
        Module1::HelpUse = sum.contains(u'h') ? 1 : 0;
        Module1::GuideUse = sum.contains(u'g') ? 1 : 0;
        mark(w, !sum.endsWith(u'W'), sum.endsWith(u'R'));
    }
    QCOMPARE(w.label("ScoreText").Text(), points);
    QCOMPARE(Module1::score1, percent);
}

// Score 2.0 is the one right sum; the second push on the hidden OK leaves both it and SumsCorrect
// unchanged.
void Window1Test::okWithoutAwaitedSumMarksNothing() {
    Window1& w = practice::open();
    practice::startPractice(w, 1);
    mark(w, true, true);
    const double before = Module1::SumsCorrect;
    w.button("OKButton").Push();  // hidden now: a stale push
    QCOMPARE(Module1::SumsCorrect, before);
    QCOMPARE(Module1::Score, 2.0);
}

// Answers are typed but not marked, yet Continue still moves to sum 2, clearing the answer fields
// and HelpUse and hiding the buttons of a marked sum.
void Window1Test::continueClearsTheSumAndHelp() {
    Window1& w = practice::open();
    practice::startPractice(w, 1);
    answer(w, QStringLiteral("1"), QStringLiteral("2"));
    Module1::HelpUse = 1;
    next(w);
    QCOMPARE(Module1::N, 2);
    QCOMPARE(Module1::HelpUse, 0);
    QVERIFY(w.field("Answer1").Text().isEmpty() && w.field("Answer2").Text().isEmpty());
    QVERIFY(!w.button("PrintButton").Visible() && !w.button("ContinueButton").Visible());
    QVERIFY(!w.button("QuitButton").Visible() && !w.button("StartButton").Visible());
    QCOMPARE(w.label("EquationField1").Text(), Module1::Eq1[2]);
    QCOMPARE(w.label("EquationNumber").Text(), QStringLiteral("2"));
    // After a report no further sum is offered.
    mark(w, true, true);
    // With flag2 at 1, as after a printed report, the next marked sum no longer offers Continue.
    Module1::flag2 = 1;
    next(w);
    mark(w, true, true);
    QVERIFY(!w.button("ContinueButton").Visible());
}

// The hint appears only while PrintButton is disabled. Leaving the button restores the score line
// rather than the earlier verdict, here 50 for one half-right sum.
void Window1Test::printButtonHints() {
    Window1& w = practice::open();
    practice::startPractice(w, 1);
    mark(w, true, false);
    const QString message = w.label("RorWStaticText").Text();
    w.button("PrintButton").MouseEnter();
    QCOMPARE(w.label("RorWStaticText").Text(), message);  // enabled: no hint
    w.button("PrintButton").SetEnabled(false);
    w.button("PrintButton").MouseEnter();
    QCOMPARE(w.label("RorWStaticText").Text(), QStringLiteral("Please print from the File Menu."));
    w.button("PrintButton").MouseExit();
    QCOMPARE(w.label("RorWStaticText").Text(), QStringLiteral("Your Score: 50/100 Marks."));
    QCOMPARE(w.label("RorWStaticText").TextColor(), textcolours::message::kVerdict);
}

QTEST_MAIN(Window1Test)
#include "tst_window1.moc"
