#include "practice/Window1.h"

void Window1::OKButton_Action() {}
