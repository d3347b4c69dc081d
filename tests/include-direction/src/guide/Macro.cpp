// Includes practice/Window1.h through a macro, so the path appears only once the macro is
// expanded.
#define PRACTICE "practice/Window1.h"
#include PRACTICE
