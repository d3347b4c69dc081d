/*
 * Keeps, for each player, one entry of control names and a limit message, which panel() hands to
 * the shared handlers so that one body serves both players.
 */
#include "twoplayer/Window2Panels.h"

namespace twoplayer {

const Panel& panel(int player) {
    static const Panel panels[] = {
        {1, "P1Text", "P1Rectangle", "EquationNumber1", "EqText1", "EqText1a", "Answer1", "Answer1a", "OKButton1",
         "ContinueButton1", "RorWStaticText1", "ScoreText1", "StaticText6", "StaticText10", "StaticText12",
         "StaticText9", "StaticText19",
         "Maximum number of sums reached. Please print reports if Player 2 is ready."},
        {2, "P2Text", "P2Rectangle", "EquationNumber2", "EqText2", "EqText2a", "Answer2", "Answer2a", "OKButton2",
         "ContinueButton2", "RorWStaticText2", "ScoreText2", "StaticText8", "StaticText11", "StaticText14",
         "StaticText17", "StaticText18",
         "Maximum number of sums reached. Please print reports if Player 1 is ready."},
    };
    // Any number other than 1, such as 0 or 3, gets Player 2's entry.
    return panels[player == 1 ? 0 : 1];
}

}  // namespace twoplayer
