// States that show what the backdrop's panels must frame beyond the everyday
// ones: the hint that points to the types of sums, a sum marked wrong with
// the answers spelt out, the window after a printed report, and the
// two-player window when both players have marked their sums.
#include "screens.h"

#include "platform/printrecorder.h"
#include "platform/printing.h"
#include "practice/Window1.h"
#include "state/Module1.h"
#include "twoplayer/Window2.h"

#include <QTest>

namespace {

// Every printer dialog prints, onto paper nobody looks at.
void printWithoutADialog() {
    platform::setPrinterDialog(
        [](const platform::PageSetup*, const QString&) -> std::unique_ptr<platform::PageGraphics> {
            return std::make_unique<platform::RecordingGraphics>(std::make_shared<platform::PrintRecord>(), 575, 700);
        });
}

Window2& bothPlayersMarked() {
    Window2& w = screens::twoPlayersAtEntry();
    w.button("PushButton5").Push();
    w.button("StartButton").Push();
    for (const int player : {1, 2}) {
        const QString a = player == 1 ? QStringLiteral("Answer1") : QStringLiteral("Answer2");
        w.field(a).SetText(QStringLiteral("-12345.5"));
        w.field(a + QStringLiteral("a")).SetText(QStringLiteral("99"));
        w.button(player == 1 ? "OKButton1" : "OKButton2").Push();
    }
    return w;
}

const screens::Registrar panelStates({
    {QStringLiteral("window1-hint"),
     [] {
         Window1& w = Window1::instance();
         QTest::keyClicks(&w.field("NameField"), QStringLiteral("Ada"));
         w.StartButton_MouseEnter();
         return static_cast<QWidget*>(&w);
     }},
    {QStringLiteral("window1-wrong"),
     [] {
         Window1& w = screens::practiceWithSum();
         w.field("Answer1").SetText(QStringLiteral("-12345.5"));
         w.field("Answer2").SetText(QStringLiteral("99"));
         w.button("OKButton").Push();
         return static_cast<QWidget*>(&w);
     }},
    {QStringLiteral("window1-printed"),
     [] {
         Window1& w = screens::practiceWithSum();
         w.field("Answer1").SetText(Module1::Ans1s[Module1::N]);
         w.field("Answer2").SetText(Module1::Ans2s[Module1::N]);
         w.button("OKButton").Push();
         printWithoutADialog();
         w.button("PrintButton").Push();
         return static_cast<QWidget*>(&w);
     }},
    {QStringLiteral("window2-marked"), [] { return static_cast<QWidget*>(&bothPlayersMarked()); }},
    {QStringLiteral("window2-printed"),
     [] {
         Window2& w = bothPlayersMarked();
         printWithoutADialog();
         w.button("PrintButton").Push();
         return static_cast<QWidget*>(&w);
     }},
});

}  // namespace
