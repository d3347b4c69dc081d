// A widget-free file of the platform that reads Qt's key events.
#include <QtGui/QKeyEvent>
