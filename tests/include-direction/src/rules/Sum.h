// A rule of the folder itself, on numbers.
#include "base/numbers.h"
