/*
 * Decides what the entry fields of a keyed-in pair accept, reads their texts as exact numbers,
 * solves and checks the pair, and writes the accepted equations. While the pupil types, numberKey
 * runs first, and breaksRule judges the resulting text against the limits from limitsOf. letterKey
 * and defaultLetter keep the two unknowns' letters apart. On submission, coefficientValue and
 * isMissingConstant read the fields into a Pair, and solve gives the answers when the determinant
 * is not 0. answerFault then checks them against the expected texts, and equationText,
 * helpPageCase and earlierSumWithPair describe the pair against the sums stored in Module1.
 */
#include "rules/KeyedInPair.h"

#include "base/keys.h"
#include "base/numbers.h"
#include "rules/HelpPageCase.h"
#include "state/Module1.h"

#include <cmath>

namespace keyedin {

namespace {

bool isSign(const QString& c) { return c == u"+" || c == u"-"; }

bool isDigit(const QString& key) { return key.size() == 1 && key.at(0) >= u'0' && key.at(0) <= u'9'; }

// The characters behind the separator, 0 without one.
qsizetype decimalsOf(const QString& text) {
    const qsizetype at = text.indexOf(Module1::DecPt);
    // Counts to the end of the text, past any second separator: "3.125" has 3.
    return at < 0 ? 0 : text.size() - at - 1;
}

}  // namespace

KeyVerdict numberKey(NumberField kind, const QString& key, const QString& text, int selStart,
                     const QString& selText) {
    const int code = platform::keyCode(key);
    if (platform::isEditingKey(code)) return KeyVerdict::Take;
    // Return submits in every number field here; there is no read-only case.
    if (code == platform::Key::Return) return KeyVerdict::Submit;

    const QString separator = Module1::DecPt;
    if (key == separator && text.contains(separator)) return KeyVerdict::Refuse;

    const QString first = text.left(1);
    const bool allSelected = selText == text;
    if (isDigit(key) || key == separator) {
        // Nothing may stand in front of a sign; a constant only guards its
        // minus, so a digit may go before its "+".
        const QString atCaret = text.mid(selStart, 1);
        // With the caret in front of "-5", a digit is refused in every field; in front of "+5", it
        // is refused only in a coefficient field.
        const bool guarded = kind == NumberField::Constant ? atCaret == u"-" : isSign(atCaret);
        return (!guarded || allSelected) ? KeyVerdict::Take : KeyVerdict::Refuse;
    }
    if (!isSign(key)) return KeyVerdict::Refuse;

    // An empty field with nothing selected also counts, since selText and first are then both
    // empty.
    if (text.isEmpty() || selText == first) return KeyVerdict::Take;  // first character
    if (isSign(first) && selStart == 1) return KeyVerdict::Take;      // replaces the leading sign
    if (isSign(selText)) return KeyVerdict::Take;                      // over a selected sign
    if (selStart == 0 && !isSign(first)) return KeyVerdict::Take;      // in front of an unsigned number
    if (allSelected) return KeyVerdict::Take;
    return KeyVerdict::Refuse;
}

// "-+3" and "+-" have one; "-3" and "3-" do not.
bool hasDoubledSign(const QString& text) { return isSign(text.left(1)) && isSign(text.mid(1, 1)); }

FieldLimits limitsOf(NumberField kind) {
    switch (kind) {
    case NumberField::FirstCoefficient:
        // A first coefficient allows 5 characters, 4 while positive, at most 999 in size and 2
        // decimals.
        return {5, 4, 999.0, 2};
    case NumberField::SecondCoefficient:
        // Its sign is always there and counts in the length.
        return {5, 5, 999.0, 2};
    case NumberField::Constant:
        return {6, 5, std::nullopt, std::nullopt};
    }
    return {};
}

bool breaksRule(NumberField kind, const QString& text) {
    const FieldLimits limits = limitsOf(kind);
    const auto length = text.size();
    const double value = platform::Val(text);
    // "12.34" breaks a first coefficient's 4 positive characters, "-12.3" fits, and "1.234" breaks
    // its 2 decimals.
    return (value > 0 && length > limits.longestPositive) || length > limits.longest ||
           (limits.largest && std::fabs(value) > *limits.largest) ||
           (limits.decimals && decimalsOf(text) > *limits.decimals);
}

LetterVerdict letterKey(const QString& key, const QString& otherLetter) {
    const int code = platform::keyCode(key);
    if (platform::isEditingKey(code)) return LetterVerdict::Take;
    if (code == platform::Key::Return) return LetterVerdict::Submit;
    // Compared with its case, so that the capital of the other letter is
    // answered like every other capital.
    if (key == otherLetter) return LetterVerdict::Refuse;
    if (code >= 'A' && code <= 'Z') return LetterVerdict::Capital;
    if (code >= 'a' && code <= 'z') return LetterVerdict::Take;
    return LetterVerdict::Refuse;
}

QString defaultLetter(bool firstUnknown, const QString& otherLetter) {
    // An other letter of "x" gives "w" for the first unknown; any other letter gives "x".
    if (firstUnknown) return otherLetter == u"x" ? QStringLiteral("w") : QStringLiteral("x");
    return otherLetter == u"y" ? QStringLiteral("z") : QStringLiteral("y");
}

QString missingTermHint(const QString& v1, const QString& v2) {
    return QStringLiteral("[If there is no ") + v1 + QStringLiteral(" term, key in 0") + v1 +
           QStringLiteral("; if there is no ") + v2 + QStringLiteral(" term, key in 0") + v2 + QStringLiteral(".]");
}

const QString kNoNumber = QStringLiteral("Please enter a number.");
const QString kNoUniqueSolution =
    QStringLiteral("There is no solution or no unique solution. Please check the equations.");
const QString kTooSmall = QStringLiteral("The answers are too small and may cause inaccuracy.");
const QString kOutOfRange = QStringLiteral("The answers are out of range.");

QString repeatedPairMessage(int earlier) {
    return QStringLiteral("The equations are the same as those in question ") + platform::Str(earlier) +
           QStringLiteral(".");
}

exact::Number coefficientValue(const QString& text) {
    if (text.isEmpty() || text == u"+") return 1;
    if (text == u"-") return -1;
    return exact::fromText(text);
}

bool isMissingConstant(const QString& text) { return text.isEmpty() || isSign(text); }

Solution solve(const Pair& p) {
    const exact::Number d = p.determinant();
    // For x + y = 3 and x - y = 1, d is -2, the first answer is (3·-1 - 1·1)/-2 = 2 and the second
    // is (1·1 - 1·3)/-2 = 1.
    return {(p.c1 * p.b2 - p.b1 * p.c2) / d, (p.a1 * p.c2 - p.a2 * p.c1) / d};
}

AnswerFault answerFault(const Solution& solution, const QString& expected1, const QString& expected2) {
    const exact::Number hundredth(1, 100);
    const auto tooSmall = [&](const exact::Number& v) { return abs(v) < hundredth && v != 0; };
    // "-1234.56" fits in 8 characters, while "12345.67" is one too long.
    const auto tooLong = [](const QString& s) { return s.size() > (s.startsWith(u'-') ? 8 : 7); };
    // TooSmall is checked first, so it wins when both apply.
    if (tooSmall(solution.first) || tooSmall(solution.second)) return AnswerFault::TooSmall;
    if (tooLong(expected1) || tooLong(expected2)) return AnswerFault::OutOfRange;
    return AnswerFault::None;
}

EquationText equationText(double a, double b, double c, const QString& v1, const QString& v2) {
    EquationText t;
    t.first = platform::Str(a);
    // An equation without a first term starts with its second: no "+" there.
    t.second = (b < 0 || a == 0) ? platform::Str(b) : QStringLiteral("+") + platform::Str(b);

    QString& eq = t.equation;
    const QString constant = QStringLiteral(" =") + platform::Str(c);
    if (a == 0) eq = t.second + v2 + constant;
    else if (b == 0) eq = t.first + v1 + constant;
    else eq = t.first + v1 + QStringLiteral(" ") + t.second + v2 + constant;

    // A coefficient of 1 is not written and -1 is a bare minus; only a "1"
    // right against its letter goes, so 10, -10 and -1.5 keep their digits.
    eq.replace(QStringLiteral("-1") + v1, QStringLiteral("-") + v1);
    eq.replace(QStringLiteral("+1") + v2, QStringLiteral("+") + v2);
    eq.replace(QStringLiteral("-1") + v2, QStringLiteral("-") + v2);
    // Blanks around the sign between the terms and after "="; a negative
    // constant keeps its minus against its digits.
    eq.replace(QStringLiteral(" -"), QStringLiteral(" - "));
    eq.replace(QStringLiteral(" +"), QStringLiteral(" + "));
    // This runs after the " -" step, so the blank put before a negative constant's minus is not
    // widened into " - ".
    eq.replace(QStringLiteral(" ="), QStringLiteral(" = "));
    // Both letters are checked because an equation without a first term starts with its v2 term.
    for (const QString& v : {v1, v2})
        if (eq.startsWith(QStringLiteral("1") + v)) eq.remove(0, 1);
    return t;
}

int helpPageCase(const Pair& p) {
    // A zero coefficient is settled here before caseOf, which would give it page 7.
    if (p.a1 == 0 || p.b1 == 0 || p.a2 == 0 || p.b2 == 0) return 8;
    return helppage::caseOf(p.a1, p.b1, p.a2, p.b2);
}

int earlierSumWithPair(const QString& eq1, const QString& eq2, int n) {
    // QChar 0x2013 is the en dash.
    const auto plain = [](QString text) { return text.replace(QChar(0x2013), u'-'); };
    const QString new1 = plain(eq1);
    const QString new2 = plain(eq2);
    // Searching upward from 1 returns the lowest match.
    for (int i = 1; i < n; ++i) {
        const QString old1 = plain(Module1::Eq1[i]);
        const QString old2 = plain(Module1::Eq2[i]);
        if ((new1 == old1 && new2 == old2) || (new1 == old2 && new2 == old1)) return i;
    }
    // 0 means no earlier sum matched, since sums are numbered from 1.
    return 0;
}

}  // namespace keyedin
