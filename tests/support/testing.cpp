#include "support/testing.h"

#include <QCoreApplication>

#include "platform/Window.h"
#include "platform/desktopseams.h"
#include "platform/fonts.h"
#include "base/numbers.h"
#include "platform/printing.h"
#include "base/seams.h"
#include "state/Module1.h"

namespace testing {

namespace {

int beepsAtStart = 0;

// Windows the last test left open are deleted while the application still
// exists, so the leak checker sees nothing of them.
void discardAtExit() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    qAddPostRoutine([] { platform::Windows::discardAll(); });
}

}  // namespace

void freshStart(const QString& separator) {
    discardAtExit();
    platform::loadProgramFonts();
    platform::Windows::discardAll();
    platform::setQuitAction([](int) {});
    Module1::reset();
    platform::setSystemDecimalSeparator(separator);
    platform::scriptRandom({});
    platform::setRandomSource(nullptr);
    platform::setTicks(nullptr);
    platform::setToday(nullptr);
    platform::setInstalledFonts(nullptr);
    platform::setWebOpener([](const QString&) {});
    // A real dialog would wait for a pupil: unless a test says otherwise,
    // both print dialogs are cancelled.
    platform::setPrinterDialog(
        [](const platform::PageSetup*, const QString&) { return std::unique_ptr<platform::PageGraphics>(); });
    platform::setPageSetupDialog([](platform::PageSetup&) { return false; });
    beepsAtStart = platform::beepCount();
}

int beeps() { return platform::beepCount() - beepsAtStart; }

}  // namespace testing
