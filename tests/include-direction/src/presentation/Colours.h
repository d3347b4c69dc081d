// What several windows show, in Qt's colours.
#include <QtGui/QColor>
