#pragma once
// The colours of the texts a pupil reads: messages, instructions, hints and
// verdicts, by window and role. Each keeps the hue of the colour the window
// was designed with and is only as much darker (lower lightness, the same
// hue) as it takes to read at 4.5 : 1 against what is painted behind it: the
// window's backdrop with its grid lines, a panel of the practice window's
// picture, or a white box. A role shown in both the practice and the
// two-player window has one colour, dark enough for either.
//
// Texts greyed on purpose (a type of sums not chosen, the player whose turn
// it is not) keep their designed colours where they are set.
#include <QColor>

namespace textcolours {

// The message line of the practice window (on the backdrop between the
// panels) and the players' message lines of the two-player window.
namespace message {
inline constexpr QColor kPrompt(141, 83, 0);     // "Type in your answers." (orange)
inline constexpr QColor kWarning(161, 59, 110);  // "Please key in both answers." (pink)
inline constexpr QColor kVerdict(0, 113, 0);     // every verdict, right or wrong (green)
}  // namespace message

namespace practice {
inline constexpr QColor kOpening(0, 113, 0);       // "To begin, enter your name ..." (green)
inline constexpr QColor kRefusal(196, 0, 0);       // a keyed-in pair refused (red)
inline constexpr QColor kCapsLock(196, 0, 0);      // a capital typed as a letter of an unknown (red)
inline constexpr QColor kHintLine(117, 117, 117);  // the grey hint line under the sum
inline constexpr QColor kHintBox(227, 45, 0);      // "Click a Button Below" in its framed box
inline constexpr QColor kLabel(42, 134, 26);       // the green labels, "Please type in your name:" among them
inline constexpr QColor kInstruction(39, 135, 35); // "Solve the simultaneous equations:" above the sum
}  // namespace practice

namespace twoplayer {
inline constexpr QColor kInstruction(0, 126, 0);  // the message lines' own green; "Solve the simultaneous equations"
inline constexpr QColor kLabel(0, 126, 0);        // the title, "Player 1 answer:", "x =", "Scoreboard 1" ...
}  // namespace twoplayer

// Both guides.
namespace guide {
inline constexpr QColor kAdvice(0, 128, 0);         // the message line's guidance (green)
inline constexpr QColor kError(226, 0, 0);          // the message line's refusals (red)
inline constexpr QColor kNote(112, 112, 112);       // the grey notes on decimals and what to key in
inline constexpr QColor kInstruction(31, 129, 27);  // "Solve the simultaneous equations:"
inline constexpr QColor kWrongEntry(236, 0, 0);     // an entry judged wrong, in its white field (red)
inline constexpr QColor kRetyped(117, 117, 117);    // a wrong entry being typed over (grey)
}  // namespace guide

// The instruction lines of the three tutorial pages.
namespace tutorial {
inline constexpr QColor kInstruction(226, 0, 13);  // the line as a page opens (red)
inline constexpr QColor kStarted(0, 0, 255);       // once a method is started (blue)
inline constexpr QColor kClosing(226, 0, 7);       // when the first method ends (red)
inline constexpr QColor kHint(235, 20, 28);        // the line at the foot that points to the '?' markers
inline constexpr QColor kExplainedTerm(222, 0, 0); // the terms a '?' explanation points at (red)
}  // namespace tutorial

// The program help.
namespace mainhelp {
inline constexpr QColor kDescription(0, 64, 128);  // what a type of sums is, beside the level explainer
inline constexpr QColor kNote(0, 0, 128);          // the note on the tutorial page
}  // namespace mainhelp

}  // namespace textcolours
