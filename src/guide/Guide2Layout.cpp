// The designed layout of the substitution guide and the events its controls
// handle. Positions are pixels from the top-left corner of the window; sizes
// of text are pixels.
#include "guide/Guide2.h"

#include "guide/Guide1.h"
#include "presentation/TextColours.h"

using namespace platform;
namespace L = platform::layout;
namespace colour = textcolours::guide;

// The window of the two guides is designed alike.
WindowDesign Guide2::design() { return Guide1::design(); }

// Builds the window's 37 controls; each one's Tab index is its place in the list, from 0 to 36.
// Most start hidden, and the step handlers show them by these names, so a renamed control must be
// renamed in handlers() and in every step file.
std::vector<ControlDesign> Guide2::controls() {
    // Left-aligned text, used for the values and the "(Answer)" marks to the right of the entry
    // column.
    auto text = [](const char* name, int l, int t, int w, int h) {
        return L::StaticText(name, l, t, w, h).Font("Helvetica", 14).LeftAligned();
    };
    // Right-aligned, so a row's lead-in ends against its value column: "Ans1StaticText" ends at
    // 285, and its field starts at 291. "StaticText8" ends at 356, and "StaticText5" starts at
    // 361.
    auto label = [](const char* name, int l, int t, int w, int h) {
        return L::StaticText(name, l, t, w, h).Font("Helvetica", 14).RightAligned();
    };
    // Every entry field takes numbers only, so the step checks only ever see numeric text.
    auto field = [](const char* name, int l, int t, int w, int h) {
        return L::TextField(name, l, t, w, h).Font("Helvetica", 14).TakesNumbers();
    };
    // Every step's OK is 69 by 20 at left 592, level with its row, and is a default button. A
    // hidden OK cannot be pushed by Return, so each step must hide its OK once it has passed.
    auto ok = [](const char* name, int l, int t) {
        return L::PushButton(name, l, t, 69, 20).Text("OK").Font("System", 12).Default();
    };
    // Notes run across the window from 58 to 603. "DecimalText" at 224 sits between the
    // first-unknown rows, which end at 212, and the substitution heading at 259. "DecimalText2" at
    // 435 sits below the last entry row, which ends at 423.
    auto note = [](const char* name, int top) {
        return L::StaticText(name, 58, top, 545, 24).Font("Helvetica", 12).TextColor(colour::kNote).Centered()
            .MultiLine();
    };
    // The mark shown beside a row once its entry is right.
    const char* answer = "(Answer)";
    // The retry row for two decimals ("Ans1StaticText2", "Ans1EditField2", "AnswerText2",
    // "PushButton3") comes last in tab order, although it is drawn at 192, just under the first
    // entry row.
    return {
        L::StaticText("StaticText1", 174, 1, 346, 30).Text("Simultaneous Equations Guide").Font("Arial", 18).Bold()
            .TextColor(5, 186, 11).Centered().Tab(0),
        L::StaticText("AdviceText", 20, 471, 570, 20).Font("Helvetica", 14).TextColor(colour::kAdvice).Centered().Tab(1),
        L::PushButton("PushButton1", 592, 470, 79, 20).Text("Exit Guide").Font("System", 12).Tab(2),
        text("Equ1", 179, 72, 313, 20).Text("Label:").Tab(3),
        text("Equ2", 179, 94, 313, 20).Text("Label:").Tab(4),
        text("StaticText3", 20, 35, 263, 25).Text("Solve the simultaneous equations:").TextColor(colour::kInstruction).Tab(5),
        text("StaticText2", 46, 138, 119, 20).Text("Eq (1),").Tab(6),
        label("StaticText4", 155, 138, 130, 20).Text("Eq (1) =").Tab(7),
        text("EqcText", 291, 138, 90, 20).Text("No.").Tab(8),
        ok("PushButton2", 592, 167).Hidden().Tab(9),
        text("Ans0Text", 387, 138, 140, 20).Text(answer).Hidden().Tab(10),
        label("Ans1StaticText", 155, 165, 130, 20).Text("Eq (1) =").Hidden().Tab(11),
        field("Ans1EditField", 291, 165, 90, 22).Hidden().Tab(12),
        text("AnswerText", 387, 165, 140, 20).Text(answer).Hidden().Tab(13),
        label("StaticText7", 25, 259, 192, 17).Text("Put x = in ,").Hidden().Tab(14),
        label("StaticText8", 127, 292, 229, 17).Hidden().Tab(15),
        text("StaticText5", 361, 292, 130, 17).Hidden().Tab(16),
        label("StaticText6", 127, 319, 229, 17).Hidden().Tab(17),
        text("StaticText9", 361, 319, 130, 17).Hidden().Tab(18),
        label("StaticText10", 127, 347, 229, 17).Hidden().Tab(19),
        field("EditField4", 361, 373, 100, 22).Hidden().Tab(20),
        label("StaticText11", 127, 375, 229, 17).Hidden().Tab(21),
        field("EditField5", 361, 401, 100, 22).Hidden().Tab(22),
        text("StaticText12", 465, 377, 71, 17).Text(answer).Hidden().Tab(23),
        text("StaticText13", 465, 405, 71, 17).Text(answer).Hidden().Tab(24),
        ok("PushButton6", 592, 340).Hidden().Tab(25),
        field("EditField3", 452, 345, 110, 22).Hidden().Tab(26),
        label("StaticText14", 127, 403, 229, 17).Hidden().Tab(27),
        text("StaticText15", 361, 347, 200, 17).Hidden().Tab(28),
        ok("PushButton7", 592, 370).Hidden().Tab(29),
        ok("PushButton8", 592, 399).Hidden().Tab(30),
        note("DecimalText", 224).Tab(31),
        note("DecimalText2", 435).Tab(32),
        label("Ans1StaticText2", 155, 192, 130, 20).Text("Eq (1) =").Hidden().Tab(33),
        field("Ans1EditField2", 291, 192, 90, 22).Hidden().Tab(34),
        text("AnswerText2", 387, 192, 140, 20).Text(answer).Hidden().Tab(35),
        ok("PushButton3", 592, 195).Hidden().Tab(36),
    };
}

// Maps a control name and an event to the member that handles it. Only the entry fields and OK
// buttons are listed, because labels raise no events here.
const Handlers<Guide2>& Guide2::handlers() {
    // A function-local static is built once, on the first call, so the returned reference stays
    // valid for as long as the program runs.
    static const Handlers<Guide2> table = {
        {"PushButton1", Event::Action, &Guide2::PushButton1_Action},
        {"PushButton2", Event::Action, &Guide2::PushButton2_Action},
        {"Ans1EditField", Event::TextChange, &Guide2::Ans1EditField_TextChange},
        {"Ans1EditField", Event::KeyDown, &Guide2::Ans1EditField_KeyDown},
        {"EditField4", Event::TextChange, &Guide2::EditField4_TextChange},
        {"EditField4", Event::KeyDown, &Guide2::EditField4_KeyDown},
        {"EditField5", Event::TextChange, &Guide2::EditField5_TextChange},
        {"EditField5", Event::KeyDown, &Guide2::EditField5_KeyDown},
        {"PushButton6", Event::Action, &Guide2::PushButton6_Action},
        {"EditField3", Event::TextChange, &Guide2::EditField3_TextChange},
        {"EditField3", Event::KeyDown, &Guide2::EditField3_KeyDown},
        {"PushButton7", Event::Action, &Guide2::PushButton7_Action},
        {"PushButton8", Event::Action, &Guide2::PushButton8_Action},
        {"Ans1EditField2", Event::TextChange, &Guide2::Ans1EditField2_TextChange},
        {"Ans1EditField2", Event::KeyDown, &Guide2::Ans1EditField2_KeyDown},
        {"PushButton3", Event::Action, &Guide2::PushButton3_Action},
    };
    return table;
}
