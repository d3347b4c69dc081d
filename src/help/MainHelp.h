#pragma once
// The program's help window, opened from the Help menu: six tabs of help
// text ("Tutorial", "Practice", "Guide", "Help", "Awards", "Support") beside
// copies of the main window's buttons that do nothing, the award pictures,
// and a model of the practice window's type-of-sums panel whose radio buttons
// explain the three types of sums. It reads and changes no shared state.
//
// Its designed layout, texts and event table are in MainHelpLayout.cpp; the
// level explainer's handlers are in MainHelpLevels.cpp, and the colour rules
// it shares with the practice window's panel in presentation/LevelPanel.h.
#include "platform/Window.h"

class MainHelp : public platform::WindowOf<MainHelp> {
    Q_OBJECT

public:
    static platform::WindowDesign design();
    static std::vector<platform::ControlDesign> controls();
    static const platform::Handlers<MainHelp>& handlers();

    void PushButton1_Action();

    // --- the level explainer ---
    void RadioButton1_MouseExit();
    void RadioButton1_MouseEnter();
    void RadioButton1_Action();
    void RadioButton2_MouseExit();
    void RadioButton2_MouseEnter();
    void RadioButton2_Action();
    void RadioButton3_MouseExit();
    void RadioButton3_MouseEnter();
    void RadioButton3_Action();

private:
    void levelChosen(int member);
};
