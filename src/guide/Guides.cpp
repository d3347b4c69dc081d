#include "guide/Guides.h"

#include "guide/Guide1.h"

namespace guide {

namespace {

// The open guide of the current sum. A guide left open on an older sum is
// closed first: Guide Me never shows another sum's half-done steps.
template <class G>
G& guideOfCurrentSum() {
    if (G* open = G::existing(); open && open->openedOn() != Module1::N) open->Close();
    return G::instance();
}

}  // namespace

void showElimination() { guideOfCurrentSum<Guide1>().Show(); }
void showSubstitution() {}

}  // namespace guide
