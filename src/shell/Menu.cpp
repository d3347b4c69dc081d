/*
 * Builds the program's single menu bar from the rows of its three menus. One static pointer holds
 * the bar: instance() makes it on first use and drop() deletes it.
 */
#include "shell/Menu.h"

using platform::MenuItemDesign;

namespace {

// A function-local static, handed out by reference, so that instance() and drop() read and write
// the same pointer.
Menu*& single() {
    static Menu* menu = nullptr;
    return menu;
}

// Joins the File, Activity and Help rows, in that order, into the one list the MenuBar constructor
// takes.
std::vector<MenuItemDesign> allMenus() {
    std::vector<MenuItemDesign> rows;
    for (auto part : {Menu::Untitled1(), Menu::Untitled2(), Menu::Untitled3()})
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

}  // namespace

Menu::Menu() : MenuBar(allMenus()) {}

Menu& Menu::instance() {
    // Made lazily. After drop() the pointer is null again, so a later call builds a fresh bar.
    if (!single()) single() = new Menu();
    return *single();
}

// The pointer is reset after the delete, so instance() never hands out a deleted bar.
void Menu::drop() {
    delete single();
    single() = nullptr;
}

// Shortcuts are Ctrl keys, which the menus own in every window; "Ctrl+?" is
// typed Ctrl+Shift+/ on most keyboards.
std::vector<MenuItemDesign> Menu::Untitled1() {
    return {
        {"UntitledMenu2", "File", "", false, MenuItemDesign::Title},
        {"FilePageSetup", "Page Setup...", "", false, MenuItemDesign::Item},
        {"FilePrint", "Print...", "Ctrl+P", false, MenuItemDesign::Item},
        {"FileQuit", "Quit", "Ctrl+Q", false, MenuItemDesign::QuitItem},
    };
}

std::vector<MenuItemDesign> Menu::Untitled2() {
    // Separators sit between Info, Teach and the three sum commands.
    return {
        {"Activity", "Activity", "", false, MenuItemDesign::Title},
        {"Info", "Info...", "Ctrl+I", true, MenuItemDesign::Item},
        {"UntitledMenu1", "-", "", true, MenuItemDesign::Separator},
        {"Teach", "Teach Me (Tutorial)...", "Ctrl+T", false, MenuItemDesign::Item},
        {"UntitledMenu0", "-", "", true, MenuItemDesign::Separator},
        {"Guide", "Guide Me...", "Ctrl+G", false, MenuItemDesign::Item},
        {"Help", "Help Me...", "Ctrl+H", false, MenuItemDesign::Item},
        {"Cont", "Continue (Next Sum)...", "Ctrl+N", false, MenuItemDesign::Item},
    };
}

std::vector<MenuItemDesign> Menu::Untitled3() {
    return {
        {"HelpMenu", "Help", "", true, MenuItemDesign::Title},
        {"ProgHelp", "Tandrel Help...", "Ctrl+?", true, MenuItemDesign::Item},
        {"AppleAbout", "About Tandrel...", "", false, MenuItemDesign::AboutItem},
    };
}
