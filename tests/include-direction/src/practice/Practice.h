// The entry header through which other window folders reach the practice
// window. What it includes is its own business, not that of the file that
// includes it.
#include "practice/Window1.h"
