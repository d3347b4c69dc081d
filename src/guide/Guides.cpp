#include "guide/Guides.h"

namespace guide {

void showElimination() {}
void showSubstitution() {}

}  // namespace guide
