// From the window being shown until play begins: the type-of-sums line,
// Player 2's name, the "OK" that accepts both players and "Start".
#include "twoplayer/Window2.h"

#include "platform/desktopseams.h"
#include "base/text.h"
#include "state/Module1.h"
#include "twoplayer/Window2Panels.h"

using namespace twoplayer;

void Window2::StaticText3_Open() {
    label("StaticText3").SetText(QStringLiteral("Type of Sums: ") + Module1::L);
}

void Window2::NameField2_TextChange() {
    platform::PushButton& start = button("StartButton");
    platform::TextField& name = field("NameField2");
    start.SetEnabled(false);
    // Only a name that begins with one of the letters A to Z, a to z is kept;
    // anything else empties the field at once, so a name of blanks or one
    // that starts with a digit never reaches "OK".
    const QString text = name.Text();
    const char16_t first = text.isEmpty() ? 0 : text.at(0).unicode();
    if ((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z')) start.SetEnabled(true);
    else name.SetText(QString());
    if (Module1::Level == 0) start.SetEnabled(false);
}

void Window2::PushButton5_Action() {
    Name2 = field("NameField2").Text();
    Class2 = field("ClassField2").Text();
    Name1 = label("NameText1").Text();
    Class1 = label("ClassText1").Text();

    if (field("NameField2").Text().isEmpty()) {
        platform::Beep();
        label("RorWStaticText2").SetText(QStringLiteral("Please enter a name for Player 2."));
        field("NameField2").SetFocus();
        return;
    }
    // Names that differ only in letter case are the same name.
    if (platform::TextEquals(Name1, Name2)) {
        platform::Beep();
        label("RorWStaticText2")
            .SetText(QStringLiteral("The two names should not be the same. Please enter a different name."));
        field("NameField2").SetFocus();
        return;
    }

    // The players are fixed: from here there is no way back to one player.
    button("PushButton2").SetVisible(false);
    label("RorWStaticText2").SetText(QString());
    label("RorWStaticText1").SetText(QStringLiteral("When both players are ready, click 'Start' to begin."));
    setLook(1, true);
    field("NameField2").SetEnabled(false);
    field("ClassField2").SetEnabled(false);
    button("PushButton5").SetVisible(false);
    button("StartButton").SetVisible(true);
}

void Window2::StartButton_Action() {
    // Continue refuses while N equals MaxNo, and both are 0 until now.
    Module1::MaxNo = 200;
    button("ContinueButton1").Push();
    setLook(2, false);
    button("StartButton").SetVisible(false);
}

void Window2::setLook(int player, bool highlighted) {
    const Panel& p = panel(player);
    label(p.label).SetTextColor(highlighted ? kHighlightedText : kPlainText);
    rectangle(p.frame).SetFillColor(highlighted ? kHighlightedFrame : kPlainFrame);
}
