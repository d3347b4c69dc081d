#include "guide/Guides.h"

#include "guide/Guide1.h"

namespace guide {

void showElimination() { Guide1::instance().Show(); }
void showSubstitution() {}

}  // namespace guide
