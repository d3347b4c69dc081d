// A rule on numbers that reaches for controls; the widget header that
// platform/Widgets.h includes is charged to nobody but this.
#include "base/numbers.h"
#include "platform/Widgets.h"
