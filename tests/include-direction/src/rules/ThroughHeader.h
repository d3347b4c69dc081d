// A widget-free header that reaches for a colour of Qt's GUI module.
#include "rules/Sum.h"
#include <QtGui/QColor>
