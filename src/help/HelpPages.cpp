/*
 * Shows the single window of page 1 to 8; any other number shows nothing.
 */
#include "help/HelpPages.h"

#include "help/HelpWindows.h"

namespace help {

void showPage(int page) {
    switch (page) {
    case 1: HelpWindow1::instance().Show(); break;
    case 2: HelpWindow2::instance().Show(); break;
    case 3: HelpWindow3::instance().Show(); break;
    case 4: HelpWindow4::instance().Show(); break;
    case 5: HelpWindow5::instance().Show(); break;
    case 6: HelpWindow6::instance().Show(); break;
    case 7: HelpWindow7::instance().Show(); break;
    case 8: HelpWindow8::instance().Show(); break;
    default: break;
    }
}

}  // namespace help
