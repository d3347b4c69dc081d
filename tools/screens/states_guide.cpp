// The elimination guide as a pupil sees it, on the keyed-in sum
// 2x + 3y = 12, 4x - 5y = 2.
#include "screens.h"

#include "guide/Guide1.h"
#include "practice/Window1.h"

#include <QTest>

namespace screens {

namespace {

Guide1& guideOnSum() {
    Window1& w = keyedInEntry();
    typeOver(w, {{"EditField2", "2"}, {"EditField3", "3"}, {"EditField4", "12"}, {"EditField5", "4"},
                 {"EditField6", "-5"}, {"EditField7", "2"}});
    QTest::keyClick(&w.field("EditField7"), Qt::Key_Return);
    w.button("GuideButton").Push();
    Guide1& g = Guide1::instance();
    g.activateWindow();
    return g;
}

void typeInto(Guide1& g, const char* field, const char* text) {
    platform::TextField& f = g.field(field);
    f.SetFocus();
    f.selectAll();
    QTest::keyClicks(&f, QString::fromLatin1(text));
}

// Step 1 done with the factor 2 for equation (1): subtract.
Guide1& afterFactors() {
    Guide1& g = guideOnSum();
    typeInto(g, "EditField1", "2");
    g.button("PushButton2").Push();
    return g;
}

const Registrar guideStates({
    {QStringLiteral("guide1-opening"), [] { return static_cast<QWidget*>(&guideOnSum()); }},
    {QStringLiteral("guide1-step2-wrong"),
     [] {
         // The constant left empty, the coefficient wrong: both red, "?" in the empty one.
         Guide1& g = afterFactors();
         typeInto(g, "EditFieldy", "12");
         g.button("PushButton3").Push();
         return static_cast<QWidget*>(&g);
     }},
    {QStringLiteral("guide1-step2"),
     [] {
         Guide1& g = afterFactors();
         typeInto(g, "EditFieldy", "11");
         typeInto(g, "EditFieldc", "22");
         g.button("PushButton3").Push();
         return static_cast<QWidget*>(&g);
     }},
    {QStringLiteral("guide1-finished"),
     [] {
         // y = 2 put into Eq (1), the term moved, the right-hand side and x keyed in.
         Guide1& g = afterFactors();
         typeInto(g, "EditFieldy", "11");
         typeInto(g, "EditFieldc", "22");
         g.button("PushButton3").Push();
         typeInto(g, "Ans1EditField", "2");
         g.button("PushButton4").Push();
         g.popup("PopupMenu1").SetListIndex(1);
         g.button("PushButton5").Push();
         typeInto(g, "EditField3", "-6");
         g.button("PushButton6").Push();
         typeInto(g, "EditField4", "6");
         g.button("PushButton7").Push();
         typeInto(g, "EditField5", "3");
         g.button("PushButton8").Push();
         return static_cast<QWidget*>(&g);
     }},
});

}  // namespace

}  // namespace screens
