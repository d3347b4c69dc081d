// A precompiled header of the widget-free library that holds a header of
// Qt's GUI module beside Qt Core's.
#include <QtCore/QString>
#include <QtGui/QFont>
