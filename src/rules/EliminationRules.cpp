/*
 * Works the elimination guide's steps: each equation is multiplied by a typed factor, written as a
 * row, combined by adding or subtracting, and the pupil's entry for the remaining coefficient and
 * constant is judged. Every value that is shown passes through shown, so above 10000 in size it is
 * rounded to three decimals and the value kept is the one its text states. judge's second-order
 * flag feeds matched, whose coefficient text feeds rightMessage.
 */
#include "rules/EliminationRules.h"

#include "rules/EntryRules.h"

namespace elimination {

namespace {

const QString kPlusBlank = QStringLiteral("+ ");

// The text of a first coefficient in a row: a 1 is not written, a -1 is a bare minus.
QString firstCoefficientText(const QString& text) {
    // So a row reads "x" for a coefficient of 1 and "-x" for -1.
    if (text == u"1") return {};
    if (text == u"-1") return QStringLiteral("-");
    return text;
}

}  // namespace

Shown shown(const Number& value) {
    // Up to 10000 in size the exact value is kept; beyond, both value and text come from the text
    // rounded to three decimals.
    if (abs(value) <= 10000) return {value, guide::plainText(value)};
    const QString text = guide::plainText(exact::rounded(value, 3));
    return {exact::fromText(text), text};
}

FactorFault factorFault(const QString& typed) {
    // A bare sign has no number, and any text whose value is zero, such as "0", would wipe out the
    // equation.
    if (typed == u"+" || typed == u"-") return FactorFault::LoneSign;
    if (!typed.isEmpty() && exact::fromText(typed) == 0) return FactorFault::Zero;
    return FactorFault::None;
}

// An empty factor leaves the equation as it is.
Number factorValue(const QString& typed) { return typed.isEmpty() ? Number(1) : exact::fromText(typed); }

Multiplied multiplied(const Equation& equation, const Number& factor) {
    // A coefficient is read back from its text; a constant keeps the product
    // unless it is shown to three decimals.
    const auto coefficient = [](const Number& product) {
        const Shown s = shown(product);
        return Shown{exact::fromText(s.text), s.text};
    };
    return {coefficient(equation.a * factor), coefficient(equation.b * factor), shown(equation.c * factor)};
}

Row rowOf(const Multiplied& m, const QString& v1, const QString& v2) {
    Row row;
    const QString first = firstCoefficientText(m.a.text);
    QString second = m.b.text;
    // When b leads the row (a is zero) or is negative, its sign is written apart: "-3" becomes "-
    // 3" and "-1" a bare "- ".
    if (m.b.value < 0 || m.a.value == 0) {
        second = firstCoefficientText(second);
        second.replace(u'-', QStringLiteral("- "));
    } else {
        second = kPlusBlank + second;
        // A b of 1 is written "+ " so the row reads "+ y".
        if (second == u"+ 1") second = kPlusBlank;
    }
    // A zero coefficient drops its column; with b zero, the constant's part carries no second
    // letter.
    if (m.a.value == 0) {
        row.hasA = false;
        row.b = second;
        row.c = v2 + QStringLiteral(" = ") + m.c.text;
    } else if (m.b.value == 0) {
        row.hasB = false;
        row.a = first + v1;
        row.c = QStringLiteral(" = ") + m.c.text;
    } else {
        row.a = first + v1;
        row.b = second;
        row.c = v2 + QStringLiteral(" = ") + m.c.text;
    }
    return row;
}

Operation operationFor(const Multiplied& one, const Multiplied& two) {
    // Opposite coefficients are tried first: with a 2 and 2 but b 3 and -3, the choice is Add.
    if (one.a.value == -two.a.value || one.b.value == -two.b.value) return Operation::Add;
    if (one.a.value == two.a.value || one.b.value == two.b.value) return Operation::Subtract;
    return Operation::Neither;
}

Combined combine(Operation op, const Multiplied& one, const Multiplied& two) {
    // Each combined value is passed through shown, so it equals the text the guide writes for it.
    const auto seen = [](const Number& value) { return shown(value).value; };
    Combined c;
    c.op = op;
    if (op == Operation::Add) {
        c.FinalA1 = seen(one.a.value + two.a.value);
        c.FinalB1 = seen(one.b.value + two.b.value);
        c.FinalC1 = seen(one.c.value + two.c.value);
        return c;
    }
    c.FinalA1 = seen(one.a.value - two.a.value);
    c.FinalB1 = seen(one.b.value - two.b.value);
    c.FinalC1 = seen(one.c.value - two.c.value);
    c.FinalA2 = seen(two.a.value - one.a.value);
    c.FinalB2 = seen(two.b.value - one.b.value);
    c.FinalC2 = seen(two.c.value - one.c.value);
    return c;
}

CombinedTexts textsOf(const Combined& c) {
    // Each value is already the one its text shows, so the text comes out the same.
    const auto text = [](const Number& value) { return shown(value).text; };
    return {text(c.FinalA1), text(c.FinalB1), text(c.FinalC1), text(c.FinalA2), text(c.FinalB2), text(c.FinalC2)};
}

QString factorLabel(int equation, const QString& typed, const Number& factor) {
    const QString eq = QStringLiteral("Eq (%1)").arg(equation);
    if (typed.isEmpty() || typed == u"1") return eq + u',';
    // A negative factor is bracketed, "Eq (2) x (-3),"; an empty factor or "1" gives just "Eq
    // (1),".
    if (factor < 0) return eq + QStringLiteral(" x (") + typed + QStringLiteral("),");
    return eq + QStringLiteral(" x ") + typed + u',';
}

Kind kindOf(const Combined& c) {
    if (c.op == Operation::Neither) return Kind::None;
    const bool added = c.op == Operation::Add;
    // FinalA1 is tested before FinalB1, so when both are zero the first unknown counts as gone.
    if (c.FinalA1 == 0) return added ? Kind::FirstGoneByAdding : Kind::FirstGoneBySubtracting;
    if (c.FinalB1 == 0) return added ? Kind::SecondGoneByAdding : Kind::SecondGoneBySubtracting;
    return Kind::None;
}

bool secondIsLeft(Kind kind) { return kind == Kind::FirstGoneByAdding || kind == Kind::FirstGoneBySubtracting; }

QString combinedEntry(const QString& typed) { return guide::entryText(typed, 6); }

Judgement judge(Kind kind, const CombinedTexts& t, const QString& coefficient, const QString& constant) {
    const bool second = secondIsLeft(kind);
    const QString& q1 = second ? t.FinalB1S : t.FinalA1S;
    const QString& q2 = second ? t.FinalB2S : t.FinalA2S;
    // After subtracting, either order is right, but both entries from the same one.
    const bool eitherOrder = kind == Kind::FirstGoneBySubtracting || kind == Kind::SecondGoneBySubtracting;
    // The flag says the entry matched the second subtraction order, which matched then follows.
    if (coefficient == q1 && constant == t.FinalC1S) return {Outcome::Right, false};
    if (eitherOrder && coefficient == q2 && constant == t.FinalC2S) return {Outcome::Right, true};
    // One part matching an allowed order decides the fault: with q1 "2" and FinalC1S "6", entering
    // "2" and "5" is ConstantWrong.
    const bool constantWrong = (coefficient == q1 && constant != t.FinalC1S) ||
                               (eitherOrder && coefficient == q2 && constant != t.FinalC2S);
    if (constantWrong) return {Outcome::ConstantWrong, false};
    const bool coefficientWrong = (coefficient != q1 && constant == t.FinalC1S) ||
                                  (eitherOrder && coefficient != q2 && constant == t.FinalC2S);
    if (coefficientWrong) return {Outcome::CoefficientWrong, false};
    return {Outcome::BothWrong, false};
}

Matched matched(Kind kind, const Combined& c, const CombinedTexts& t, bool secondOrder) {
    // The second-order values are filled only by subtracting, and judge sets secondOrder only
    // then.
    if (secondIsLeft(kind))
        return secondOrder ? Matched{c.FinalB2, t.FinalB2S, c.FinalC2} : Matched{c.FinalB1, t.FinalB1S, c.FinalC1};
    return secondOrder ? Matched{c.FinalA2, t.FinalA2S, c.FinalC2} : Matched{c.FinalA1, t.FinalA1S, c.FinalC1};
}

QString rightMessage(Kind kind, const Combined& c, const Matched& m, const QString& letter) {
    bool one = false;
    switch (kind) {
    case Kind::FirstGoneByAdding: one = c.FinalB1 == 1; break;
    case Kind::SecondGoneByAdding: one = c.FinalA1 == 1; break;
    // After subtracting, the remaining coefficient is tested against 1 in both orders.
    case Kind::FirstGoneBySubtracting: one = c.FinalB1 == 1 || c.FinalB2 == 1; break;
    case Kind::SecondGoneBySubtracting: one = c.FinalA1 == 1 || c.FinalA2 == 1; break;
    case Kind::None: break;
    }
    if (one) return QStringLiteral("Excellent! Key in the value of ") + letter + u'.';
    // The divisor is the matched coefficient text, for example "Divide each side by 4 to get the
    // value of y."
    return QStringLiteral("Excellent! Divide each side by ") + m.qS + QStringLiteral(" to get the value of ") + letter +
           u'.';
}

}  // namespace elimination
