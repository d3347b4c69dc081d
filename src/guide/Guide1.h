#pragma once
// The "Guide Me" window for the elimination method, for sums whose four
// coefficients are all non-zero. It leads the pupil one typed step at a time
// through the solution of the sum it was opened on, and hands the answers
// reached back to the practice window, which marks them with guide credit.
// It is not modal: the practice window stays usable while it is open.
//
// Its designed layout and event table are in Guide1Layout.cpp; the handlers
// are grouped by step:
//   Guide1Opening.cpp        the opening texts and the letters of the unknowns
//   Guide1Factors.cpp        step 1: factors, multiplied equations, add or subtract
//   Guide1Combined.cpp       step 2: the combined equation and the first unknown
//   Guide1FirstUnknown.cpp   step 3: the first unknown, and again to two decimals
//   Guide1Substitution.cpp   steps 4 to 7: the choice of equation, the moved
//                            term, the right-hand side and the second unknown
//   Guide1HandBack.cpp       "Exit Guide" / "Done"
// The rules that need no widget are in rules/EliminationRules.h,
// rules/GuideNumbers.h and rules/EntryRules.h; the steps both guides share in
// SharedSteps.h.
#include "platform/Window.h"
#include "rules/EliminationRules.h"
#include "rules/WorkingValues.h"

class Guide1 : public platform::WindowOf<Guide1> {
    Q_OBJECT

public:
    static platform::WindowDesign design();
    static std::vector<platform::ControlDesign> controls();
    static const platform::Handlers<Guide1>& handlers();

    // The sum the guide was opened on.
    int openedOn() const { return sum_.n; }
    // What the guide expects at its steps (for tests that work a guide through).
    const elimination::CombinedTexts& combinedTexts() const { return finalTexts_; }
    const guide::WorkingValues& working() const { return work_; }

    // --- opening ---
    void StaticTextx_Open();
    void StaticTexty_Open();

    // --- step 1: factors ---
    void PushButton2_Action();
    bool EditField1_KeyDown(const QString& key);
    bool EditField2_KeyDown(const QString& key);
    void EditField1_TextChange();
    void EditField2_TextChange();

    // --- step 2: the combined equation ---
    void PushButton3_Action();
    bool EditFieldx_KeyDown(const QString& key);
    bool EditFieldy_KeyDown(const QString& key);
    bool EditFieldc_KeyDown(const QString& key);
    void EditFieldx_TextChange();
    void EditFieldy_TextChange();
    void EditFieldc_TextChange();

    // --- step 3: the first unknown ---
    void PushButton4_Action();
    void PushButton9_Action();
    bool Ans1EditField_KeyDown(const QString& key);
    bool Ans1EditField2_KeyDown(const QString& key);
    void Ans1EditField_TextChange();
    void Ans1EditField2_TextChange();

    // --- steps 4 to 7: substitution and the second unknown ---
    void PopupMenu1_Change();
    void PushButton5_Action();
    void PushButton6_Action();
    void PushButton7_Action();
    void PushButton8_Action();
    bool EditField3_KeyDown(const QString& key);
    bool EditField4_KeyDown(const QString& key);
    bool EditField5_KeyDown(const QString& key);
    void EditField3_TextChange();
    void EditField4_TextChange();
    void EditField5_TextChange();

    // --- "Exit Guide" / "Done" ---
    void PushButton1_Action();

protected:
    void Event_Open() override;

private:
    bool factorKeyDown(platform::TextField& field, const QString& key);
    void factorTextChange(platform::TextField& field);
    // Whether the unknown found first is the sum's second one.
    bool secondFoundFirst() const;
    void offerChoiceOfEquation(const char* answerLabel);
    void endChoiceOnceFinished();

    // Its own copy of the sum it was opened on, taken as it opens.
    const guide::Sum sum_ = guide::currentSum();

    // Step 1 leaves the combined equation for step 2.
    elimination::Combined final_;
    elimination::CombinedTexts finalTexts_;
    // The later steps' working values, named as in the substitution guide.
    guide::WorkingValues work_;
};
