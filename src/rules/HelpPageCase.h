#pragma once
// Which page of worked examples fits a sum, from its four coefficients
// (a1, b1 of equation 1; a2, b2 of equation 2). Comparisons are exact, so a
// computer-set sum and the same pair keyed in get the same page.
#include "state/Exact.h"

namespace helppage {

int caseOf(const exact::Number& a1, const exact::Number& b1, const exact::Number& a2, const exact::Number& b2);

// The page of sum n as the generators store it in Module1: its coefficients
// read back as the decimals they stand for (exact::fromValue).
int caseOfSum(int n);

}  // namespace helppage
