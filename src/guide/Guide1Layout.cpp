// The designed layout of the elimination guide and the events its controls
// handle. Positions are pixels from the top-left corner of the window; sizes
// of text are pixels.
#include "guide/Guide1.h"

#include "presentation/TextColours.h"

using namespace platform;
namespace L = platform::layout;
namespace colour = textcolours::guide;

// A 680 by 510 pixel window on a light grey background; every control placed in controls() ends
// inside this size, the lowest being Exit Guide at top 470 with height 20.
WindowDesign Guide1::design() {
    return WindowDesign()
        .Title(QStringLiteral("Tandrel"))
        .Size(680, 510)
        .Frame(1)
        .Placement(3)
        .BackColor(244, 244, 244);
}

// Each control starts as the first step needs it: the factor fields, their OK button and Exit
// Guide are on view, and everything marked Hidden is shown by the step handlers as the pupil
// reaches it. PushButton2_Action shows Line1, the combined-equation row and PushButton3;
// PushButton3_Action shows PushButton4 and Ans1EditField. The handlers find controls by these name
// strings, so a control renamed here must be renamed in every handler as well.
std::vector<ControlDesign> Guide1::controls() {
    // The help shown on both factor fields.
    const QString factorTag = QStringLiteral("Enter a number or leave blank.");
    // Plain labels in 14-pixel Helvetica, to which each entry adds its own text, alignment and
    // visibility. Ans1StaticText gets "x =" or "y =" in step 2, and secondFoundFirst later reads
    // that text back. Its wording is therefore working state as well as display.
    auto text = [](const char* name, int l, int t, int w, int h) {
        return L::StaticText(name, l, t, w, h).Font("Helvetica", 14);
    };
    // Entry fields use the same font and are marked as taking numbers. The KeyDown handlers in the
    // step files filter keys further, and the factor fields below are also capped at 5 characters.
    auto field = [](const char* name, int l, int t, int w, int h) {
        return L::TextField(name, l, t, w, h).Font("Helvetica", 14).TakesNumbers();
    };
    // Every OK button is 69 by 20 and marked Default, and each sits at the same top as the entry
    // it answers. PushButton3 and EditFieldc are both at 166, PushButton4 and Ans1EditField at
    // 195, and PushButton9 and Ans1EditField2 at 224.
    auto ok = [](const char* name, int l, int t) {
        return L::PushButton(name, l, t, 69, 20).Text("OK").Font("System", 12).Default();
    };
    // The combined-equation row lines up under the multiplied equations. EditFieldx at 234 and
    // EditFieldy at 318 sit under the x and y columns that start at 245 and 339, and EditFieldc at
    // 435 sits under the constants at 411. Line1 at 158 lies just below the second row, whose top
    // is 141 and height 17. StaticText2 and StaticText4 are later replaced by the factor labels,
    // and StaticText7 by the letter and the value to be put in.
    return {
        L::StaticText("StaticText1", 173, 1, 346, 30).Text("Simultaneous Equations Guide").Font("Arial", 18).Bold()
            .TextColor(5, 186, 11).Centered().Tab(0),
        text("Equ1", 179, 61, 313, 20).Text("Label:").LeftAligned().Tab(1),
        text("StaticText3", 20, 32, 263, 25).Text("Solve the simultaneous equations:").TextColor(colour::kInstruction)
            .LeftAligned().Tab(2),
        text("Equ2", 179, 83, 313, 20).Text("Label:").LeftAligned().Tab(3),
        L::PushButton("PushButton1", 589, 470, 79, 20).Text("Exit Guide").Font("System", 12).Tab(4),
        text("StaticText2", 41, 120, 140, 20).Text("Eq (1) x").LeftAligned().Tab(5),
        field("EditField1", 99, 120, 50, 20).LimitText(5).HelpTag(factorTag).Within("StaticText2").Tab(0),
        text("StaticText4", 41, 142, 140, 20).Text("Eq (2) x").LeftAligned().Tab(6),
        field("EditField2", 99, 143, 50, 20).LimitText(5).HelpTag(factorTag).Tab(7),
        ok("PushButton2", 158, 143).Tab(8),
        text("EqaText1", 245, 120, 85, 17).RightAligned().Tab(9),
        text("AdviceText", 20, 471, 570, 20).TextColor(colour::kAdvice).Centered().Tab(10),
        text("EqbText1", 339, 120, 71, 17).RightAligned().Tab(11),
        text("EqcText1", 411, 120, 114, 17).LeftAligned().Tab(12),
        text("EqaText2", 245, 141, 85, 17).RightAligned().Tab(13),
        text("EqbText2", 339, 141, 71, 17).RightAligned().Tab(14),
        text("EqcText2", 411, 141, 114, 17).LeftAligned().Tab(15),
        L::Line("Line1", 249, 158, 269, 0).Border(1, 0, 0, 0).Hidden().Tab(16),
        ok("PushButton3", 592, 166).Hidden().Tab(17),
        field("EditFieldx", 234, 166, 88, 22).RightAligned().Hidden().Tab(18),
        text("StaticTextx", 324, 168, 17, 17).Text("x").LeftAligned().Hidden().Tab(19),
        field("EditFieldy", 318, 166, 88, 22).RightAligned().Hidden().Tab(20),
        field("EditFieldc", 435, 166, 110, 22).Hidden().Tab(21),
        text("StaticTexty", 409, 168, 14, 17).Text("y").LeftAligned().Hidden().Tab(22),
        text("EqualText", 423, 168, 13, 17).Text("=").LeftAligned().Hidden().Tab(23),
        text("Ans1StaticText", 405, 197, 27, 17).RightAligned().Tab(24),
        field("Ans1EditField", 435, 195, 90, 22).Hidden().Tab(25),
        text("AnswerText", 531, 197, 71, 17).Text("(Answer)").LeftAligned().Hidden().Tab(26),
        ok("PushButton4", 592, 195).Hidden().Tab(27),
        text("StaticText7", 20, 277, 168, 17).Text("Put x =   in").RightAligned().Hidden().Tab(28),
        text("StaticText8", 130, 308, 229, 17).RightAligned().Tab(29),
        L::StaticText("DecimalText", 39, 253, 600, 28).Font("Helvetica", 12).TextColor(colour::kNote).Centered()
            .MultiLine().Tab(30),
        text("StaticText5", 364, 308, 130, 17).LeftAligned().Tab(31),
        L::PopupMenu("PopupMenu1", 193, 276, 66, 18).Font("System", 12).Rows({"Select", "Eq (1)", "Eq (2)"})
            .ListIndex(0).HelpTag(QStringLiteral("Click to select the equation for substitution.")).Hidden().Tab(32),
        text("StaticText6", 130, 334, 229, 17).RightAligned().Tab(33),
        text("StaticText9", 364, 334, 130, 17).LeftAligned().Tab(34),
        text("StaticText10", 130, 359, 229, 17).RightAligned().Hidden().Tab(35),
        field("EditField4", 364, 383, 100, 22).Hidden().Tab(36),
        text("StaticText11", 130, 385, 229, 17).RightAligned().Hidden().Tab(37),
        field("EditField5", 364, 409, 100, 22).Hidden().Tab(38),
        text("StaticText12", 470, 387, 71, 17).Text("(Answer)").LeftAligned().Hidden().Tab(39),
        ok("PushButton5", 592, 330).Hidden().Tab(40),
        text("StaticText13", 470, 413, 71, 17).Text("(Answer)").LeftAligned().Hidden().Tab(41),
        ok("PushButton6", 592, 357).Hidden().Tab(42),
        field("EditField3", 460, 358, 110, 22).Hidden().Tab(43),
        text("StaticText14", 130, 411, 229, 17).RightAligned().Hidden().Tab(44),
        text("StaticText15", 364, 359, 200, 17).LeftAligned().Hidden().Tab(45),
        ok("PushButton7", 592, 385).Hidden().Tab(46),
        ok("PushButton8", 592, 412).Hidden().Tab(47),
        L::StaticText("DecimalText2", 66, 440, 545, 24).Font("Helvetica", 12).TextColor(colour::kNote).Centered()
            .MultiLine().Tab(48),
        field("Ans1EditField2", 435, 224, 90, 22).Hidden().Tab(49),
        text("AnswerText2", 531, 226, 71, 17).Text("(Answer)").LeftAligned().Hidden().Tab(50),
        text("Ans1StaticText2", 405, 226, 27, 17).RightAligned().Hidden().Tab(51),
        ok("PushButton9", 592, 224).Hidden().Tab(52),
    };
}

// Ties each control name and event to the method that handles it; a control or event with no row
// here gets no handler. The KeyDown rows take methods that return a bool. As the factor handler
// shows, false lets the field take the key, and true stops it, after pushing the step's button
// when the key submits.
const Handlers<Guide1>& Guide1::handlers() {
    // Built once, on the first call, and kept for the rest of the run; every name in the table is
    // one of the controls listed above.
    static const Handlers<Guide1> table = {
        {"PushButton1", Event::Action, &Guide1::PushButton1_Action},
        {"EditField1", Event::TextChange, &Guide1::EditField1_TextChange},
        {"EditField1", Event::KeyDown, &Guide1::EditField1_KeyDown},
        {"EditField2", Event::TextChange, &Guide1::EditField2_TextChange},
        {"EditField2", Event::KeyDown, &Guide1::EditField2_KeyDown},
        {"PushButton2", Event::Action, &Guide1::PushButton2_Action},
        {"PushButton3", Event::Action, &Guide1::PushButton3_Action},
        {"EditFieldx", Event::TextChange, &Guide1::EditFieldx_TextChange},
        {"EditFieldx", Event::KeyDown, &Guide1::EditFieldx_KeyDown},
        {"StaticTextx", Event::Open, &Guide1::StaticTextx_Open},
        {"EditFieldy", Event::TextChange, &Guide1::EditFieldy_TextChange},
        {"EditFieldy", Event::KeyDown, &Guide1::EditFieldy_KeyDown},
        {"EditFieldc", Event::TextChange, &Guide1::EditFieldc_TextChange},
        {"EditFieldc", Event::KeyDown, &Guide1::EditFieldc_KeyDown},
        {"StaticTexty", Event::Open, &Guide1::StaticTexty_Open},
        {"Ans1EditField", Event::TextChange, &Guide1::Ans1EditField_TextChange},
        {"Ans1EditField", Event::KeyDown, &Guide1::Ans1EditField_KeyDown},
        {"PushButton4", Event::Action, &Guide1::PushButton4_Action},
        {"PopupMenu1", Event::Change, &Guide1::PopupMenu1_Change},
        {"EditField4", Event::TextChange, &Guide1::EditField4_TextChange},
        {"EditField4", Event::KeyDown, &Guide1::EditField4_KeyDown},
        {"EditField5", Event::TextChange, &Guide1::EditField5_TextChange},
        {"EditField5", Event::KeyDown, &Guide1::EditField5_KeyDown},
        {"PushButton5", Event::Action, &Guide1::PushButton5_Action},
        {"PushButton6", Event::Action, &Guide1::PushButton6_Action},
        {"EditField3", Event::TextChange, &Guide1::EditField3_TextChange},
        {"EditField3", Event::KeyDown, &Guide1::EditField3_KeyDown},
        {"PushButton7", Event::Action, &Guide1::PushButton7_Action},
        {"PushButton8", Event::Action, &Guide1::PushButton8_Action},
        {"Ans1EditField2", Event::TextChange, &Guide1::Ans1EditField2_TextChange},
        {"Ans1EditField2", Event::KeyDown, &Guide1::Ans1EditField2_KeyDown},
        {"PushButton9", Event::Action, &Guide1::PushButton9_Action},
    };
    // A reference to the function-local static, which lives to the end of the program, so callers
    // may keep it.
    return table;
}
