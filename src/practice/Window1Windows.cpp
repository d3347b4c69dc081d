#include "practice/Window1.h"

void Window1::InfoButton_Action() {}
void Window1::HelpButton_Action() {}
void Window1::GuideButton_Action() {}
void Window1::PushButton1_Action() {}
void Window1::QuitButton_Action() {}
bool Window1::Event_CancelClose(bool appQuitting) { Q_UNUSED(appQuitting); return false; }
