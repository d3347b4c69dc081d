#pragma once
// The tutorial pages driven as a pupil drives them, for the tutorial's tests:
// pages by their number (1 Revision, 2 Revision2, 3 Revision3), the pointer
// over a control, clicks on the titles and presses of the Continue button
// that shows.
#include "tutorial/Revision.h"

#include <QStringList>
#include <QTest>

namespace pages {

using tutorial::Side;

inline platform::Window& open(int page) {
    if (page == 1) return Revision::instance();
    if (page == 2) return Revision2::instance();
    return Revision3::instance();
}

inline platform::Window* existing(int page) {
    if (page == 1) return Revision::existing();
    if (page == 2) return Revision2::existing();
    return Revision3::existing();
}

inline const tutorial::Script& script(int page) {
    if (page == 1) return Revision::script();
    if (page == 2) return Revision2::script();
    return Revision3::script();
}

// The page's own flags `s` and `s1`.
inline std::pair<int, int> flags(platform::Window& w) {
    if (auto* p = dynamic_cast<Revision*>(&w)) return {p->s, p->s1};
    if (auto* p = dynamic_cast<Revision2*>(&w)) return {p->s, p->s1};
    auto& p = dynamic_cast<Revision3&>(w);
    return {p.s, p.s1};
}

inline int number(const platform::Window& w) {
    if (dynamic_cast<const Revision*>(&w)) return 1;
    if (dynamic_cast<const Revision2*>(&w)) return 2;
    return 3;
}

inline const tutorial::Method& method(platform::Window& w, Side side) { return script(number(w)).method(side); }

inline void enter(platform::Window& w, const QString& control) { w.get<platform::Control>(control).MouseEnter(); }
inline void leave(platform::Window& w, const QString& control) { w.get<platform::Control>(control).MouseExit(); }

// A click: the press asks for its release.
inline void click(platform::Window& w, const QString& control) {
    platform::Control& c = w.get<platform::Control>(control);
    if (c.MouseDown && c.MouseDown(1, 1) && c.MouseUp) c.MouseUp(1, 1);
}

// The pointer comes over a method's title, clicks and leaves.
inline void clickTitle(platform::Window& w, Side side) {
    const QString title = method(w, side).title;
    enter(w, title);
    click(w, title);
    leave(w, title);
}

// The one Continue button of the method that shows ("" when none does).
inline QString shownContinue(platform::Window& w, Side side) {
    QStringList shown;
    for (const tutorial::ContinueButton& b : method(w, side).chain)
        if (w.button(b.name).Visible()) shown << b.name;
    if (shown.size() > 1) qWarning("more than one Continue button shows: %s", qPrintable(shown.join(u' ')));
    return shown.value(0);
}

// Presses the Continue button that shows; returns its name.
inline QString pressContinue(platform::Window& w, Side side) {
    const QString name = shownContinue(w, side);
    if (!name.isEmpty()) w.button(name).Push();
    return name;
}

// Starts a method and presses Continue until it is complete.
inline void workThrough(platform::Window& w, Side side) {
    clickTitle(w, side);
    for (int presses = 0; presses < 10 && !pressContinue(w, side).isEmpty(); ++presses) {
    }
}

inline QStringList visibleControls(const platform::Window& w) {
    QStringList names;
    for (platform::Control* c : w.controls_in_order())
        if (c->Visible()) names << c->name();
    return names;
}

}  // namespace pages
