#pragma once
// Numbers as the pupil types and sees them. Every text the program shows or
// compares is made here, so that an expected answer and a typed answer are
// always written by the same rules.
#include <QString>

namespace platform {

// The system's decimal separator: "," where the system's language settings
// use a comma, else ".". Tests may set it.
QString systemDecimalSeparator();
void setSystemDecimalSeparator(const QString& separator);  // empty: back to the locale's

// Number to text: a whole value without decimals; any other with at most 15
// significant digits and no trailing zeros; never an exponent or a group
// separator; "0" before the separator below 1; negative zero gives "0".
QString Str(double value);

// Text to number: the longest leading number (optional sign, digits, at most
// one separator, digits); whatever follows is ignored; no number gives 0.
double Val(const QString& text);

// Whether the whole text is one well-formed number: an optional "-", digits,
// then at most one separator followed by any digits ("5." passes, "-" fails).
bool IsWellFormedNumber(const QString& text);

// Formatting with the patterns the program uses: "-#.00", "-#.####",
// "-#.###", "-#.######", "-#.########", "-#.#" and "00". "0" digits are always
// written, "#" decimals only when not a trailing zero (the separator stays);
// rounding is to nearest on the exact value, an exact tie away from zero.
QString Format(double value, const QString& pattern);

// Rounding to the nearest whole number, a half away from zero.
double Round(double value);

// Whether a value equals its rounding to the nearest whole number.
inline bool IsWhole(double value) { return value == Round(value); }

}  // namespace platform
