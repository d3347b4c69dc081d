// Reads a widget through a header that is not ours.
#include "../../outside/Generated.h"
