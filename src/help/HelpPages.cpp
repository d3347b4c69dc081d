#include "help/HelpPages.h"

namespace help {

void showPage(int page) { (void)page; }

}  // namespace help
