#include "fuzzing.h"

#include "platform/fonts.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace fuzzing {

void fail(const QString& what) {
    std::fprintf(stderr, "FUZZ FAILURE: %s\n", qPrintable(what));
    std::abort();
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

}  // namespace fuzzing
