#pragma once
// The rules by which a sum's answers are written, typed and judged. An answer
// is right only when the text made from what the pupil typed equals the
// expected text exactly: both texts are made by the same conversions, so
// there is no numeric tolerance and no second way to be right.
#include <QString>

namespace answers {

// The expected text of a solution: a whole one as the program writes numbers,
// any other with exactly two decimals.
QString expectedText(double solution);

// A typed answer brought into canonical form: one leading "+" dropped, and a
// "0" put before a leading decimal separator (".5" → "0.5", "-.25" → "-0.25").
QString normalised(const QString& typed);

// The text compared with the expected text: the normalised text itself when
// it has more than two decimals (never right), else the typed value with two
// decimals when it is not whole or the expected text ends in two zeros, else
// the typed value as the program writes numbers.
QString comparedText(const QString& normalisedText, const QString& expected);

// Whether a normalised answer is right. A text that is not a well-formed
// number ("-", "3-", "1 2", "") is never right, whatever number it starts with.
bool isRight(const QString& normalisedText, const QString& expected);

// An equation text as the windows store and show it: every "-" an en dash.
QString withEnDashes(const QString& equation);

}  // namespace answers
