// Preloaded into a program under measurement: once the event loop has run
// once with a window shown, the program quits.
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

void quitOnceShown() {
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) {
                QCoreApplication::processEvents();
                std::_Exit(0);
            }
        quitOnceShown();
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(quitOnceShown)
