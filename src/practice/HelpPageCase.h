#pragma once
// Which page of worked examples fits a sum, from its four coefficients
// (a1, b1 of equation 1; a2, b2 of equation 2). Comparisons are exact.
namespace answers {

int helpPageCase(double a1, double b1, double a2, double b2);

}  // namespace answers
