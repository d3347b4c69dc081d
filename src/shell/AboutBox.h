#pragma once
// The about window: the program's icon, name and version, and a link to its
// web address (or to the pupils' manual installed with it) that turns red
// under the pointer and opens in the browser. "Close", Return or Escape
// closes it.
#include "platform/Window.h"

class AboutBox : public platform::WindowOf<AboutBox> {
    Q_OBJECT

public:
    static platform::WindowDesign design();
    static std::vector<platform::ControlDesign> controls();
    static const platform::Handlers<AboutBox>& handlers();

    // The address the link opens, what the link shows, and the version text.
    static QString webAddress();
    static QString linkText();
    static QString versionText();

    void PushButton1_Action();
    void StaticText2_MouseEnter();
    void StaticText2_MouseExit();
    bool StaticText2_MouseDown(int x, int y);
    void StaticText2_MouseUp(int x, int y);
};
