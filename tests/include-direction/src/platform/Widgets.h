// The window runtime: controls and events, on Qt's widgets.
#include <QtWidgets/QWidget>
