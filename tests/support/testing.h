#pragma once
// Shared set-up for the tests: every test starts from the state of a fresh
// launch, with the outside world (random numbers, ticks, date, fonts,
// printer) scripted by the test.
#include <QString>

namespace testing {

// Module1 as at launch, the seams back to their defaults, the decimal
// separator set to `separator` ("." or ","; empty: the system's own), and
// every window closed.
void freshStart(const QString& separator = QStringLiteral("."));

// The beeps since the last freshStart (the platform's counter runs on over
// the whole run).
int beeps();

}  // namespace testing
