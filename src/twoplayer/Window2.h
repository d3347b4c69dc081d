#pragma once
// The two-player window: two pupils share one keyboard and one screen, Player
// 1's panel above the grey line and Player 2's below it. Player 1's name and
// class come from the practice window; Player 2 keys in a name before play.
// Both players draw their sums from the one sum counter Module1::N, so the
// limit of 200 sums holds for the two together; points, percentage and
// messages belong to each player.
//
// The window is data plus handlers. Its designed layout and event table are
// in Window2Layout.cpp; the handlers are grouped by what they do:
//   Window2LifeCycle.cpp  opening, "Quit", "Back To 1 Player", close requests
//   Window2Entry.cpp      the type-of-sums line, Player 2's name, "OK", "Start"
//   Window2Serving.cpp    the two Continue buttons and GetSums
//   Window2Answers.cpp    the answer fields' focus highlight and key filter
//   Window2Marking.cpp    checking, marking, scoreboard, percentage, message
//   Window2Report.cpp     the printed two-player report
// Every handler of one player has a twin for the other that differs only in
// the names it uses; Window2Panels.h lists those names once.
#include "platform/Window.h"
#include "state/SumArray.h"

class Window2 : public platform::WindowOf<Window2> {
    Q_OBJECT

public:
    static platform::WindowDesign design();
    static std::vector<platform::ControlDesign> controls();
    static const platform::Handlers<Window2>& handlers();

    // --- players' entry and the start of play ---
    void NameField2_TextChange();
    void PushButton5_Action();
    void StartButton_Action();
    void StaticText3_Open();

    // --- leaving the window ---
    void QuitButton_Action();
    void PushButton2_Action();

    // --- serving sums ---
    void ContinueButton1_Action();
    void ContinueButton2_Action();
    void GetSums();

    // --- checking and marking ---
    void OKButton1_Action();
    void OKButton2_Action();

    // --- the printed report ---
    void PrintButton_MouseExit();
    void PrintButton_MouseEnter();
    void PrintButton_Action();

    // --- answer fields: focus highlight and key filter ---
    void Answer1_LostFocus();
    void Answer1_GotFocus();
    bool Answer1_KeyDown(const QString& key);
    void Answer1a_LostFocus();
    void Answer1a_GotFocus();
    bool Answer1a_KeyDown(const QString& key);
    void Answer2_LostFocus();
    void Answer2_GotFocus();
    bool Answer2_KeyDown(const QString& key);
    void Answer2a_LostFocus();
    void Answer2a_GotFocus();
    bool Answer2a_KeyDown(const QString& key);

    // The players' records, read-only (player 1 or 2).
    QString playerName(int player) const { return player == 1 ? Name1 : Name2; }
    QString playerClass(int player) const { return player == 1 ? Class1 : Class2; }
    int sumsServed(int player) const { return player == 1 ? Sn1 : Sn2; }
    // The sum number (index into Module1's per-sum arrays) of the player's i-th sum.
    int sumNumber(int player, int i) const { return player == 1 ? P1N[i] : P2N[i]; }
    int points(int player) const { return player == 1 ? P1Score : P2Score; }
    double sumsRight(int player) const { return player == 1 ? SumsCorrect1 : SumsCorrect2; }
    int scoreboard(int player) const { return player == 1 ? SBoard1 : SBoard2; }
    double percentage(int player) const { return player == 1 ? P1Score1 : P2Score1; }

protected:
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Open() override;

    // The players' records; a new window starts with every one empty or 0.
    QString Name1;
    QString Name2;
    QString Class1;
    QString Class2;
    double P1Score1 = 0;  // percentage, one decimal
    double P2Score1 = 0;
    int SBoard1 = 0;      // points × 5
    int SBoard2 = 0;
    Module1::SumArray<int> P1N;  // at i: the sum number of Player 1's i-th sum
    int P1Score = 0;      // points: 2 for both answers right, 1 for one
    Module1::SumArray<int> P2N;
    int P2Score = 0;
    int Sn1 = 0;          // sums served to Player 1
    int Sn2 = 0;
    double SumsCorrect2 = 0;  // 1 for both answers right, 0.5 for one
    double SumsCorrect1 = 0;

private:
    // One handler body for both twins.
    void continueFor(int player);
    void markFor(int player);
    void showScoreAndMessage(int player);
    void setLook(int player, bool highlighted);
    bool answerKeyDown(const QString& key) const;

    int& served(int player) { return player == 1 ? Sn1 : Sn2; }
    Module1::SumArray<int>& sumNumbers(int player) { return player == 1 ? P1N : P2N; }
    int& pointsOf(int player) { return player == 1 ? P1Score : P2Score; }
    double& sumsRightOf(int player) { return player == 1 ? SumsCorrect1 : SumsCorrect2; }
    int& scoreboardOf(int player) { return player == 1 ? SBoard1 : SBoard2; }
    double& percentageOf(int player) { return player == 1 ? P1Score1 : P2Score1; }
};
