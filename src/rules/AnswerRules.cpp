/*
 * Expected texts, typed answers and their comparison are all built from the same number-writing
 * helpers, so judging comes down to exact text equality.
 */
#include "rules/AnswerRules.h"

#include "base/numbers.h"
#include "base/text.h"
#include "state/Module1.h"

namespace answers {

QString expectedText(double solution) {
    if (!platform::IsWhole(solution)) return Module1::TwoDecimalPlaces(solution);
    return platform::Str(solution);
}

QString normalised(const QString& typed) {
    QString text = typed;
    const QString separator = Module1::DecPt;
    if (text.startsWith(u'+')) text.remove(0, 1);
    // A leading separator gets a zero: ".5" becomes "0.5", and "-.25" is rebuilt as "-0" plus
    // ".25".
    if (text.startsWith(separator)) text.prepend(u'0');
    else if (text.startsWith(QStringLiteral("-") + separator)) text = QStringLiteral("-0") + text.mid(1);
    return text;
}

QString comparedText(const QString& normalisedText, const QString& expected) {
    const QString separator = Module1::DecPt;
    // More than two characters after the separator returns the text unchanged, so "1.234" is
    // compared as typed.
    if (platform::NthField(normalisedText, separator, 2).size() > 2) return normalisedText;
    const double value = platform::Val(normalisedText);
    // Typed "4" against an expected text ending in ".00" is formatted with two decimals, so it can
    // match.
    if (!platform::IsWhole(value) || expected.right(3) == separator + QStringLiteral("00"))
        return platform::Format(value, QStringLiteral("-#.00"));
    return platform::Str(value);
}

bool isRight(const QString& normalisedText, const QString& expected) {
    // The well-formedness test comes first, so comparedText only sees texts that pass it.
    return platform::IsWellFormedNumber(normalisedText) && comparedText(normalisedText, expected) == expected;
}

QString withEnDashes(const QString& equation) {
    QString text = equation;
    return text.replace(u'-', QChar(0x2013));
}

}  // namespace answers
