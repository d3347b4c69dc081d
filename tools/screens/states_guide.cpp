// The guides as a pupil sees them: the elimination guide on the keyed-in
// sum 2x + 3y = 12, 4x - 5y = 2, the substitution guide on 3y = 7,
// 2x + 5y = 20 and on y = 4, 3x - 2y = 1.
#include "screens.h"

#include "guide/Guide1.h"
#include "guide/Guide2.h"
#include "practice/Window1.h"

#include <QTest>
#include <array>

namespace screens {

namespace {

// Guide Me on a keyed-in pair: the coefficient, coefficient and constant of
// each equation.
template <class G>
G& guideOn(const std::array<const char*, 6>& pair) {
    Window1& w = keyedInEntry();
    typeOver(w, {{"EditField2", pair[0]}, {"EditField3", pair[1]}, {"EditField4", pair[2]}, {"EditField5", pair[3]},
                 {"EditField6", pair[4]}, {"EditField7", pair[5]}});
    QTest::keyClick(&w.field("EditField7"), Qt::Key_Return);
    w.button("GuideButton").Push();
    G& g = G::instance();
    g.activateWindow();
    return g;
}

Guide1& guideOnSum() { return guideOn<Guide1>({"2", "3", "12", "4", "-5", "2"}); }
Guide2& substitutionOnSum() { return guideOn<Guide2>({"0", "3", "7", "2", "5", "20"}); }

// Step 1 done with the factor 2 for equation (1): subtract.
Guide1& afterFactors() {
    Guide1& g = guideOnSum();
    typeOver(g, {{"EditField1", "2"}});
    g.button("PushButton2").Push();
    return g;
}

// Step 2 done: 11y = 22, so y = 2 is asked for.
Guide1& afterCombined() {
    Guide1& g = afterFactors();
    typeOver(g, {{"EditFieldy", "11"}, {"EditFieldc", "22"}});
    g.button("PushButton3").Push();
    return g;
}

const Registrar guideStates({
    {QStringLiteral("guide1-opening"), [] { return static_cast<QWidget*>(&guideOnSum()); }},
    {QStringLiteral("guide1-step2-wrong"),
     [] {
         // The constant left empty, the coefficient wrong: both red, "?" in the empty one.
         Guide1& g = afterFactors();
         typeOver(g, {{"EditFieldy", "12"}});
         g.button("PushButton3").Push();
         return static_cast<QWidget*>(&g);
     }},
    {QStringLiteral("guide1-step2"), [] { return static_cast<QWidget*>(&afterCombined()); }},
    {QStringLiteral("guide1-finished"),
     [] {
         // y = 2 put into Eq (1), the term moved, the right-hand side and x keyed in.
         Guide1& g = afterCombined();
         typeOver(g, {{"Ans1EditField", "2"}});
         g.button("PushButton4").Push();
         g.popup("PopupMenu1").SetListIndex(1);
         g.button("PushButton5").Push();
         typeOver(g, {{"EditField3", "-6"}});
         g.button("PushButton6").Push();
         typeOver(g, {{"EditField4", "6"}});
         g.button("PushButton7").Push();
         typeOver(g, {{"EditField5", "3"}});
         g.button("PushButton8").Push();
         return static_cast<QWidget*>(&g);
     }},
    {QStringLiteral("guide2-opening"), [] { return static_cast<QWidget*>(&substitutionOnSum()); }},
    {QStringLiteral("guide2-no-entry"),
     [] { return static_cast<QWidget*>(&guideOn<Guide2>({"0", "", "4", "3", "-2", "1"})); }},
    {QStringLiteral("guide2-two-decimals"),
     [] {
         // y = 2.3333 given to four decimals: now to two.
         Guide2& g = substitutionOnSum();
         typeOver(g, {{"Ans1EditField", "2.3333"}});
         g.button("PushButton2").Push();
         return static_cast<QWidget*>(&g);
     }},
    {QStringLiteral("guide2-finished"),
     [] {
         // y = 2.33 put into Eq (2) as 2.3333, the term moved, the right-hand side and x keyed in.
         Guide2& g = substitutionOnSum();
         typeOver(g, {{"Ans1EditField", "2.3333"}});
         g.button("PushButton2").Push();
         typeOver(g, {{"Ans1EditField2", "2.33"}});
         g.button("PushButton3").Push();
         typeOver(g, {{"EditField3", "-11.6665"}});
         g.button("PushButton6").Push();
         typeOver(g, {{"EditField4", "8.3335"}});
         g.button("PushButton7").Push();
         typeOver(g, {{"EditField5", "4.17"}});
         g.button("PushButton8").Push();
         return static_cast<QWidget*>(&g);
     }},
    {QStringLiteral("guide2-from-other-equation"),
     [] {
         // 3y = 6 and 2x = 5: x comes straight from Eq (2).
         Guide2& g = guideOn<Guide2>({"0", "3", "6", "2", "0", "5"});
         typeOver(g, {{"Ans1EditField", "2"}});
         g.button("PushButton2").Push();
         return static_cast<QWidget*>(&g);
     }},
});

}  // namespace

}  // namespace screens
