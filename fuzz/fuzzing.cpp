#include "fuzzing.h"

#include "platform/fonts.h"

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>

namespace fuzzing {

void fail(const QString& what) {
    std::fprintf(stderr, "FUZZ FAILURE: %s\n", qPrintable(what));
    std::abort();
}

void typeKey(QWidget* field, uint8_t code, const QString& printable) {
    static const Qt::Key moves[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right,
                                    Qt::Key_Home,      Qt::Key_End,    Qt::Key_Up,   Qt::Key_Down};
    if (code < 200) {
        QTest::keyClick(field, printable.at(code % printable.size()).toLatin1());
    } else {
        const Qt::Key key = moves[code % 8];
        QTest::keyClick(field, key, code & 8 ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

namespace {

// Takes the window system's expose events away from the windows, so that no
// window is ever painted: painting is not what the targets check, and only
// made each input dearer (TESTING.md, "Fuzz targets").
class Unexposed : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Expose; }
};

}  // namespace

void ensureApplication() {
    static QApplication* application = nullptr;
    if (application) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    application = new QApplication(argc, argv);
    application->installEventFilter(new Unexposed(application));
    platform::loadProgramFonts();
}

void deliverPendingEvents() {
    if (!QCoreApplication::instance()) return;  // before the first input's window
    // Posted events alone leave the window system's queue to grow with every
    // window shown. Timers are left alone, so that no input's outcome hangs on
    // the clock (the flag holds on every Unix event dispatcher, not on X11 only).
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace fuzzing
