// The program under a pupil's real language settings. CTest runs this once
// per locale compiled into the build (LOCPATH, LC_ALL and LANG name it), with
// no separator set by the test: the application object has put the C
// library's numbers into that locale, and the separator is the system's own.
// Every sum answered rightly is marked right, in the practice window, through
// both guides and in the two-player window; the message line, the clock and
// the printed report write the separator that the fields accept, and the
// other one is refused.
#include "guide/Guide1.h"
#include "guide/Guide2.h"
#include "base/numbers.h"
#include "platform/printrecorder.h"
#include "base/seams.h"
#include "practice/Window1.h"
#include "state/Module1.h"
#include "support/locales.h"
#include "support/printedpages.h"
#include "support/testing.h"
#include "support/twoplayer.h"
#include "guide/guidepupil.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <gmpxx.h>

namespace {

QString separator() { return QString::fromUtf16(locales::current()->separator); }
QString otherSeparator() { return separator() == u"," ? QStringLiteral(".") : QStringLiteral(","); }

// A number or text written with "." as the pupil writes it here.
QString local(const QString& text) { return QString(text).replace(u'.', separator()); }
QStringList local(const QStringList& texts) {
    QStringList all;
    for (const QString& t : texts) all << local(t);
    return all;
}

// --- the pair on screen, solved by the test itself ---------------------------

// A coefficient or constant as shown ("12,6", "-3"; "", "+" and "-" for an
// unwritten 1), read digit by digit with the separator of this run.
mpq_class numberShown(QString text) {
    if (text.isEmpty() || text == u"+") return 1;
    if (text == u"-") return -1;
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+')) text.remove(0, 1);
    const QString whole = text.section(separator(), 0, 0);
    const QString fraction = text.section(separator(), 1);
    mpz_class den;
    mpz_ui_pow_ui(den.get_mpz_t(), 10, static_cast<unsigned long>(fraction.size()));
    mpq_class value(mpz_class((whole + fraction).toStdString(), 10), den);
    value.canonicalize();
    return negative ? mpq_class(-value) : value;
}

struct Solution {
    QString letter1, letter2;
    mpq_class x, y;
};

// Solves "2,5x – 3y = 1" and its partner as shown on screen.
Solution solveShown(const QString& equation1, const QString& equation2) {
    static const QRegularExpression form(QStringLiteral("^([+-]?[0-9.,]*)([A-Za-z])([+-][0-9.,]*)([A-Za-z])=([+-]?[0-9.,]+)$"));
    mpq_class a[2], b[2], c[2];
    QString letters[2];
    const QString shown[] = {equation1, equation2};
    for (int i = 0; i < 2; ++i) {
        const QString text = QString(shown[i]).remove(u' ').replace(QChar(0x2013), u'-');
        const auto match = form.match(text);
        if (!match.hasMatch()) qFatal("cannot read the equation \"%s\"", qPrintable(shown[i]));
        a[i] = numberShown(match.captured(1));
        b[i] = numberShown(match.captured(3));
        c[i] = numberShown(match.captured(5));
        letters[0] = match.captured(2);
        letters[1] = match.captured(4);
    }
    const mpq_class det = a[0] * b[1] - a[1] * b[0];
    return {letters[0], letters[1], (c[0] * b[1] - c[1] * b[0]) / det, (a[0] * c[1] - a[1] * c[0]) / det};
}

// |value| in hundredths, half away from zero.
mpz_class hundredths(const mpq_class& value) {
    const mpq_class scaled = abs(value) * 100 + mpq_class(1, 2);
    mpz_class result;
    mpz_fdiv_q(result.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    return result;
}

// The value to two decimals, half away from zero: with both decimals
// ("12,60") or without trailing zeros ("12,6"; "3" for 3,00).
QString twoDecimals(const mpq_class& value, bool trailingZeros) {
    const mpz_class h = hundredths(value);
    const QString sign = value < 0 && h != 0 ? QStringLiteral("-") : QString();
    QString decimals = QStringLiteral("%1").arg(QString::fromStdString(mpz_class(h % 100).get_str()), 2, u'0');
    if (!trailingZeros)
        while (decimals.endsWith(u'0')) decimals.chop(1);
    QString text = sign + QString::fromStdString(mpz_class(h / 100).get_str());
    if (!decimals.isEmpty()) text += separator() + decimals;
    return text;
}

// The answer as a pupil types it.
QString typedAnswer(const mpq_class& value) { return twoDecimals(value, false); }

// The expected answer as the program shows it: whole, or with two decimals.
QString expectedAnswer(const mpq_class& value) {
    return value.get_den() == 1 ? QString::fromStdString(value.get_num().get_str()) : twoDecimals(value, true);
}

QString answerList(const Solution& s) {
    return s.letter1 + QStringLiteral(" = ") + expectedAnswer(s.x) + QStringLiteral("; ") + s.letter2 +
           QStringLiteral(" = ") + expectedAnswer(s.y);
}

// The pair of the practice window's first sum: 1,5x + 2y = 4,25 and
// 2,5x – 3y = 1 (x = 1,5526..., y = 0,9605...).
const QStringList kDecimalPair{"1.5", "2", "4.25", "2.5", "-3", "1"};

const QString kCongratulation = QStringLiteral("Congratulations! They're both correct!");

}  // namespace

class LocalesTest : public QObject, public printedpages::ScriptedPrinter {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { platform::setPrinterDialog(nullptr); }
    // The practice window, hidden by "2 Players", is not left to the end of the process.
    void cleanupTestCase() { platform::Windows::discardAll(); }

    void numberTexts_data();
    void numberTexts();
    void keyedInPairMarked_data();
    void keyedInPairMarked();
    void computerSetSumsAnsweredRightly_data();
    void computerSetSumsAnsweredRightly();
    void otherSeparatorIsRefused();
    void clock_data();
    void clock();
    void printedReport();
    void eliminationGuideHandsBack();
    void substitutionGuideHandsBack();
    void twoPlayersMarkDecimalAnswers();
};

// The test would prove nothing in a locale that was not really loaded.
void LocalesTest::initTestCase() { locales::verifyLoaded(); }

void LocalesTest::init() {
    testing::freshStart(QString());  // the system's own separator
    practice::setSeconds(3600);
    installPrinter([] { return QStringList(); });
}

// The conversions under the locale: written with the separator, never with
// a group separator, and read back.
void LocalesTest::numberTexts_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::newRow("a negative answer") << -1.8 << "" << local("-1.8");
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << "" << local("0.3");
    QTest::newRow("no group separator") << 1234567.25 << "" << local("1234567.25");
    QTest::newRow("whole") << 279.0 << "" << "279";
    QTest::newRow("two decimals, just below a tie") << 2.675 << "-#.00" << local("2.67");
    QTest::newRow("two decimals, a tie") << 0.125 << "-#.00" << local("0.13");
    QTest::newRow("four decimals") << 7.0 / 3 << "-#.####" << local("2.3333");
    QTest::newRow("seconds of the clock") << 7.0 << "00" << "07";
}

void LocalesTest::numberTexts() {
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(pattern.isEmpty() ? platform::Str(value) : platform::Format(value, pattern), text);
    if (pattern.isEmpty()) QCOMPARE(platform::Val(text), value);
    QVERIFY(platform::IsWellFormedNumber(text));
}

void LocalesTest::keyedInPairMarked_data() {
    QTest::addColumn<QString>("typed1");
    QTest::addColumn<QString>("typed2");
    QTest::addColumn<QString>("message");
    const QString answers = local("x = 1.55; y = 0.96");
    QTest::newRow("right") << local("1.55") << local("0.96") << kCongratulation;
    QTest::newRow("right, a leading separator") << local("1.55") << local(".96") << kCongratulation;
    QTest::newRow("partly right") << local("1.55") << local("0.97")
                                  << QStringLiteral("Your answers are only partly correct. Ans: ") + answers;
    QTest::newRow("wrong") << local("1.56") << local("0.95") << QStringLiteral("Uh-oh. You're wrong. Answers: ") + answers;
    QTest::newRow("more decimals than two") << local("1.553") << local("0.961")
                                            << QStringLiteral("Uh-oh. You're wrong. Answers: ") + answers;
}

void LocalesTest::keyedInPairMarked() {
    QFETCH(QString, typed1);
    QFETCH(QString, typed2);
    QFETCH(QString, message);
    Window1& w = guidepupil::sumOf(local(kDecimalPair));
    QCOMPARE(w.label("EquationField1").Text(), local("1.5x + 2y = 4.25"));
    QCOMPARE(w.label("EquationField2").Text(), local("2.5x \u2013 3y = 1"));
    platform::scriptRandom({0.01});
    practice::answer(w, typed1, typed2);
    QCOMPARE(w.label("RorWStaticText").Text(), message);
}

// Computer-set sums answered with the pair on screen solved here. Average
// sums have whole answers; Challenging ones often do not.
void LocalesTest::computerSetSumsAnsweredRightly_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("decimals");
    QTest::newRow("Average") << 1 << false;
    QTest::newRow("Challenging") << 2 << true;
}

void LocalesTest::computerSetSumsAnsweredRightly() {
    QFETCH(int, level);
    QFETCH(bool, decimals);
    QRandomGenerator random(2024u + quint32(level));
    platform::setRandomSource([&random] { return random.generateDouble(); });
    Window1& w = practice::open();
    practice::startPractice(w, level);
    int decimalAnswers = 0;
    for (int sum = 1; sum <= 40; ++sum) {
        if (sum > 1) w.button("ContinueButton").Push();
        const QString eq1 = w.label("EquationField1").Text();
        const QString eq2 = w.label("EquationField2").Text();
        const Solution s = solveShown(eq1, eq2);
        if (s.x.get_den() != 1 || s.y.get_den() != 1) ++decimalAnswers;
        practice::answer(w, typedAnswer(s.x), typedAnswer(s.y));
        const QString what = QStringLiteral("sum %1: %2, %3 answered %4, %5: %6")
                                 .arg(sum)
                                 .arg(eq1, eq2, typedAnswer(s.x), typedAnswer(s.y), w.label("RorWStaticText").Text());
        QVERIFY2(Module1::RorW == u"correct", qPrintable(what));
    }
    QCOMPARE(decimalAnswers > 0, decimals);
}

// Each field takes the separator the windows write and refuses the other.
void LocalesTest::otherSeparatorIsRefused() {
    const QString typed = QStringLiteral("1") + otherSeparator() + QStringLiteral("5") + separator() + QStringLiteral("2");
    const QString kept = QStringLiteral("15") + separator() + QStringLiteral("2");

    Window1& w = practice::open();
    practice::startPractice(w, 3);
    practice::typeOver(w.field("EditField4"), typed);
    QCOMPARE(w.field("EditField4").Text(), kept);
    practice::keyInPair(w, {"3", "2", "12", "1", "-1", "-1"});
    w.button("EqButton").Push();
    practice::type(w.field("Answer1"), typed);
    QCOMPARE(w.field("Answer1").Text(), kept);

    Guide1& g = guidepupil::guideMe(w);
    guidepupil::typeOver(g.field("EditField1"), typed);
    QCOMPARE(g.field("EditField1").Text(), kept);

    testing::freshStart(QString());
    Window2& two = twoplayer::startGame(2);
    practice::type(two.field("Answer1"), typed);
    QCOMPARE(two.field("Answer1").Text(), kept);
}

void LocalesTest::clock_data() {
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("shown");
    QTest::newRow("seven seconds") << 7.0 << "0:07";
    QTest::newRow("ten seconds") << 10.0 << "0:10";
    QTest::newRow("a minute and six seconds") << 66.0 << "1:06";
}

void LocalesTest::clock() {
    QFETCH(double, seconds);
    QFETCH(QString, shown);
    Window1& w = practice::open();
    practice::setSeconds(1000);
    practice::startPractice(w, 2);
    practice::setSeconds(1000 + seconds);
    w.timer("Timer1").fire();
    QCOMPARE(w.label("TimerText").Text(), shown);
}

// Two keyed-in sums, one right in 7 seconds and one partly right in 8, printed.
void LocalesTest::printedReport() {
    Window1& w = guidepupil::sumOf(local(kDecimalPair));
    practice::setSeconds(3607);
    w.timer("Timer1").fire();
    practice::answer(w, local("1.55"), local("0.96"));
    w.button("ContinueButton").Push();
    practice::keyInPair(w, {"25", "3", "279", "5", "3", "27"});
    w.button("EqButton").Push();
    practice::setSeconds(3615);
    w.timer("Timer1").fire();
    practice::answer(w, local("12.6"), QStringLiteral("-11"));
    QCOMPARE(w.label("RorWStaticText").Text(),
             QStringLiteral("Your answers are only partly correct. Ans: ") + local("x = 12.60; y = -12"));

    w.button("PrintButton").Push();
    QStringList texts;
    for (const platform::DrawnText& t : drawn())
        if (t.text.contains(QStringLiteral(" = ")) || t.text.startsWith(QStringLiteral("RESULT")) ||
            t.text.startsWith(QStringLiteral("Total time")))
            texts << t.text;
    const QStringList expected = local(QStringList{"1.5x + 2y = 4.25", "2.5x \u2013 3y = 1", "Answer:   x = 1.55;",
                                                   "y = 0.96", "Your ans: x = 1.55;", "y = 0.96", "25x + 3y = 279",
                                                   "5x + 3y = 27", "Answer:   x = 12.60;", "y = -12",
                                                   "Your ans: x = 12.6;", "y = -11"})
                                 << QStringLiteral("RESULT: Sums done: 2; Sums correct: ") + local("1.5") +
                                        QStringLiteral("; Score: 75/100 Marks.")
                                 << QStringLiteral("Total time: 0:0:15. Average time per sum: ") + local("7.5") +
                                        QStringLiteral(" s.");
    for (qsizetype i = 0; i < std::max(texts.size(), expected.size()); ++i) QCOMPARE(texts.value(i), expected.value(i));
}

// 51x + y = 77, 50x – y = 75: x = 1,50495..., given to four decimals, then
// two as the working gives it (1,51); exactly 1,50, which is handed back.
void LocalesTest::eliminationGuideHandsBack() {
    using namespace guidepupil;
    Window1& w = sumOf({"51", "1", "77", "50", "-1", "75"});
    Guide1& g = guideMe(w);
    keyInFactors(g, "", "");
    combined(g, "101", "152");
    entry(g, "Ans1EditField", "PushButton4", local("1.505"));
    entry(g, "Ans1EditField2", "PushButton9", local("1.51"));
    QCOMPARE(g.label("StaticText7").Text(), local("Put x = 1.505 in"));
    chooseEquation(g, 1);
    click(g, "PushButton5");
    QCOMPARE(g.label("StaticText8").Text(), local("Eq (1),    51(1.505) + y ="));
    entry(g, "EditField3", "PushButton6", local("-76.755"));
    entry(g, "EditField4", "PushButton7", local("0.25"));
    QCOMPARE(advice(g), kFinal);
    click(g, "PushButton1");
    settle();
    checkHandedBack(w, local("1.50"), local("0.25"));
}

// 3y = 7, 2x + 5y = 20: y = 2,3333, x = 4,17.
void LocalesTest::substitutionGuideHandsBack() {
    using namespace guidepupil;
    Window1& w = sumOf({"0", "3", "7", "2", "5", "20"});
    Guide2& g = guideMe<Guide2>(w);
    entry(g, "Ans1EditField", "PushButton2", local("2.3333"));
    entry(g, "Ans1EditField2", "PushButton3", local("2.33"));
    QCOMPARE(g.label("StaticText7").Text(), local("Put y = 2.3333 in Eq (2),"));
    entry(g, "EditField3", "PushButton6", local("-11.6665"));
    QCOMPARE(g.label("StaticText15").Text(), local("20 - 11.6665"));
    entry(g, "EditField4", "PushButton7", local("8.3335"));
    entry(g, "EditField5", "PushButton8", local("4.17"));
    click(g, "PushButton1");
    settle();
    checkHandedBack(w, local("4.17"), local("2.33"));
}

// Both players answer Challenging sums with the pair on screen solved here;
// a wrong answer's message gives the expected texts.
void LocalesTest::twoPlayersMarkDecimalAnswers() {
    QRandomGenerator random(90210u);
    platform::setRandomSource([&random] { return random.generateDouble(); });
    Window2& w = twoplayer::startGame(2);
    int decimalAnswers = 0;
    for (int round = 1; round <= 15; ++round) {
        for (const int player : {1, 2}) {
            const QString eq1 = w.label(player == 1 ? "EqText1" : "EqText2").Text();
            const QString eq2 = w.label(player == 1 ? "EqText1a" : "EqText2a").Text();
            const Solution s = solveShown(eq1, eq2);
            if (s.x.get_den() != 1 || s.y.get_den() != 1) ++decimalAnswers;
            const int sum = twoplayer::currentSum(w, player);
            twoplayer::answer(w, player, typedAnswer(s.x), typedAnswer(s.y));
            QVERIFY2(Module1::r1[sum] == Module1::Tik && Module1::r2[sum] == Module1::Tik,
                     qPrintable(QStringLiteral("player %1, sum %2: %3, %4 answered %5, %6")
                                    .arg(player)
                                    .arg(sum)
                                    .arg(eq1, eq2, typedAnswer(s.x), typedAnswer(s.y))));
            twoplayer::next(w, player);
        }
    }
    QVERIFY2(decimalAnswers > 0, "no sum had an answer with decimals");

    const Solution s = solveShown(w.label("EqText1").Text(), w.label("EqText1a").Text());
    platform::scriptRandom({0.01});
    twoplayer::answer(w, 1, QStringLiteral("99"), QStringLiteral("99"));
    QCOMPARE(w.label(twoplayer::message(1)).Text(), QStringLiteral("Uh-oh. You're wrong. Answers: ") + answerList(s));
}

QTEST_MAIN(LocalesTest)
#include "tst_locales.moc"
