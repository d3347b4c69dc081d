#pragma once
// The last steps of a guided solution, which both guides show in rows of the
// same names: the term moved to the right-hand side (EditField3,
// PushButton6), the right-hand side or the final answer (StaticText11,
// EditField4, PushButton7, StaticText12) and the second unknown
// (StaticText14, EditField5, PushButton8, StaticText13). The last accepted
// answer captions PushButton1 "Done". The verdicts are those of rules/StepRules.h.
#include "rules/StepRules.h"

namespace platform {
class Window;
class TextField;
}

namespace guide {

// A refused entry: the message in red in AdviceText, the entry kept and
// focused again. Every check of both guides answers a wrong entry so.
void refuse(platform::Window& guide, platform::TextField& entry, const QString& message);

// The unknown found first, given to four decimals where it has more: its
// field `entry` is locked, its OK `button` hidden, and the row below asks for
// it to two decimals (Ans1StaticText2, Ans1EditField2 and its OK `retryButton`).
void askForTwoPlaces(platform::Window& guide, platform::TextField& entry, const char* button,
                     const char* retryButton);

// An answer given to two decimals in `entry`: the second unknown, or the
// unknown found first given again, right as the guide's working gives it or
// as the exact answer (judgeTwoPlaceAnswer). True when it is right;
// otherwise it is refused, a wrong value with the guide's message `wrong`.
bool checkTwoPlaceAnswer(platform::Window& guide, platform::TextField& entry, const QString& working,
                         const QString& exact, const QString& wrong);

// The moved term keyed into EditField3 (the action of PushButton6). A right
// term completes the right-hand side in StaticText15 and opens the
// right-hand-side row, with a note on decimals where one is needed.
void checkMovedTerm(platform::Window& guide, const WorkingValues& work, const Sum& sum);

// The value keyed into EditField4 (the action of PushButton7): the final
// answer when its label is bare, else the right-hand side, which opens the
// last row.
void checkRightHandSide(platform::Window& guide, const WorkingValues& work, const Sum& sum,
                        const RightHandSideRules& rules = {});

// The second unknown keyed into EditField5 (the action of PushButton8);
// `praise` is the guide's message for a right value.
void checkSecondUnknown(platform::Window& guide, const WorkingValues& work, const QString& praise);

}  // namespace guide
