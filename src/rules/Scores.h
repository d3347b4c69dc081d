#pragma once
// The percentage both windows show and print: the points earned over the
// most the sums allow, 10 a sum.
namespace scores {

// `points` over `sums` × 10 as a percentage to a tenth, a half away from
// zero; 0 without a sum. Rounded on the exact fraction (exact::rounded), so
// that a half is a half: in doubles 201 points over 40 sums (50.25 %) come
// to 50.2499... and would round down.
double percentage(long long points, int sums);

}  // namespace scores
