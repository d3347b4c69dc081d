#pragma once
// The judging of the last steps that both guides share, without widgets:
// the term moved to the right-hand side, the right-hand side (or the final
// answer when the unknown's coefficient is 1), and the second unknown.
// guide/SharedSteps.h carries out these verdicts on a guide window.
#include "rules/WorkingValues.h"

namespace guide {

// What every check of both guides says to an entry with no digit, and to
// the right value typed with more than two decimals.
QString noAnswerMessage();
QString tooManyDecimalsMessage();

// A row label that is the bare letter of an unknown and " =" (its
// coefficient is 1): the value keyed beside it is a final answer.
bool isBare(const QString& label, const QString& v1, const QString& v2);

// --- the moved term ---------------------------------------------------------------

// The term expected after moving the known term BbsA to the right-hand side:
// its size with "+" when it becomes positive (EField3 > 0), else "-". A typed
// leading "+" is matched by the size alone, as the entry text drops it.
QString expectedMovedTerm(const QString& BbsA, const Number& EField3, const QString& typed);
// Whether the typed term is the expected one: its exact value, and a term
// that becomes positive must be typed with its "+" (the expected term then
// still begins with "+", which no entry matches).
bool isMovedTerm(const QString& typed, const QString& expected);
// The moved term as the right-hand side shows it: sign, blank, size ("- 6", "+ 12").
QString shownMovedTerm(const QString& SEField);

// The right-hand side while the known term waits to be moved: the constant
// and " ..." ("12 ..."); once the term is moved, it stands in place of the
// dots ("12 - 6").
QString rightSideBeforeMove(const QString& constant);
QString rightSideAfterMove(const QString& beforeMove, const QString& shownMovedTerm);

enum class Note { Unchanged, Empty, TwoPlaces, FourPlaces };
QString noteText(Note note);
// The note on decimals once the moved term is in, by the right-hand side's
// decimals and whether its row already gives the final answer.
Note movedTermNote(bool bareLabel, const QString& LongSecondAns1);

// --- the right-hand side --------------------------------------------------------------

// How the two guides differ in judging the right-hand-side row.
struct RightHandSideRules {
    // In the elimination guide, when the unknown found first was 0 (FirstAns1
    // read as a number) nothing was moved, and the final answer keyed under
    // a label that still shows a coefficient counts. The substitution guide
    // writes the bare letter there itself, so it needs no such case.
    bool finalAnswerWhenFirstIsZero = true;
    // The substitution guide answers some wrong values plainly, where the
    // hints would not fit its sum.
    bool plainRetry = false;
};

enum class RightHandSide {
    NoAnswer,
    TooManyDecimals,     // the final answer with more than two decimals
    FinalAnswer,         // the guide is finished in this row
    Right,               // the right-hand side: the last row opens
    WrongTryAgain,       // "Sorry, that's wrong. Please check and try again."
    WrongTwoPlaces,      // a final answer that is not whole, wrongly given
    WrongFourPlaces,     // more decimals typed than the right-hand side has
    WrongAddUp,          // any other wrong value
};
RightHandSide judgeRightHandSide(const QString& typed, bool bareLabel, const WorkingValues& work,
                                 const RightHandSideRules& rules);
QString messageOf(RightHandSide verdict);

// The coefficient that the right-hand side is divided by: the number the row
// label begins with ("4y =", "- 4y =", "1.5x ="), -1 for a bare minus.
Number divisorOf(const QString& label, const QString& v1, const QString& v2);
// The note once the right-hand side is in: two decimals when the division
// does not come out whole, else none.
Note rightHandSideNote(const QString& LongSecondAns1, const Number& divisor);

// --- an answer given to two decimals ----------------------------------------------------------

// Whether an entry, as typed, is a final answer: exactly the value the
// guide's own working gives (`working`, FirstAns1 or SecondAns2) or the exact
// answer (`exact`, FirstExact or SecondExact), trailing zeros allowed
// (isValueOf). No answer is never one.
bool isFinalAnswer(const QString& typed, const QString& working, const QString& exact);

// The second unknown, and the unknown found first given again to two
// decimals: right when it reads as either value of isFinalAnswer, but not
// when more than two decimals are typed.
enum class TwoPlaceAnswer { NoAnswer, TooManyDecimals, Right, Wrong };
TwoPlaceAnswer judgeTwoPlaceAnswer(const QString& typed, const QString& working, const QString& exact);

}  // namespace guide
