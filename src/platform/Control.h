#pragma once
// What every control of a window has: its name, its own visible flag, its
// enabling, and the events all kinds share (Open, mouse enter, exit, down and
// up). The kinds add their own properties and events.
#include "platform/layout.h"

#include <QWidget>
#include <functional>

class QStyleOption;

namespace platform {

class Window;

class Control {
public:
    explicit Control(QWidget* self) : self_(self) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* widget() const { return self_; }
    QString name() const { return self_->objectName(); }
    Window* owner() const;

    // The control's own visible flag, whether or not its window is shown (and,
    // on a tab panel, whichever tab is chosen).
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return self_->isEnabled(); }
    void SetEnabled(bool enabled);

    // Applies the designed properties common to every kind.
    virtual void applyDesign(const ControlDesign& design);

    // Shows or hides the control as its tab panel's chosen tab says.
    void setTabShown(bool shown);

    std::function<void()> Open;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    std::function<bool(int x, int y)> MouseDown;  // true: the matching MouseUp follows
    std::function<void(int x, int y)> MouseUp;

    // Controls that handle no mouse event and have no help tag let the mouse
    // through to what lies under them.
    virtual bool takesMouse() const {
        return MouseDown || MouseUp || MouseEnter || MouseExit || !self_->toolTip().isEmpty();
    }

protected:
    // Runs before the program disables the control, while it still has the
    // focus it may have: disabling moves the focus on at once.
    virtual void aboutToDisable() {}

    // Helpers for the kinds' own event overrides.
    void enter();
    void leave();
    bool press(int x, int y);    // true when the press is taken
    void release(int x, int y);
    // The style keeps the pictures of some controls (push buttons, popup
    // menus) in Qt's pixmap cache, by size and state, under a key that names
    // the identity of the palette they are painted with; and once the program
    // has set the application's palette, every widget carries a copy of its
    // own. Given the application's palette itself where the colours are the
    // same, all controls of a size and state share one picture and one key.
    // Otherwise every new control adds keys, and Qt 6.4 keeps a key for good
    // once it has dropped the picture.
    void shareApplicationPalette(QStyleOption& option) const;

private:
    QWidget* self_;
    bool visible_ = true;
    bool tabShown_ = true;
    bool pressed_ = false;
};

}  // namespace platform
