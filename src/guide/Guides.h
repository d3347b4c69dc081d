#pragma once
// The two "Guide Me" windows, as the practice window opens them.
namespace guide {

// The guide by elimination, for a sum whose four coefficients are non-zero.
void showElimination();
// The guide by substitution, for a sum with a zero coefficient.
void showSubstitution();

}  // namespace guide
