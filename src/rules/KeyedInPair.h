#pragma once
// A pair of equations that the pupil keys in ("Sums by User"), without
// widgets: what each entry field lets in and keeps, how a field's text counts
// as a number, the solution and the checks that refuse a pair, and the texts
// in which an accepted pair is shown. practice/Window1Entry.cpp binds these
// rules to the entry fields of the practice window; the guides filter their
// factor fields and drop a doubled sign by the same rules.
#include "state/Exact.h"

#include <QString>
#include <optional>

namespace keyedin {

// --- number fields --------------------------------------------------------------

enum class NumberField { FirstCoefficient, SecondCoefficient, Constant };

enum class KeyVerdict {
    Take,    // the field applies the key
    Refuse,  // the key is dropped
    Submit,  // the pair is submitted and the key dropped (Return)
};

// The key filter: only what can build a signed decimal number gets in, a sign
// only in front. It looks at the key and at the field's text and selection
// (selStart 0-based, selText empty when nothing is selected); lengths and
// values are left to `breaksRule`.
KeyVerdict numberKey(NumberField kind, const QString& key, const QString& text, int selStart,
                     const QString& selText);

// A sign typed straight after a leading sign: the first of the two goes.
bool hasDoubledSign(const QString& text);

// What a kind of field keeps: its longest text, its longest text while the
// value is above 0, the largest size of its value and the most characters
// after the separator. A constant's value and decimals are limited by its
// length alone.
struct FieldLimits {
    int longest = 0;
    int longestPositive = 0;
    std::optional<double> largest;
    std::optional<int> decimals;
};
FieldLimits limitsOf(NumberField kind);

// Whether a text is too long, too large or too precise for its field, so that
// the key that made it is taken back. Every character behind the separator
// counts: a separator typed in front of digits leaves several at once.
bool breaksRule(NumberField kind, const QString& text);

// --- letter fields ----------------------------------------------------------------

enum class LetterVerdict { Take, Refuse, Submit, Capital };

// One lower-case letter per field, never the other field's letter.
LetterVerdict letterKey(const QString& key, const QString& otherLetter);

// The letter an emptied field gets back when the pupil leaves it: "x" for the
// first unknown ("w" when the second is "x"), "y" for the second ("z" when the
// first is "y"), so the two letters never meet.
QString defaultLetter(bool firstUnknown, const QString& otherLetter);

// The hint under the entry rows while the pair is keyed in.
QString missingTermHint(const QString& v1, const QString& v2);

// --- messages -----------------------------------------------------------------------

// What the message line says when OK refuses a pair.
extern const QString kNoNumber;         // a constant left empty or a lone sign
extern const QString kNoUniqueSolution; // a determinant of 0
extern const QString kTooSmall;         // an answer below 0.01 in size
extern const QString kOutOfRange;       // an answer too long for its field
// The pair was asked before, as question `earlier`.
QString repeatedPairMessage(int earlier);

// --- reading and solving ---------------------------------------------------------

// The pair is read and solved exactly, as the decimals the pupil typed: in
// binary 0.7x + 0.1y = 1 and 2.1x + 0.3y = 3 would look solvable, and an
// answer of 1.005 would lose its half.

// A coefficient left empty or holding "+" is 1, one holding "-" is -1.
exact::Number coefficientValue(const QString& text);

// A constant has no default: empty or a lone sign is no number.
bool isMissingConstant(const QString& text);

struct Pair {
    exact::Number a1, b1, c1;  // a1·v1 + b1·v2 = c1
    exact::Number a2, b2, c2;
    exact::Number determinant() const { return a1 * b2 - b1 * a2; }
};

struct Solution {
    exact::Number first, second;
};

// Cramer's rule; only for a pair whose determinant is not 0.
Solution solve(const Pair& pair);

enum class AnswerFault { None, TooSmall, OutOfRange };

// Answers must be typed and marked with two decimals in fields of eight
// characters: a solution below 0.01 in size (but not 0) would be lost in the
// rounding, and an expected text longer than 7 characters (8 with a minus)
// would not fit.
AnswerFault answerFault(const Solution& solution, const QString& expected1, const QString& expected2);

// --- texts of an accepted pair -------------------------------------------------------

struct EquationText {
    QString first;     // the first coefficient as text ("As")
    QString second;    // the second coefficient with its sign ("Bs")
    QString equation;  // the equation as shown, with ASCII minus signs
};

// The equation a·v1 + b·v2 = c as the pupil reads it: a term with
// coefficient 0 left out, a coefficient 1 not written and -1 as a bare minus,
// the numbers written as the program writes numbers.
EquationText equationText(double a, double b, double c, const QString& v1, const QString& v2);

// The help page for the pair: 8 when a coefficient is 0 (those pairs are
// solved by substitution), otherwise the page a computer-set sum would get,
// judged on the exact decimals (3.3 is three times 1.1).
int helpPageCase(const Pair& pair);

// The lowest earlier sum (1 to n - 1) that had the same two equations, in
// either order, or 0. Earlier texts carry en dashes, new ones "-": the two
// count as one.
int earlierSumWithPair(const QString& eq1, const QString& eq2, int n);

}  // namespace keyedin
