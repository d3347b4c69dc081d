// The printed two-player report and the Print button's hover texts.
#include "twoplayer/Window2.h"

// STUB: the two-player report is not built yet. Until it is, "Print Reports"
// prints nothing and changes nothing in the window.
void Window2::PrintButton_Action() {}

// STUB: the hover texts belong with the report and come with it.
void Window2::PrintButton_MouseEnter() {}
void Window2::PrintButton_MouseExit() {}
