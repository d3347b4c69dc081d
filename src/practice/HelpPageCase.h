#pragma once
// Which page of worked examples fits a sum, from its four coefficients
// (a1, b1 of equation 1; a2, b2 of equation 2). Comparisons are exact.
#include "state/Exact.h"

namespace answers {

int helpPageCase(double a1, double b1, double a2, double b2);
// The same tests on exact values, for a pair keyed in as decimals.
int helpPageCase(const exact::Number& a1, const exact::Number& b1, const exact::Number& a2, const exact::Number& b2);

}  // namespace answers
