#pragma once
// The "Guide Me" window for the substitution method, for sums with a zero
// coefficient. The equation that lacks an unknown gives the other one at
// once; the guide leads the pupil one typed row at a time through putting
// that value into the other equation, and hands the answers reached back to
// the practice window, which marks them with guide credit. It is not modal:
// the practice window stays usable while it is open.
//
// Its designed layout and event table are in Guide2Layout.cpp; the handlers
// are grouped by step:
//   Guide2Opening.cpp        everything the guide works out as it opens
//   Guide2FirstUnknown.cpp   the first unknown, and again to two decimals
//   Guide2Substitution.cpp   the moved term, the right-hand side and the
//                            second unknown (the steps both guides share)
//   Guide2HandBack.cpp       "Exit Guide" / "Done"
// The rules that need no widget are in rules/SubstitutionRules.h,
// rules/GuideNumbers.h, rules/StepRules.h and rules/EntryRules.h.
#include "platform/Window.h"
#include "rules/WorkingValues.h"

class Guide2 : public platform::WindowOf<Guide2> {
    Q_OBJECT

public:
    static platform::WindowDesign design();
    static std::vector<platform::ControlDesign> controls();
    static const platform::Handlers<Guide2>& handlers();

    // The sum the guide was opened on.
    int openedOn() const { return sum_.n; }
    // What the guide expects at its steps (for tests that work a guide through).
    const guide::WorkingValues& working() const { return work_; }

    // --- the first unknown ---
    void PushButton2_Action();
    void PushButton3_Action();
    bool Ans1EditField_KeyDown(const QString& key);
    bool Ans1EditField2_KeyDown(const QString& key);
    void Ans1EditField_TextChange();
    void Ans1EditField2_TextChange();

    // --- the moved term, the right-hand side and the second unknown ---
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
    // A right first unknown opens the substitution into the other equation,
    // or the final answer when there is no term to move.
    void openSubstitution(platform::TextField& accepted);
    void openFinalAnswer(platform::TextField& accepted);
    // When each equation lacks a different unknown, the second answer comes
    // straight from the other equation.
    bool eachEquationLacksOne() const;
    void fromOtherEquation();

    // Its own copy of the sum it was opened on, taken as it opens.
    const guide::Sum sum_ = guide::currentSum();
    guide::WorkingValues work_;
};
