#include "shell/PrintCommands.h"

namespace shell {

void choosePageSetup() {}

}  // namespace shell
