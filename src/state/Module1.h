#pragma once
// Module-wide state shared by every window: the current sum, the sums done so
// far (per-sum arrays indexed by the sum number), the scores and the flags by
// which the windows coordinate. Every value starts at 0, empty or absent, and
// lasts for one run of the program.
#include "state/SumArray.h"

#include <QDate>
#include <QString>

namespace Module1 {

// --- per-sum arrays, index = sum number 1..200 (0 unused) -------------------
inline SumArray<int> QN;
inline SumArray<double> A1, B1, A2, B2;
inline SumArray<double> Ans1, Ans2;
inline SumArray<QString> Eq1, Eq2;
inline SumArray<QString> V1, V2;
inline SumArray<QString> Ans1s, Ans2s;
inline SumArray<QString> Y1a, Y2a;
inline SumArray<QString> r1, r2;
inline SumArray<QString> Indicator;

// --- current sum and type of sums --------------------------------------------
inline int N = 0;        // sums started so far; never lowered
inline int MaxNo = 0;    // the limit of sums, 200 once a sum has been started
inline int Level = 0;    // 0 none, 1 Average, 2 Challenging, 3 Sums by User
inline QString L;        // level name for the reports
inline int w = 0;        // help-page case 0..8
inline double Con1 = 0, Con2 = 0;
inline QString As1, Bs1, As2, Bs2;

// --- checking of one sum -----------------------------------------------------
inline QString Y1, Y2;
inline QString RorW;
inline int R = 0;
inline QString RW;

// --- score of one-player practice ---------------------------------------------
inline double SumsCorrect = 0;
inline double Score = 0;
inline double SBoard = 0;
inline double score1 = 0;
inline int GuideMarks = 0;
inline int Helpmarks = 0;
inline int GuideUse = 0;
inline int HelpUse = 0;

// --- awards and bombs ----------------------------------------------------------
inline int NQ = 0, NQ1 = 0, NQ2 = 0;
inline int Score2 = 0;
inline int Wrong = 0;
inline double Hold = 0;
inline int NAwards = 0;
inline int NBombs = 0;

// --- clock ---------------------------------------------------------------------
inline int s = 0;        // start of the current sum's clock, whole seconds of the tick counter
inline int s1 = 0;       // whole seconds elapsed on the current sum
inline int m = 0;        // whole minutes of the clock text
inline double TotalSec = 0;
inline int AveMin = 0;
inline double AveSec = 0;

// --- pupil data ----------------------------------------------------------------
inline QString Name;
inline QString DateS;
inline QDate da;

// --- printing and window coordination ------------------------------------------
inline QString PageSetup;
inline int Count = 0;
inline int flag2 = 0;    // 1 once a report has been printed
inline int switch_ = 0;  // 1 lets Window1 and Window2 close without asking
inline int Que = 0;      // 0 until two-player play begins, then the player being served

// --- decimal separator and marks (set when Window1 opens) ----------------------
inline QString DecPt;
inline QString Tik, Cros, Fon;

// --- equation entry --------------------------------------------------------------
inline int Tem = 0;      // caret position restored after a take-back

// --- generator work values (meaningless between calls) ---------------------------
inline double a = 0;
inline int ai = 0;
inline double an = 0;
inline int ani = 0;
inline double b = 0;
inline double d = 0;
inline int d1 = 0;
inline double e = 0;
inline int e1 = 0;
inline int Cue = 0;
inline int Flag = 0;
inline double g = 0, j = 0, f = 0;

// --- number texts ------------------------------------------------------------------
QString TwoDecimalPlaces(double value);
QString FourDecimalPlaces(double value);
QString RemoveDot(const QString& text);

// --- sum generators -----------------------------------------------------------------
void AverageSums();
void ChallengingSums();

// Puts every value back to its start value, as at launch (for tests).
void reset();

}  // namespace Module1
