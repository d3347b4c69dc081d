#pragma once
// Exact arithmetic on the decimals the pupil types and sees.
//
// A sum's numbers are decimals: what the pupil keys in, and what a generator
// writes into an equation. In binary floating point 0.1 and 0.7 are not what
// they say, so a pair that is plainly dependent can look solvable, and a
// third decimal 5 can fall just short of its tie. What decides on a keyed-in
// pair or in a guide (a determinant of zero, an answer too small, the two
// decimals of a keyed-in pair's expected answers, a guide's cut to two or
// four decimals), and which page of worked examples fits any sum, is worked
// out here on exact rationals, from the decimals as they are written. A
// computer-set sum's expected answers are not: Module1::TwoDecimalPlaces
// cuts them from the generator's doubles.
#include <QString>
#include <gmpxx.h>

namespace exact {

using Number = mpq_class;

// The decimal a text holds, read as the program reads numbers (the longest
// leading number, with the system's decimal separator): "0,7" is 7/10 where
// the separator is ",". A text without a digit is 0.
Number fromText(const QString& text);

// The decimal a stored value stands for: the value as the program writes it.
// A value read from a text of at most 15 significant digits, or made by a
// generator and written with them, gives back exactly that decimal.
Number fromValue(double value);

// The double nearest to the exact value (a tie to even), so that a stored
// value is the one binary arithmetic would have got had it been exact.
double toDouble(const Number& value);

bool isWhole(const Number& value);

// Rounded to `decimals` places, a half away from zero.
Number rounded(const Number& value, int decimals);

// The texts of Module1::TwoDecimalPlaces and Module1::FourDecimalPlaces for
// the exact value: a third (fifth) decimal 5 rounds away from zero whatever
// follows, exactly two decimals (at most four, the separator kept after a
// whole value), no minus on a value that comes out as zero.
QString twoDecimalPlaces(const Number& value);
QString fourDecimalPlaces(const Number& value);

// The value written as the program writes numbers: a whole value without
// decimals, a decimal that ends within 15 significant digits exactly, any
// other as its nearest double is written.
QString text(const Number& value);

// The answer a pupil is expected to type: a whole solution as it is written,
// any other with exactly two decimals.
QString expectedAnswer(const Number& value);

}  // namespace exact
