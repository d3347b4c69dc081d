#include "guide/Guides.h"

#include "guide/Guide1.h"
#include "guide/Guide2.h"
#include "state/Module1.h"

namespace guide {

namespace {

// A guide left open on an older sum is closed, of either kind: it can hand
// nothing to the current sum, and Guide Me never shows another sum's
// half-done steps.
template <class G>
void closeIfStale() {
    if (G* open = G::existing(); open && open->openedOn() != Module1::N) open->Close();
}

// The open guide of the current sum, or a fresh one.
template <class G>
G& guideOfCurrentSum() {
    closeIfStale<Guide1>();
    closeIfStale<Guide2>();
    return G::instance();
}

}  // namespace

void showElimination() { guideOfCurrentSum<Guide1>().Show(); }
void showSubstitution() { guideOfCurrentSum<Guide2>().Show(); }

}  // namespace guide
