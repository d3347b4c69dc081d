#pragma once
// The information window: what the program offers (types of sums, tutorial,
// help, guide), how answers are scored and how the report is printed. It
// changes nothing; "OK", Return, Escape or a click anywhere on it closes it.
#include "platform/Window.h"

class InfoBox : public platform::WindowOf<InfoBox> {
    Q_OBJECT

public:
    static platform::WindowDesign design();
    static std::vector<platform::ControlDesign> controls();
    static const platform::Handlers<InfoBox>& handlers();

    void AboutOKButton_Action();

protected:
    bool Event_MouseDown(int x, int y) override;
};
