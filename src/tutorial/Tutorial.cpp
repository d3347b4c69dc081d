/*
 * Opens the first or last tutorial page for other windows.
 */
#include "tutorial/Tutorial.h"

#include "tutorial/Revision.h"

namespace tutorial {

void showFirstPage() { Revision::instance().Show(); }
void showLastPage() { Revision3::instance().Show(); }

}  // namespace tutorial
