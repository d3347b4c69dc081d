// "Exit Guide": the guide closes.
#include "guide/Guide1.h"

void Guide1::PushButton1_Action() { Close(); }
