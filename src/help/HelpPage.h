#pragma once
// What the eight pages of worked examples share: one window design, the
// "Back", "Close" and "Next" buttons, which of them a page shows when it
// opens, the chain from page to page, and the overlays that write the
// pupil's decimal separator into the worked numbers.
//
// A page is data: its layout table (HelpWindowNLayout.cpp). Each worked number is written with a blank where its decimal
// separator belongs ("0 5"); a small overlay lies over that blank and shows
// Module1::DecPt, so the numbers read 0.5 or 0,5 as the pupil's system
// writes them. The layout tables place notes, rules, fractions and overlays
// for worked texts whose 12-point lines lie 14 pixels apart.
#include "platform/Window.h"

namespace help {

// The page number's neighbours: 0 stands for the tutorial's last page.
void showNeighbour(int page);

// Before the first sum a page continues the tutorial and shows "Back" and
// "Next" (page 8 has no "Next"); once a sum exists it shows "Close" alone,
// as the default button. Decided once, when the page is built.
void applyOpenRule(platform::Window& page);

// Writes the pupil's decimal separator into an overlay of the page.
void showSeparator(platform::Window& page, const QString& overlay);

platform::WindowDesign pageDesign();

// The rows the layout tables are written in.
platform::ControlDesign backButton();
platform::ControlDesign closeButton();
platform::ControlDesign nextButton();
// A black 12-point working, one step a line.
platform::ControlDesign worked(const char* name, int left, int top, int width, int height, const char* text);
// "Example 1": bold black.
platform::ControlDesign title(const char* name, int left, int top, int width, int height, const char* text);
// "Method 1": blue.
platform::ControlDesign method(const char* name, int left, int top, int width, int height, const char* text);
// "[Add]", "[Divide each side by 2.]": blue 10-point notes, of several lines
// or of one.
platform::ControlDesign note(const char* name, int left, int top, int width, int height, const char* text);
platform::ControlDesign noteLine(const char* name, int left, int top, int width, int height, const char* text);
// The digits of a stacked fraction: the numerator's underline is its bar.
platform::ControlDesign numerator(const char* name, int left, int top, int width, int height, const char* text);
platform::ControlDesign denominator(const char* name, int left, int top, int width, int height, const char* text);
// A decimal-separator overlay over a blank of the text `over`: in a working,
// or (blue, 10 points) in a note.
platform::ControlDesign separator(const char* name, int left, int top, const char* over);
platform::ControlDesign noteSeparator(const char* name, int left, int top, const char* over);
// Whether a row is such an overlay.
bool isSeparator(const platform::ControlDesign& row);
// A black rule from x1 to x2 at y.
platform::ControlDesign rule(const char* name, int x1, int y, int x2);

// The behaviour of every page; W is the page's class, W::Page its number
// and W::controls() its layout table.
template <class W>
class HelpPage : public platform::WindowOf<W> {
public:
    static platform::WindowDesign design() { return pageDesign(); }
    static const platform::Handlers<W>& handlers();

    // Each button closes its page and goes on after the page is gone.
    void CButton_Action() { this->Close(); }
    void NextButton_Action() {
        this->Close();
        showNeighbour(W::Page + 1);
    }
    void BackButton_Action() {
        this->Close();
        showNeighbour(W::Page - 1);
    }
    // The Open event of every overlay.
    void Separator_Open(const QString& overlay) { showSeparator(*this, overlay); }

protected:
    void Event_Open() override { applyOpenRule(*this); }
};

// The three buttons' actions, and the Open event of every overlay the layout
// table holds.
template <class W>
const platform::Handlers<W>& HelpPage<W>::handlers() {
    using platform::Event;
    static const platform::Handlers<W> table = [] {
        platform::Handlers<W> rows = {
            {"BackButton", Event::Action, &W::BackButton_Action},
            {"CButton", Event::Action, &W::CButton_Action},
        };
        if (W::Page < 8) rows.push_back({"NextButton", Event::Action, &W::NextButton_Action});
        for (const platform::ControlDesign& row : W::controls())
            if (isSeparator(row)) rows.push_back({row.name, Event::Open, &W::Separator_Open});
        return rows;
    }();
    return table;
}

}  // namespace help
