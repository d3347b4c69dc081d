// Renders windows of the program in named states to PNG files, so anyone can
// look at what a pupil sees:  build/bin/tandrel-screens [state ...]
// writes build/screens/<state>.png (all states when none is named).
#include "screens.h"

#include "platform/Window.h"
#include "platform/fonts.h"
#include "platform/look.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>

int main(int argc, char* argv[]) {
    // The platform must be chosen before the QApplication is built. The offscreen one lets windows
    // render and be grabbed without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::useProgramLook();
    platform::loadProgramFonts();
    // The arguments after the program name are state names. With none, every registered state is
    // rendered in registry order.
    QStringList wanted = application.arguments().mid(1);
    const auto& states = screens::states();
    if (wanted.isEmpty())
        for (const auto& state : states) wanted << state.name;
    // Pictures go into a screens folder beside the binary's folder, one level up from it.
    QDir out(QCoreApplication::applicationDirPath());
    out.cdUp();
    out.mkpath(QStringLiteral("screens"));
    out.cd(QStringLiteral("screens"));
    int failures = 0;
    for (const QString& name : wanted) {
        const auto it = std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.name == name; });
        if (it == states.end()) {
            std::fprintf(stderr, "no state named %s\n", qPrintable(name));
            ++failures;
            continue;
        }
        // Each state starts from a fresh launch, so it inherits no window or Module1 value from
        // the state before it.
        screens::reset();
        QWidget* window = it->enter();
        // Pending events run before the grab, so the window is drawn as it stands.
        QTest::qWait(50);
        const QString file = out.filePath(name + QStringLiteral(".png"));
        if (!window || !window->grab().save(file)) {
            std::fprintf(stderr, "could not render %s\n", qPrintable(name));
            ++failures;
            continue;
        }
        std::printf("%s\n", qPrintable(file));
    }
    platform::Windows::discardAll();
    // The exit status is the count of unknown or unrendered states, 0 when all succeed.
    return failures;
}
