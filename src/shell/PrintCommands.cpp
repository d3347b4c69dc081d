#include "shell/PrintCommands.h"

#include "platform/printing.h"
#include "state/Module1.h"

namespace shell {

void choosePageSetup() {
    // The dialog opens on a fresh default page, not on the stored text: the
    // pupil chooses the whole page again each time.
    platform::PageSetup setup;
    if (setup.PageSetupDialog()) Module1::PageSetup = setup.SetupString();
}

}  // namespace shell
