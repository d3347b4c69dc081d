#pragma once
// What the generator tests share: random numbers scripted by the values they
// should give, the way the windows call a generator, and the checks that
// every generated sum must pass.
#include "base/numbers.h"
#include "base/seams.h"
#include "state/Module1.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QTest>
#include <cmath>
#include <optional>
#include <random>

namespace sumchecks {

// The random numbers that make a generator draw the given values, in order.
class Draws {
public:
    // The number that makes draw(n), a random number × n + 1 rounded, give value.
    Draws& draw(int value, int n) { return number(value == 1 ? 0.0 : (value - 1.2) / n); }
    // Below both sign thresholds (0.2 and 0.5) or above them.
    Draws& sign(bool negative) { return number(negative ? 0.1 : 0.9); }
    Draws& number(double value) {
        numbers.append(value);
        return *this;
    }
    QList<double> numbers;
};

// Any random number beyond the script is counted, so that a test sees a
// generator take more numbers than the case needs.
inline int& unscriptedDraws() {
    static int count = 0;
    return count;
}

inline void script(const QList<double>& numbers) {
    platform::scriptRandom(std::vector<double>(numbers.begin(), numbers.end()));
    unscriptedDraws() = 0;
    platform::setRandomSource([] {
        ++unscriptedDraws();
        return 0.5;
    });
}

// A reproducible random source for runs of many sums.
inline void seedRandom(quint64 seed) {
    auto engine = std::make_shared<std::mt19937_64>(seed);
    platform::setRandomSource([engine] { return double((*engine)() >> 11) * 0x1.0p-53; });
}

// One computer-set sum as a window starts it: the next sum number, its
// question number and letters, the generator, and the texts stored back with
// en dashes, the form in which later repeat checks see them.
inline void startSum(void (*generator)()) {
    using namespace Module1;
    ++N;
    QN[N] = N;
    V1[N] = QStringLiteral("x");
    V2[N] = QStringLiteral("y");
    generator();
    Eq1[N].replace(QChar(u'-'), QChar(u'\u2013'));
    Eq2[N].replace(QChar(u'-'), QChar(u'\u2013'));
}

// The sum a table row expects, numbers exact and texts written with ".".
struct Expected {
    double x = 0, y = 0, A1 = 0, B1 = 0, A2 = 0, B2 = 0, Con1 = 0, Con2 = 0;
    QString As1, Bs1, As2, Bs2, Eq1, Eq2;
};

inline QString local(QString text, const QString& separator) { return text.replace('.', separator); }

// Compares sum N with a row; the generator's own texts still have "-".
inline void compareSum(const Expected& want, const QString& separator) {
    using namespace Module1;
    QCOMPARE(Ans1[N], want.x);
    QCOMPARE(Ans2[N], want.y);
    // Coefficients and constants exactly: a constant off in its last bit is
    // the noise that shows in the text.
    QVERIFY2(A1[N] == want.A1 && B1[N] == want.B1 && A2[N] == want.A2 && B2[N] == want.B2,
             qPrintable(QStringLiteral("coefficients %1 %2 %3 %4").arg(A1[N], 0, 'g', 17)
                            .arg(B1[N], 0, 'g', 17).arg(A2[N], 0, 'g', 17).arg(B2[N], 0, 'g', 17)));
    QVERIFY2(Con1 == want.Con1 && Con2 == want.Con2,
             qPrintable(QStringLiteral("constants %1 %2").arg(Con1, 0, 'g', 17).arg(Con2, 0, 'g', 17)));
    QCOMPARE(As1, local(want.As1, separator));
    QCOMPARE(Bs1, local(want.Bs1, separator));
    QCOMPARE(As2, local(want.As2, separator));
    QCOMPARE(Bs2, local(want.Bs2, separator));
    QCOMPARE(Eq1[N], local(want.Eq1, separator));
    QCOMPARE(Eq2[N], local(want.Eq2, separator));
}

// --- checks of a generated sum ---------------------------------------------

// A value with at most two decimals as a whole number of hundredths.
inline std::optional<qint64> hundredths(double value) {
    const double scaled = value * 100;
    const qint64 whole = std::llround(scaled);
    if (std::fabs(scaled - double(whole)) > 1e-6) return std::nullopt;
    return whole;
}

inline int decimalsOf(const QString& number) {
    const qsizetype at = number.indexOf(platform::systemDecimalSeparator());
    return at < 0 ? 0 : int(number.size() - at - 1);
}

struct Limits {
    int a1Decimals;        // decimals that the coefficient of x in equation 1 may have
    int constantDecimals;  // decimals that a constant may have
};

// What is wrong with equation `which` (1 or 2) of sum N, or nothing: its text
// against rules for writing and tidying, its coefficient texts, and whether
// the stored answers satisfy it exactly.
inline QString equationFault(int which, const Limits& limits) {
    using namespace Module1;
    const bool first = which == 1;
    const double A = first ? A1[N] : A2[N];
    const double B = first ? B1[N] : B2[N];
    const double C = first ? Con1 : Con2;
    const QString text = QString(first ? Eq1[N] : Eq2[N]).replace(QChar(u'\u2013'), QChar(u'-'));
    const QString as = first ? As1 : As2;
    const QString bs = first ? Bs1 : Bs2;
    const QString where = QStringLiteral("equation %1 \"%2\": ").arg(which).arg(text);

    // The coefficient texts keep 1 and -1 and put "+" before a y coefficient
    // that is not negative.
    if (as != platform::Str(A)) return where + QStringLiteral("coefficient text of x is ") + as;
    if (bs != (B >= 0 ? QStringLiteral("+") : QString()) + platform::Str(B))
        return where + QStringLiteral("coefficient text of y is ") + bs;

    static const QRegularExpression shape(QStringLiteral("^(-?)(\\S*)x ([+-]) (\\S*)y = (\\S+)$"));
    const auto match = shape.match(text);
    if (!match.hasMatch()) return where + QStringLiteral("not of the form ax + by = c");
    // A coefficient of size 1 is left out, any other written as the number
    // text of its size (0 included).
    const QString aSize = match.captured(2);
    const QString bSize = match.captured(4);
    if ((match.captured(1) == QStringLiteral("-")) != (A < 0)) return where + QStringLiteral("sign of x");
    if (aSize != (std::fabs(A) == 1 ? QString() : platform::Str(std::fabs(A))))
        return where + QStringLiteral("coefficient of x written as \"%1\"").arg(aSize);
    if ((match.captured(3) == QStringLiteral("-")) != (B < 0)) return where + QStringLiteral("sign of y");
    if (bSize != (std::fabs(B) == 1 ? QString() : platform::Str(std::fabs(B))))
        return where + QStringLiteral("coefficient of y written as \"%1\"").arg(bSize);
    const QString constant = match.captured(5);
    if (constant != platform::Str(C)) return where + QStringLiteral("constant text is not the constant");

    const int aDecimals = decimalsOf(aSize);
    if (aDecimals > (first ? limits.a1Decimals : 0) || decimalsOf(bSize) > 0)
        return where + QStringLiteral("a coefficient has too many decimals");
    if (decimalsOf(constant) > limits.constantDecimals) return where + QStringLiteral("constant has too many decimals");

    const auto a = hundredths(A), b = hundredths(B), c = hundredths(C);
    const auto x = hundredths(Ans1[N]), y = hundredths(Ans2[N]);
    if (!a || !b || !c || !x || !y) return where + QStringLiteral("a number with more than two decimals");
    if (*a * *x + *b * *y != *c * 100) return where + QStringLiteral("the answers do not satisfy it");
    return {};
}

// What is wrong with sum N as a pair, or nothing.
inline QString sumFault(const Limits& limits) {
    using namespace Module1;
    for (int which : {1, 2}) {
        const QString fault = equationFault(which, limits);
        if (!fault.isEmpty()) return fault;
    }
    const auto a1 = hundredths(A1[N]), b1 = hundredths(B1[N]), a2 = hundredths(A2[N]), b2 = hundredths(B2[N]);
    if (*a1 * *b2 == *a2 * *b1) return QStringLiteral("the pair has no unique solution");
    return {};
}

// The two texts of sum N in a form in which a pair and its swap look alike.
inline QString pairKey() {
    using namespace Module1;
    return Eq1[N] < Eq2[N] ? Eq1[N] + QChar(u'|') + Eq2[N] : Eq2[N] + QChar(u'|') + Eq1[N];
}

// The first k from 2 to `largest` that divides every value to a whole
// quotient, or 0. The values must have at most two decimals.
inline int sharedFactor(std::initializer_list<double> values, int largest) {
    for (int k = 2; k <= largest; ++k) {
        bool all = true;
        for (double value : values) all = all && *hundredths(value) % (100 * k) == 0;
        if (all) return k;
    }
    return 0;
}

}  // namespace sumchecks

Q_DECLARE_METATYPE(sumchecks::Expected)
