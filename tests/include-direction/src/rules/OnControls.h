// A rule on numbers that reaches for controls.
#include "platform/numbers.h"
#include "platform/Widgets.h"
