#include "help/HelpPages.h"

namespace help {

void showPage(int page) { (void)page; }
void showProgramHelp() {}

}  // namespace help
