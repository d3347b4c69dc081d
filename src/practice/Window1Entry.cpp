#include "practice/Window1.h"

bool Window1::EditField2_KeyDown(const QString& key) { Q_UNUSED(key); return false; }
bool Window1::EditField3_KeyDown(const QString& key) { Q_UNUSED(key); return false; }
bool Window1::EditField4_KeyDown(const QString& key) { Q_UNUSED(key); return false; }
bool Window1::EditField5_KeyDown(const QString& key) { Q_UNUSED(key); return false; }
bool Window1::EditField6_KeyDown(const QString& key) { Q_UNUSED(key); return false; }
bool Window1::EditField7_KeyDown(const QString& key) { Q_UNUSED(key); return false; }
void Window1::EditField2_TextChange() {}
void Window1::EditField3_TextChange() {}
void Window1::EditField4_TextChange() {}
void Window1::EditField5_TextChange() {}
void Window1::EditField6_TextChange() {}
void Window1::EditField7_TextChange() {}
void Window1::EditField2_LostFocus() {}
void Window1::EditField3_LostFocus() {}
void Window1::EditField4_LostFocus() {}
void Window1::EditField5_LostFocus() {}
void Window1::EditField6_LostFocus() {}
void Window1::EditField7_LostFocus() {}
void Window1::EditField3_GotFocus() {}
void Window1::EditField6_GotFocus() {}
bool Window1::EditField8_KeyDown(const QString& key) { Q_UNUSED(key); return false; }
bool Window1::EditField9_KeyDown(const QString& key) { Q_UNUSED(key); return false; }
void Window1::EditField8_TextChange() {}
void Window1::EditField9_TextChange() {}
void Window1::EditField8_LostFocus() {}
void Window1::EditField9_LostFocus() {}
void Window1::EqButton_Action() {}
