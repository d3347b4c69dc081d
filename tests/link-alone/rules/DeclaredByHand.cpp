// A rule that reaches the window in front through a GUI class it declares
// itself: it compiles without any header of the GUI.
#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QWidget;
class QApplication {
public:
    static QWidget* activeWindow();
};
QT_END_NAMESPACE

QWidget* windowInFront() { return QApplication::activeWindow(); }
