#pragma once
// The program's one menu bar: File, Activity and Help. Most commands push the
// practice window's button that does the same job, so a command and a click
// behave alike; which items are usable is decided by App's enabling rules
// each time before a menu is shown or a shortcut is carried out.
#include "platform/menus.h"

class Menu : public platform::MenuBar {
    Q_OBJECT

public:
    // The single instance, built with its three menus on first use.
    static Menu& instance();
    // Drops the instance at the end of the run.
    static void drop();

    // The rows of the File, Activity and Help menus, each its title first.
    static std::vector<platform::MenuItemDesign> Untitled1();
    static std::vector<platform::MenuItemDesign> Untitled2();
    static std::vector<platform::MenuItemDesign> Untitled3();

private:
    Menu();
};
