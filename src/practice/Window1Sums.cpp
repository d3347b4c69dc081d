#include "practice/Window1.h"

void Window1::StartButton_Action() {}
void Window1::ContinueButton_Action() {}
bool Window1::Answer1_KeyDown(const QString& key) { Q_UNUSED(key); return false; }
bool Window1::Answer2_KeyDown(const QString& key) { Q_UNUSED(key); return false; }
void Window1::Answer1_GotFocus() {}
void Window1::Answer2_GotFocus() {}
void Window1::Timer1_Action() {}
bool Window1::sumInProgress() const { return false; }
bool Window1::answerKeyDown(platform::TextField& field, const QString& key) { Q_UNUSED(field); Q_UNUSED(key); return false; }
void Window1::setHelpPageCase() {}
void Window1::storeEquationTexts() {}
void Window1::storeExpectedAnswers() {}
void Window1::startClock() {}
