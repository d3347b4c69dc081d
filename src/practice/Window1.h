#pragma once
// The practice window: one pupil chooses the type of sums, gives a name, is
// set a sum (or keys one in), answers it, and sees marks, points, percentage,
// clock, awards, bombs and messages; its buttons lead to every other window
// but the program help and the about window, which the Help menu opens.
//
// The window is data plus handlers. Its designed layout and event table are
// in Window1Layout.cpp; the handlers are grouped by what they do:
//   Window1Opening.cpp   the window's opening, pupil data, type of sums, hints
//   Window1Sums.cpp      setting up a sum, Continue, answer fields, clock
//   Window1Marking.cpp   checking the answers and scoring
//   Window1Report.cpp    the printed report
//   Window1Windows.cpp   opening other windows and quitting
//   Window1Entry.cpp     keying in a pair of equations ("Sums by User")
// Other windows reach it through practice/Practice.h; only start-up and the
// menu handlers know this class.
#include "platform/Window.h"

class Window1 : public platform::WindowOf<Window1> {
    Q_OBJECT

public:
    static platform::WindowDesign design();
    static std::vector<platform::ControlDesign> controls();
    static const platform::Handlers<Window1>& handlers();

    // --- setting up a sum, Continue, answer fields, clock ---
    void StartButton_Action();
    void ContinueButton_Action();
    bool Answer1_KeyDown(const QString& key);
    bool Answer2_KeyDown(const QString& key);
    void Answer1_GotFocus();
    void Answer2_GotFocus();
    void Timer1_Action();

    // --- checking and scoring ---
    void OKButton_Action();

    // --- the report ---
    void PrintButton_Action();

    // --- pupil data, type of sums, hover hints ---
    void RadioButton1_Action();
    void RadioButton1_MouseEnter();
    void RadioButton1_MouseExit();
    void RadioButton2_Action();
    void RadioButton2_MouseEnter();
    void RadioButton2_MouseExit();
    void RadioButton3_Action();
    void RadioButton3_MouseEnter();
    void RadioButton3_MouseExit();
    void StartButton_MouseEnter();
    void StartButton_MouseExit();
    void PushButton1_MouseEnter();
    void PushButton1_MouseExit();
    void PrintButton_MouseEnter();
    void PrintButton_MouseExit();
    void NameField_TextChange();
    void DateField_Open();

    // --- opening other windows and quitting ---
    void InfoButton_Action();
    void HelpButton_Action();
    void GuideButton_Action();
    void PushButton1_Action();
    void QuitButton_Action();

    // --- keying in a pair of equations ---
    bool EditField2_KeyDown(const QString& key);
    bool EditField3_KeyDown(const QString& key);
    bool EditField4_KeyDown(const QString& key);
    bool EditField5_KeyDown(const QString& key);
    bool EditField6_KeyDown(const QString& key);
    bool EditField7_KeyDown(const QString& key);
    void EditField2_TextChange();
    void EditField3_TextChange();
    void EditField4_TextChange();
    void EditField5_TextChange();
    void EditField6_TextChange();
    void EditField7_TextChange();
    void EditField2_LostFocus();
    void EditField3_LostFocus();
    void EditField4_LostFocus();
    void EditField5_LostFocus();
    void EditField6_LostFocus();
    void EditField7_LostFocus();
    void EditField3_GotFocus();
    void EditField6_GotFocus();
    bool EditField8_KeyDown(const QString& key);
    bool EditField9_KeyDown(const QString& key);
    void EditField8_TextChange();
    void EditField9_TextChange();
    void EditField8_LostFocus();
    void EditField9_LostFocus();
    void EqButton_Action();

    // Whether a sum waits for its answers or is being keyed in: the states in
    // which no other sum may be started.
    bool sumInProgress() const;

    // The message line's prompt once a sum, set or keyed in, awaits its answers.
    static const QString kAnswersPrompt;

protected:
    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;

private:
    // Shared steps of the handlers.
    bool answerKeyDown(platform::TextField& field, const QString& key);
    void setHelpPageCase();
    void storeEquationTexts();
    void storeExpectedAnswers();
    // Shows the current sum and waits for its answers: its equations (stored
    // with en dashes), the answer fields open, OK, the prompt, the focus in
    // the first answer and the clock started, showing `clockText`.
    void showSumForAnswers(const QString& clockText);
    void startClock();
    void radioEnter(int member);
    void radioExit(int member);
    void radioChosen(int member);
};
