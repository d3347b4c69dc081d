#pragma once
// What the three tutorial pages share: the window, the kinds of control a
// page is made of, and the behaviour of its page buttons, method titles,
// Continue buttons and '?' markers, run from the page's script.
//
// A page class gives its layout table and its script:
//
//   class Revision2 : public tutorial::Page<Revision2> {
//       Q_OBJECT
//   public:
//       static std::vector<platform::ControlDesign> controls();
//       static const tutorial::Script& script();
//   };
#include "platform/Window.h"
#include "tutorial/PageScript.h"

namespace tutorial {

// --- the frame ------------------------------------------------------------------

// The window every page is: 680 x 510, grey, titled, no close box.
platform::WindowDesign pageWindow();

// The kinds of control a page is made of, with what their rows share.
namespace rows {
// A white rectangle with a black border: the bands and the title frames.
platform::ControlDesign band(const QString& name, int left, int top, int width, int height);
// Close, Next and Back, on the bottom bar.
platform::ControlDesign pageButton(const QString& name, int left, int top, const QString& caption);
// "Simultaneous Equations" at the top.
platform::ControlDesign heading(int left, int top, int width, int height);
// Black Arial text, bold, shown from the start: the introduction and the given equations.
platform::ControlDesign introduction(const QString& name, int left, int top, int width, int height, int size,
                                   const QString& text);
// The line under the introduction that tells the pupil what to do next.
platform::ControlDesign instructionLine(const QString& name, int left, int top, int width, int height);
// Bold Arial in the green of the method titles, the '?' markers and the column sums.
platform::ControlDesign greenText(const QString& name, int left, int top, int width, int height, int size,
                                const QString& text);
platform::ControlDesign methodTitle(const QString& name, int left, int top, int width, int height, const QString& text);
// A step of a worked solution, hidden until revealed.
platform::ControlDesign solutionLine(const QString& name, int left, int top, int width, int height, const QString& text);
// The green "+ 0" of a column sum, hidden.
platform::ControlDesign columnSum(const QString& name, int left, int top, int width, int height, const QString& text);
platform::ControlDesign marker(const QString& name, int left, int top, int width, int height);
// A white box with a coloured border, hidden, under the terms a marker explains.
platform::ControlDesign box(const QString& name, int left, int top, int width, int height, int r, int g, int b);
platform::ControlDesign continueButton(const QString& name, int left, int top, const QString& font);
// The line at the foot that points the pupil to the '?' markers.
platform::ControlDesign hintLine(int left, int top, int width, int height, const QString& text);
platform::ControlDesign rule(int left, int top, int width);
platform::ControlDesign messageCanvas(int left, int top, int width, int height);

// Runs of blanks and dots that line terms up, counted rather than typed.
QString blanks(int count);
QString dots(int count);
}  // namespace rows

// --- the behaviour ----------------------------------------------------------------

// The method titles, the Continue steps and the '?' explanations of one page,
// over its controls and its two flags.
class PageRules {
public:
    PageRules(platform::Window& page, const Script& script, int& s, int& s1);

    void titleClicked(Side side);
    void titleEntered(Side side);
    void titleLeft(Side side);
    void continuePressed(const QString& button);
    void markerEntered(const QString& marker);
    void markerLeft(const QString& marker);

private:
    int& flag(Side side) { return side == Side::Substitution ? s_ : s1_; }
    bool shown(const QString& control) const;
    void show(const QString& control, bool visible = true);
    bool started(Side side) const;
    bool complete(Side side) const;
    bool underWay(Side side) const { return started(side) && !complete(side); }
    platform::StaticText& instruction() const;
    platform::StaticText& title(Side side) const;
    platform::Canvas& canvasForMessages() const;
    void endMethod(Side side);
    const Explanation& explanation(const QString& marker) const;

    platform::Window& page_;
    const Script& script_;
    int& s_;
    int& s1_;
};

// The base of each page class: its flags, its handlers and its event table.
template <class W>
class Page : public platform::WindowOf<W> {
public:
    int s = 0;   // 1 while the Substitution Method is under way on this page
    int s1 = 0;  // 1 while the Elimination Method is under way on this page

    static platform::WindowDesign design() { return pageWindow(); }
    static const platform::Handlers<W>& handlers();

    void CButton_Action() { this->Close(); }
    void NextButton_Action() {
        this->Close();
        W::script().showNext();
    }
    void BackButton_Action() {
        this->Close();
        W::script().showPrevious();
    }

    // A press on a title asks for its release, which is the click.
    bool StaticText5_MouseDown(int, int) { return true; }
    void StaticText5_MouseUp(int, int) { rules().titleClicked(Side::Substitution); }
    void StaticText5_MouseEnter() { rules().titleEntered(Side::Substitution); }
    void StaticText5_MouseExit() { rules().titleLeft(Side::Substitution); }
    bool StaticText6_MouseDown(int, int) { return true; }
    void StaticText6_MouseUp(int, int) { rules().titleClicked(Side::Elimination); }
    void StaticText6_MouseEnter() { rules().titleEntered(Side::Elimination); }
    void StaticText6_MouseExit() { rules().titleLeft(Side::Elimination); }

    // Every Continue button and every '?' marker runs the one rule of its kind.
    void Continue_Action(const QString& button) { rules().continuePressed(button); }
    void Marker_MouseEnter(const QString& marker) { rules().markerEntered(marker); }
    void Marker_MouseExit(const QString& marker) { rules().markerLeft(marker); }

    PageRules rules() { return PageRules(*this, W::script(), s, s1); }
};

template <class W>
const platform::Handlers<W>& Page<W>::handlers() {
    using platform::Event;
    static const platform::Handlers<W> table = [] {
        platform::Handlers<W> rows = {
            {"CButton", Event::Action, &W::CButton_Action},
            {"NextButton", Event::Action, &W::NextButton_Action},
            {"StaticText5", Event::MouseDown, &W::StaticText5_MouseDown},
            {"StaticText5", Event::MouseUp, &W::StaticText5_MouseUp},
            {"StaticText5", Event::MouseEnter, &W::StaticText5_MouseEnter},
            {"StaticText5", Event::MouseExit, &W::StaticText5_MouseExit},
            {"StaticText6", Event::MouseDown, &W::StaticText6_MouseDown},
            {"StaticText6", Event::MouseUp, &W::StaticText6_MouseUp},
            {"StaticText6", Event::MouseEnter, &W::StaticText6_MouseEnter},
            {"StaticText6", Event::MouseExit, &W::StaticText6_MouseExit},
        };
        const Script& script = W::script();
        if (script.showPrevious) rows.push_back({"BackButton", Event::Action, &W::BackButton_Action});
        for (const Method* method : {&script.substitution, &script.elimination})
            for (const ContinueButton& button : method->chain)
                rows.push_back({button.name, Event::Action, &W::Continue_Action});
        for (const Explanation& e : script.explanations) {
            rows.push_back({e.marker, Event::MouseEnter, &W::Marker_MouseEnter});
            rows.push_back({e.marker, Event::MouseExit, &W::Marker_MouseExit});
        }
        return rows;
    }();
    return table;
}

}  // namespace tutorial
