// The window runtime: controls and events, on Qt's widgets.
#pragma once
#include <QtWidgets/QWidget>
