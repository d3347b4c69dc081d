// A rule that asks which object has the focus through a GUI class it declares
// itself, with the function weak: a weak reference that nothing defines links
// as null, so without more the library would link alone.
#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QObject;
class QGuiApplication {
public:
    [[gnu::weak]] static QObject* focusObject();
};
QT_END_NAMESPACE

QObject* objectInFocus() { return QGuiApplication::focusObject(); }
