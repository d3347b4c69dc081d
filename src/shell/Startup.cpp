#include "shell/Startup.h"

#include "platform/Window.h"
#include "platform/fonts.h"
#include "platform/look.h"
#include "practice/Window1.h"
#include "shell/App.h"
#include "shell/Menu.h"

#include <QApplication>
#include <clocale>

namespace shell {

namespace {

// Each menu item's name and the App handler it runs.
void addMenuHandlers(Menu& menu) {
    const struct {
        const char* item;
        bool (App::*handler)();
    } bindings[] = {
        {"AppleAbout", &App::_AppleAbout_Action}, {"FileQuit", &App::_FileQuit_Action},
        {"FilePrint", &App::_FilePrint_Action},   {"FilePageSetup", &App::_FilePageSetup_Action},
        {"Cont", &App::_Continue_Action},         {"Help", &App::_Help_Action},
        {"Info", &App::_Info_Action},             {"ProgHelp", &App::_ProgHelp_Action},
        {"Teach", &App::_Teach_Action},           {"Guide", &App::_Guide_Action},
    };
    for (const auto& b : bindings)
        menu.bind(QString::fromLatin1(b.item), [handler = b.handler] { return (App::instance().*handler)(); });
}

}  // namespace

void StartUp() {
    // Windows close and reopen all the time (the practice window hides while
    // two pupils play); only the quit routine ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::useProgramLook();
    platform::loadProgramFonts();
    // Module1's globals and per-sum arrays are static: they exist, at zero or
    // empty, before any code can index them.

    // The menu bar and its bindings come before the first window, so the
    // practice window shows it and the first enabling finds every command.
    App& app = App::create();
    Menu& menu = Menu::instance();
    app.setMenuBar(menu);
    addMenuHandlers(menu);

    Window1::instance();
}

void ShutDown() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::Windows::discardAll();
    Menu::drop();
}

int Main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The application object has put the C library's number format into the
    // pupil's locale. The program's own conversions do not read it; with the
    // point restored, no other call can write a comma where a point is meant.
    std::setlocale(LC_NUMERIC, "C");
    StartUp();
    const int exitCode = QApplication::exec();
    ShutDown();
    return exitCode;
}

}  // namespace shell
