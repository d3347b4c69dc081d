/*
 * Holds the per-sum index-fault count and the switch that tolerates faults, and puts every Module1
 * value back to its start value.
 */
#include "state/Module1.h"

#include <QtGlobal>

namespace Module1 {

int& indexFaults() {
    static int faults = 0;
    return faults;
}

bool& toleratesIndexFaults() {
    static bool tolerated = false;
    return tolerated;
}

// Counts the fault and logs it. Q_ASSERT_X acts only in debug builds, where it stops the program
// unless toleratesIndexFaults() has been set true.
void reportIndexFault(int index) {
    ++indexFaults();
    qCritical("Module1: per-sum array index %d is outside 0..200; nothing written", index);
    Q_ASSERT_X(toleratesIndexFaults(), "Module1", "per-sum array index outside 0..200");
}

void reset() {
    // Per-sum arrays are cleared in groups by element type, since each initializer list must hold
    // pointers of a single type.
    for (auto* array : {&A1, &B1, &A2, &B2, &Ans1, &Ans2}) array->clear();
    for (auto* array : {&Eq1, &Eq2, &V1, &V2, &Ans1s, &Ans2s, &Y1a, &Y2a, &r1, &r2, &Indicator})
        array->clear();
    QN.clear();

    N = MaxNo = Level = w = 0;
    L.clear();
    Con1 = Con2 = 0;
    As1.clear(); Bs1.clear(); As2.clear(); Bs2.clear();
    Y1.clear(); Y2.clear(); RorW.clear(); RW.clear();
    R = 0;
    SumsCorrect = Score = SBoard = score1 = 0;
    GuideMarks = Helpmarks = GuideUse = HelpUse = 0;
    NQ = NQ1 = NQ2 = Score2 = Wrong = NAwards = NBombs = 0;
    Hold = 0;
    s = s1 = m = AveMin = 0;
    TotalSec = AveSec = 0;
    Name.clear(); DateS.clear();
    da = QDate();
    PageSetup.clear();
    Count = flag2 = switch_ = Que = 0;
    DecPt.clear(); Tik.clear(); Cros.clear(); Fon.clear();
    Tem = 0;
    a = an = b = d = e = g = j = f = 0;
    ai = ani = d1 = e1 = Cue = Flag = 0;
    // The fault count returns to zero, but toleratesIndexFaults() is left as it is, so a test's
    // setting survives the reset.
    indexFaults() = 0;
}

}  // namespace Module1
