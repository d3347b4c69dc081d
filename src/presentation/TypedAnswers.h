#pragma once
// Taking a pair of typed answers from their fields for marking, as both the
// practice window and the two-player window do it.
#include <optional>

namespace platform {
class TextField;
class StaticText;
}  // namespace platform

namespace marking {

struct Verdict {
    bool right1;
    bool right2;
};

// Reads the two fields into Module1::Y1 and Module1::Y2. While either is
// empty the first empty field gets the focus, `message` asks in pink for
// both answers, and nothing is judged. Otherwise both answers are normalised,
// recorded as sum `sum`'s answers (Y1a, Y2a) and judged against its expected
// texts; a text that is not a well-formed number ("1 2", "1.5.7", "12-", or
// nothing left after a lone "+") is wrong, whatever number it starts with.
std::optional<Verdict> takeTyped(platform::TextField& x, platform::TextField& y, platform::StaticText& message, int sum);

}  // namespace marking
