#include "rules/SubstitutionRules.h"

#include "rules/EntryRules.h"

namespace guide {

bool dropOne(QString& coefficient) {
    if (coefficient == u"1") {
        coefficient.clear();
        return true;
    }
    if (coefficient == u"-1") coefficient = QStringLiteral("-");
    return false;
}

QString spacedSecond(const QString& coefficient) {
    QString shown = coefficient;
    shown.replace(u'+', QStringLiteral("+ "));
    shown.replace(u'-', QStringLiteral("- "));
    if (shown == u"+ 1") return QStringLiteral("+ ");
    if (shown == u"- 1") return QStringLiteral("- ");
    return shown;
}

SubstitutionRows substitutionRows(const QString& a, const QString& b, const QString& k, const QString& BbsA,
                                  const QString& v1, const QString& v2, bool secondKnown) {
    const QString value = u'(' + k + u')';
    const QString equals = QStringLiteral(" =");
    if (secondKnown)
        return {a + v1 + u' ' + b + value + equals, a + v1 + u' ' + BbsA + equals, a + v1 + equals};
    // The second term alone loses its plus and the blank after it.
    const QString second = b.startsWith(u'+') ? b.mid(2) : b;
    return {a + value + u' ' + b + v2 + equals, BbsA + u' ' + b + v2 + equals, second + v2 + equals};
}

namespace substitution {

Opening open(const Sum& s) {
    Opening o;
    WorkingValues& work = o.work;
    struct {
        QString As1, Bs1, As2, Bs2;
    } texts{s.As1, s.Bs1, s.As2, s.Bs2};
    for (QString* text : {&texts.As1, &texts.Bs1, &texts.As2, &texts.Bs2})
        if (dropOne(*text)) o.oneDropped = true;
    const QString Bbs1 = spacedSecond(texts.Bs1);
    const QString Bbs2 = spacedSecond(texts.Bs2);

    // The equation that lacks an unknown gives the other one; the first that
    // lacks one, in the order A1, B1, A2, B2, decides.
    const bool fromFirst = s.a1 == 0 || s.b1 == 0;
    o.secondFirst = fromFirst ? s.a1 == 0 : s.a2 == 0;
    const Number& coefficient = fromFirst ? (o.secondFirst ? s.b1 : s.a1) : (o.secondFirst ? s.b2 : s.a2);
    const Number& constant = fromFirst ? s.c1 : s.c2;
    const QString& coefficientText =
        fromFirst ? (o.secondFirst ? texts.Bs1 : texts.As1) : (o.secondFirst ? texts.Bs2 : texts.As2);
    const QString u = o.secondFirst ? s.v2 : s.v1;
    const QString w = o.secondFirst ? s.v1 : s.v2;
    const QString equation = fromFirst ? QStringLiteral("(1)") : QStringLiteral("(2)");
    const QString other = fromFirst ? QStringLiteral("(2)") : QStringLiteral("(1)");
    o.from = QStringLiteral("From Eq ") + equation + u',';
    o.term = coefficientText + u + QStringLiteral(" =");
    o.constant = plainText(constant);
    o.letter = u;
    o.advice = QStringLiteral("From Equation ") + equation + QStringLiteral(", we get the value of ") + u + u'.';

    // The first unknown to four decimals; it goes into the other equation as
    // such, and the pupil gives it to two when it has more.
    const FirstUnknown found = firstUnknown(constant / coefficient);
    work.takeFirstUnknown(found, s, o.secondFirst);

    // The other equation with the value put in.
    const Number& P = fromFirst ? (o.secondFirst ? s.b2 : s.a2) : (o.secondFirst ? s.b1 : s.a1);
    const Number& R = fromFirst ? (o.secondFirst ? s.a2 : s.b2) : (o.secondFirst ? s.a1 : s.b1);
    const Number& C = fromFirst ? s.c2 : s.c1;
    const QString& a = fromFirst ? texts.As2 : texts.As1;
    const QString& b = fromFirst ? Bbs2 : Bbs1;
    const KnownTerm known = knownTerm(P, work.LongAns, o.secondFirst);
    work.BbsA = known.BbsA;
    work.EField3 = known.EField3;
    o.put = QStringLiteral("Put ") + u + QStringLiteral(" = ") + work.LongAns1 + QStringLiteral(" in Eq ") + other +
            u',';
    o.rows = substitutionRows(a, b, work.LongAns1, work.BbsA, s.v1, s.v2, o.secondFirst);
    o.otherConstant = plainText(C);
    o.otherLetter = w + QStringLiteral(" =");
    o.rightSide = rightSideBeforeMove(o.otherConstant);

    work.EField4 = C + work.EField3;
    work.EField5 = work.EField4 / R;
    // With a coefficient of 1 the right-hand side is already the answer.
    const bool givesAnswer = o.rows.unknownTerm == o.otherLetter;
    work.LongSecondAns1 = rightHandSideText(work.EField4, givesAnswer);
    work.SecondAns2 = exact::expectedAnswer(work.EField5);

    // The pupil keys the first unknown in unless the constant shown already
    // is its value (a coefficient of 1) and has at most two decimals.
    const bool bare = isBare(o.term, s.v1, s.v2);
    o.entryNeeded = !bare || !exact::isWhole(constant * 100);
    if (o.entryNeeded) {
        const bool moreThanTwo = !exact::isWhole(work.LongAns * 100);
        const bool givenAsShown = bare || work.LongAns == exact::fromText(work.FirstAns1);
        if (moreThanTwo) o.note = givenAsShown ? Note::TwoPlaces : Note::FourPlaces;
        else if (decimalsOf(work.LongAns1) > 1) o.note = Note::TwoPlaces;
    }
    return o;
}

}  // namespace substitution

}  // namespace guide
