#pragma once
// The two quit confirmations. Both ask "Are you sure you want to Quit?" with
// the same layout; "Quit" ends the program in both. They differ in what
// "Don't Quit" does and in when the print hint shows:
// - QuitDialogBox (the practice window's Quit button before any report is
//   printed) always shows the hint, and "Don't Quit" makes sure the
//   practice window's Print, Quit and Continue buttons show as a marked sum
//   leaves them (the dialog hides none of them);
// - QuitDialogBox2 (every other way out) shows the hint only when there is
//   something printable that has not been printed, and "Don't Quit" only
//   closes it.
#include "platform/Window.h"

namespace shell {

platform::WindowDesign quitDialogDesign();
std::vector<platform::ControlDesign> quitDialogControls();

}  // namespace shell

class QuitDialogBox : public platform::WindowOf<QuitDialogBox> {
    Q_OBJECT

public:
    static platform::WindowDesign design() { return shell::quitDialogDesign(); }
    static std::vector<platform::ControlDesign> controls() { return shell::quitDialogControls(); }
    static const platform::Handlers<QuitDialogBox>& handlers();

    void Quit1_Action();
    void DonQuitButton_Action();

protected:
    void Event_Paint(QPainter& g) override;
};

class QuitDialogBox2 : public platform::WindowOf<QuitDialogBox2> {
    Q_OBJECT

public:
    static platform::WindowDesign design() { return shell::quitDialogDesign(); }
    static std::vector<platform::ControlDesign> controls() { return shell::quitDialogControls(); }
    static const platform::Handlers<QuitDialogBox2>& handlers();

    void Quit1_Action();
    void DonQuitButton_Action();

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
};
