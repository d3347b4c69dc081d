// Opening the help window from the Help menu, and closing it.
#include "help/MainHelp.h"

#include "help/HelpPages.h"

namespace help {

void showProgramHelp() { MainHelp::instance().Show(); }

}  // namespace help

// Nothing refuses the close: the window keeps nothing worth asking about.
void MainHelp::PushButton1_Action() { Close(); }
