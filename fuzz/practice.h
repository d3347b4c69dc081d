#pragma once
// The practice window kept ready for the fuzz targets: keying in a pair, or
// with a computer-set sum awaiting its answers.
class Window1;

namespace fuzzing {

// Sums by User with the entry rows shown and empty; the window is made
// afresh when the sums run out.
Window1& keyingIn();

// An Average sum awaiting its answers, the answer fields empty.
Window1& awaitingAnswers();

// The practice window made afresh, with no sum yet, the type of sums chosen
// (1 Average, 3 Sums by User) and the first sum started: an input that runs
// from here does the same whatever ran before it.
Window1& startedAfresh(int level);

}  // namespace fuzzing
