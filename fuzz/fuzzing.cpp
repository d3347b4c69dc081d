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

void ensureApplication() {
    static QApplication* application = nullptr;
    if (application) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    application = new QApplication(argc, argv);
    platform::loadProgramFonts();
}

void deliverPostedEvents() {
    if (!QCoreApplication::instance()) return;  // before the first input's window
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace fuzzing
