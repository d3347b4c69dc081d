#pragma once
// The arithmetic of the elimination guide's first two steps, without
// widgets: the factors, the multiplied equations and their rows, the choice
// between adding and subtracting, the combined equation and the judging of
// the pupil's combined equation. guide/Guide1Factors.cpp and
// guide/Guide1Combined.cpp bind these rules to the window.
#include "rules/GuideNumbers.h"

namespace elimination {

using exact::Number;

// A value and the text the pupil sees of it. Beyond 10000 in size the text
// has at most three decimals and the value is taken back from it, so that
// value and text agree.
struct Shown {
    Number value;
    QString text;
};
Shown shown(const Number& value);

// --- step 1: factors ---------------------------------------------------------------

enum class FactorFault {
    None,
    LoneSign,  // "+" or "-" alone
    Zero,      // a factor whose value is 0 (a lone separator too): it would wipe out the equation
};
FactorFault factorFault(const QString& typed);
// An empty factor field multiplies by 1.
Number factorValue(const QString& typed);

struct Equation {
    Number a, b, c;
};

// One equation multiplied by its factor, each number with its shown text.
struct Multiplied {
    Shown a, b, c;
};
Multiplied multiplied(const Equation& equation, const Number& factor);

// A multiplied equation as its row shows it: the first term, the second
// coefficient with its sign, and the letter, " = " and the constant. A term
// whose coefficient is 0 is left out (`hasA`, `hasB`).
struct Row {
    QString a, b, c;
    bool hasA = true, hasB = true;
};
Row rowOf(const Multiplied& m, const QString& v1, const QString& v2);

enum class Operation { Add, Subtract, Neither };
// Adding when one pair of coefficients is opposite, else subtracting when one
// pair is equal; adding wins when both would do.
Operation operationFor(const Multiplied& one, const Multiplied& two);

// The combined equation, each value as the pupil sees it (shown): after
// adding, the sum of the two equations; after subtracting, (1) − (2), and
// (2) − (1) as well, since either order is right.
struct Combined {
    Operation op = Operation::Neither;  // Neither: step 1 is not done
    Number FinalA1, FinalB1, FinalC1;
    Number FinalA2, FinalB2, FinalC2;  // (2) − (1); 0 after adding
};
Combined combine(Operation op, const Multiplied& one, const Multiplied& two);

// The texts of the six values.
struct CombinedTexts {
    QString FinalA1S, FinalB1S, FinalC1S;
    QString FinalA2S, FinalB2S, FinalC2S;
};
CombinedTexts textsOf(const Combined& combined);

// The label of a factor field once step 1 is done: "Eq (1)," for a factor
// left empty or 1, "Eq (1) x (-2)," for a negative one, "Eq (1) x 2," else.
QString factorLabel(int equation, const QString& typed, const Number& factor);

// --- step 2: the combined equation --------------------------------------------------

enum class Kind {
    None,
    FirstGoneByAdding,         // the pupil keys in the second unknown's coefficient
    SecondGoneByAdding,        // the first unknown's
    FirstGoneBySubtracting,    // the second unknown's, in either order
    SecondGoneBySubtracting,   // the first unknown's, in either order
};
Kind kindOf(const Combined& combined);
// Whether the unknown left (and found first) is the second one.
bool secondIsLeft(Kind kind);

// An entry of the combined equation as it is compared: to at most six
// decimals; empty for no answer.
QString combinedEntry(const QString& typed);

enum class Outcome { Right, ConstantWrong, CoefficientWrong, BothWrong };
struct Judgement {
    Outcome outcome = Outcome::BothWrong;
    bool secondOrder = false;  // the right entries were those of (2) − (1)
};
// `coefficient` is the entry of the unknown left, both entries as
// combinedEntry gives them.
Judgement judge(Kind kind, const CombinedTexts& texts, const QString& coefficient, const QString& constant);

// The coefficient q, its text and the constant c of the order that matched.
struct Matched {
    Number q;
    QString qS;
    Number c;
};
Matched matched(Kind kind, const Combined& combined, const CombinedTexts& texts, bool secondOrder);

// The praise of a right combined equation. "Key in the value" when the
// coefficient left is 1: after subtracting either order's 1 counts, after
// adding a -1 is divided by.
QString rightMessage(Kind kind, const Combined& combined, const Matched& m, const QString& letter);

}  // namespace elimination
