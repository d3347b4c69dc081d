#include "practice/Window1.h"

void Window1::RadioButton1_Action() {}
void Window1::RadioButton1_MouseEnter() {}
void Window1::RadioButton1_MouseExit() {}
void Window1::RadioButton2_Action() {}
void Window1::RadioButton2_MouseEnter() {}
void Window1::RadioButton2_MouseExit() {}
void Window1::RadioButton3_Action() {}
void Window1::RadioButton3_MouseEnter() {}
void Window1::RadioButton3_MouseExit() {}
void Window1::StartButton_MouseEnter() {}
void Window1::StartButton_MouseExit() {}
void Window1::PushButton1_MouseEnter() {}
void Window1::PushButton1_MouseExit() {}
void Window1::PrintButton_MouseEnter() {}
void Window1::PrintButton_MouseExit() {}
void Window1::NameField_TextChange() {}
void Window1::DateField_Open() {}
void Window1::Event_Open() {}
void Window1::radioEnter(int member) { Q_UNUSED(member);}
void Window1::radioExit(int member) { Q_UNUSED(member);}
void Window1::radioChosen(int member) { Q_UNUSED(member);}
