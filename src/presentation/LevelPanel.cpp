#include "presentation/LevelPanel.h"

namespace levelpanel {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 38);
const QColor kGrey(200, 200, 200);

// The three types follow one pattern and differ only in these values.
struct Level {
    const char* radio;
    const char* label;
    QColor highlight;
    QColor headings;  // colour of both headings while the pointer is on the button
};

const Level kLevels[] = {
    {"RadioButton1", "StaticText7", kWhite, kYellow},
    {"RadioButton2", "StaticText8", kWhite, kYellow},
    {"RadioButton3", "StaticText9", kYellow, kGrey},
};

const Level& level(int member) {
    if (member < 1 || member > 3) qFatal("there is no type of sums %d", member);
    return kLevels[member - 1];
}

// The type's label highlighted, the other two grey.
void highlight(platform::Window& w, int member) {
    const Level& shown = level(member);
    w.label(shown.label).SetTextColor(shown.highlight);
    for (const Level& other : kLevels)
        if (&other != &shown) w.label(other.label).SetTextColor(kGrey);
}

void colourHeadings(platform::Window& w, const QColor& colour) {
    w.label("StaticText6").SetTextColor(colour);
    w.label("StaticText10").SetTextColor(colour);
}

}  // namespace

void chosen(platform::Window& w, int member) {
    highlight(w, member);
    if (member == 3) colourHeadings(w, kGrey);
}

void pointerEntered(platform::Window& w, int member) {
    if (!w.radio(level(member).radio).Enabled()) return;
    highlight(w, member);
    colourHeadings(w, level(member).headings);
}

void pointerLeft(platform::Window& w, int member) {
    if (!w.radio(level(member).radio).Enabled()) return;
    for (const Level& each : kLevels) w.label(each.label).SetTextColor(kGrey);
    for (const Level& each : kLevels) {
        if (w.radio(each.radio).Value()) {
            w.label(each.label).SetTextColor(each.highlight);
            break;
        }
    }
    // Leaving Average or Challenging, which previewed yellow headings, with
    // Sums by User chosen; or leaving Sums by User, which previewed grey ones,
    // with it not chosen. Otherwise the headings keep the preview's colour.
    const bool byComputer = w.radio("RadioButton1").Value() || w.radio("RadioButton2").Value();
    if (member != 3 && !byComputer && w.radio("RadioButton3").Value()) colourHeadings(w, kGrey);
    if (member == 3 && !w.radio("RadioButton3").Value()) colourHeadings(w, kYellow);
}

}  // namespace levelpanel
