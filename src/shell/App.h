#pragma once
// The application object: the menu bar's enabling rules and the ten menu
// commands. It keeps no state of its own; the commands act on the practice
// window's buttons, which hold the state the rules read.
namespace platform {
class MenuBar;
}

class App {
public:
    // The one application object, made by the start-up and never replaced.
    static App& instance();
    // Makes the application object, once; a second call finds the first.
    static App& create();

    // The menu bar whose enabling the application object handles.
    void setMenuBar(platform::MenuBar& menuBar);

    // Run before a menu is shown and before a menu shortcut is carried out,
    // after every item without AutoEnable has been made unusable. Only ever
    // makes items usable.
    void Event_EnableMenuItems();

    // The menu commands. Each returns false: the command is not claimed, so
    // after Quit the program goes on with its own quit.
    bool _AppleAbout_Action();
    bool _FileQuit_Action();
    bool _FilePrint_Action();
    bool _FilePageSetup_Action();
    bool _Continue_Action();
    bool _Help_Action();
    bool _Info_Action();
    bool _ProgHelp_Action();
    bool _Teach_Action();
    bool _Guide_Action();

private:
    App() = default;
    void makeUsable(const char* itemName);

    platform::MenuBar* menuBar_ = nullptr;
};
