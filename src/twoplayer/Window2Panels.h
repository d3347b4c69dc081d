#pragma once
// The names by which Player 1's panel and Player 2's differ. Each handler of
// one player has a twin for the other; both run one body that takes its
// names from here.
#include <QColor>

namespace twoplayer {

struct Panel {
    int player;
    const char* label;           // "Player 1" / "Player 2"
    const char* frame;           // the rectangle behind the label
    const char* equationNumber;  // the player's own count of sums
    const char* equation1;
    const char* equation2;
    const char* answerX;
    const char* answerY;
    const char* okButton;
    const char* continueButton;
    const char* message;
    const char* scoreboard;
    const char* solveLabel;      // "Solve the simultaneous equations"
    const char* questionLabel;   // "Question Number:"
    const char* answerHeading;   // "Player 1 answer:" / "Player 2 answer:"
    const char* xLabel;          // "x ="
    const char* yLabel;          // "y ="
    const char* limitMessage;
};

// Player 1 or 2.
const Panel& panel(int player);
inline int otherPlayer(int player) { return player == 1 ? 2 : 1; }

// The two looks of a player's label and its frame: highlighted while one of
// the player's answer fields has the keyboard focus, else plain.
inline const QColor kHighlightedText(255, 0, 0);
inline const QColor kHighlightedFrame(255, 248, 241);
inline const QColor kPlainText(240, 213, 195);
inline const QColor kPlainFrame(248, 248, 248);

}  // namespace twoplayer
