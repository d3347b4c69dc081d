// The window every tutorial page is, and the kinds of control a page is made
// of. Positions are pixels from the window's top-left corner; text sizes are
// pixels. Controls that a page places in another one (the titles in their
// frames, the buttons on the bottom bar) are grouped with it.
#include "tutorial/Page.h"

#include "presentation/TextColours.h"

using namespace platform;
namespace L = platform::layout;

namespace tutorial {

// Built afresh on each call and handed to every page class by Page::design(), so each page's
// layout table is placed against this one size.
WindowDesign pageWindow() {
    return WindowDesign().Title(QStringLiteral("Tandrel")).Size(680, 510).Frame(1).Placement(3).BackColor(244, 244, 244);
}

namespace rows {

// The pages are set in Arial; the page buttons in the system font.
const char* const kArial = "Arial";

ControlDesign band(const QString& name, int left, int top, int width, int height) {
    return L::Rectangle(name, left, top, width, height).Fill(255, 255, 255).Border(1, 0, 0, 0);
}

// Each page button is 52 x 18 and grouped into Rectangle15, so a page that uses one must also lay
// out a band of that name.
ControlDesign pageButton(const QString& name, int left, int top, const QString& caption) {
    return L::PushButton(name, left, top, 52, 18).Text(caption).Font("System", 12).Within("Rectangle15");
}

ControlDesign heading(int left, int top, int width, int height) {
    return L::StaticText("StaticText1", left, top, width, height)
        .Text("Simultaneous Equations")
        .Font(kArial, 18)
        .Bold()
        .TextColor(5, 186, 11)
        .Centered();
}

ControlDesign introduction(const QString& name, int left, int top, int width, int height, int size, const QString& text) {
    // solutionLine builds on this with size 16 and Hidden, so a change of font or colour here also
    // reaches every worked step.
    return L::StaticText(name, left, top, width, height).Text(text).Font(kArial, size).Bold().TextColor(0, 0, 0).MultiLine();
}

ControlDesign instructionLine(const QString& name, int left, int top, int width, int height) {
    // The starting text matches, apart from its trailing return, the sentence PageRules::titleLeft
    // puts back in its last case.
    return L::StaticText(name, left, top, width, height)
        .Text("Place mouse pointer over each method to see the solution.\r")
        .Font(kArial, 14)
        .Bold()
        .TextColor(textcolours::tutorial::kInstruction)
        .MultiLine();
}

ControlDesign greenText(const QString& name, int left, int top, int width, int height, int size, const QString& text) {
    // Shared by methodTitle, columnSum and marker; this green is neither the heading's nor the one
    // PageRules gives a title once left.
    return L::StaticText(name, left, top, width, height).Text(text).Font(kArial, size).Bold().TextColor(47, 139, 32);
}

ControlDesign methodTitle(const QString& name, int left, int top, int width, int height, const QString& text) {
    // Page's handler table wires clicks and hovers only to StaticText5 and StaticText6, so a
    // method title must carry one of those names to react.
    return greenText(name, left, top, width, height, 14, text).MultiLine();
}

ControlDesign solutionLine(const QString& name, int left, int top, int width, int height, const QString& text) {
    return introduction(name, left, top, width, height, 16, text).Hidden();
}

ControlDesign columnSum(const QString& name, int left, int top, int width, int height, const QString& text) {
    return greenText(name, left, top, width, height, 16, text).Hidden().MultiLine();
}

ControlDesign marker(const QString& name, int left, int top, int width, int height) {
    // PageRules::markerEntered empties this text while it explains, and markerLeft writes back "?"
    // without the return.
    return greenText(name, left, top, width, height, 14, "?\r").Centered().Hidden();
}

ControlDesign box(const QString& name, int left, int top, int width, int height, int r, int g, int b) {
    return L::Rectangle(name, left, top, width, height).Fill(255, 255, 255).Border(1, r, g, b).Hidden();
}

ControlDesign continueButton(const QString& name, int left, int top, const QString& font) {
    // Every Continue button is 65 x 18 at size 11; only the font differs from one to another.
    return L::PushButton(name, left, top, 65, 18).Text("Continue").Font(font, 11).Hidden();
}

ControlDesign hintLine(int left, int top, int width, int height, const QString& text) {
    // Always named StaticText28, and, unlike the markers it points to, visible from the start.
    return L::StaticText("StaticText28", left, top, width, height)
        .Text(text)
        .Font(kArial, 12)
        .Bold()
        .TextColor(textcolours::tutorial::kHint)
        .MultiLine();
}

ControlDesign rule(int left, int top, int width) {
    // Always named Line1 with zero height; a method's clickShows must name Line1 to reveal it.
    return L::Line("Line1", left, top, width, 0).Border(1, 0, 0, 0).Hidden();
}

ControlDesign messageCanvas(int left, int top, int width, int height) {
    // PageRules looks the message canvas up by the name Canvas1, so this is the only canvas its
    // messages can reach.
    return L::Canvas("Canvas1", left, top, width, height);
}

QString blanks(int count) { return QString(count, u' '); }
QString dots(int count) { return QString(count, u'.'); }

}  // namespace rows

}  // namespace tutorial
