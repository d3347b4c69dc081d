#include "practice/Window1.h"

void Window1::PrintButton_Action() {}
