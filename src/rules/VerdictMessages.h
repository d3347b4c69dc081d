#pragma once
// The message line of a marked sum, the same in the practice and the
// two-player window: one of six praises when both answers are right, the
// right answers when one is, and one of six openings before them when both
// are wrong.
#include <QString>

namespace verdicts {

// The message for sum i, whose marking gave `verdict` ("correct", "only
// partly correct" or "wrong"), with the message number r drawn for it
// (1 to 6; any other number takes the sixth). The right answers follow as
// "x = 2; y = -1.50", in the sum's letters.
QString message(const QString& verdict, int r, int i);

}  // namespace verdicts
