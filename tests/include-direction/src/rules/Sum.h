// A rule of the folder itself, on numbers.
#include "platform/numbers.h"
