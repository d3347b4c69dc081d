// A widget-free header with a block that only the widget side reads: the
// widget-free library never defines the macro, and a window file that
// includes this header has read platform/Widgets.h already.
#ifdef QT_WIDGETS_LIB
#include "platform/Widgets.h"
#endif
