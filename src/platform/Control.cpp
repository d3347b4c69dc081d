/*
 * Ties a QWidget to the program's control model. A control is shown only when both its own visible
 * flag and its tab's flag are true. A mouse press counts only when MouseDown takes it, and only
 * then does the next release reach MouseUp.
 */
#include "platform/Control.h"

#include "platform/Window.h"

#include <QApplication>
#include <QStyleOption>

namespace platform {

Window* Control::owner() const {
    for (QWidget* w = self_; w; w = w->parentWidget())
        if (auto* window = qobject_cast<Window*>(w)) return window;
    return nullptr;
}

void Control::SetVisible(bool visible) {
    visible_ = visible;
    // Both flags must be true, so SetVisible(true) on a control whose tab is not chosen leaves it
    // hidden until that tab is chosen.
    self_->setVisible(visible_ && tabShown_);
}

void Control::SetEnabled(bool enabled) {
    // The hook runs only on a change from enabled to disabled.
    if (!enabled && self_->isEnabled()) aboutToDisable();
    self_->setEnabled(enabled);
}

void Control::setTabShown(bool shown) {
    tabShown_ = shown;
    self_->setVisible(visible_ && tabShown_);
}

void Control::applyDesign(const ControlDesign& design) {
    self_->setObjectName(design.name);
    self_->setGeometry(design.geometry);
    self_->setEnabled(design.enabled);
    self_->setToolTip(design.helpTag);
    visible_ = design.visible;
    self_->setVisible(visible_);
}

void Control::enter() {
    if (MouseEnter) MouseEnter();
}

void Control::leave() {
    if (MouseExit) MouseExit();
}

bool Control::press(int x, int y) {
    // With no MouseDown set this is false, so the next release does nothing.
    pressed_ = MouseDown && MouseDown(x, y);
    return pressed_;
}

void Control::release(int x, int y) {
    // The release is reported wherever the pointer is then.
    if (!pressed_) return;
    pressed_ = false;
    if (MouseUp) MouseUp(x, y);
}

void Control::shareApplicationPalette(QStyleOption& option) const {
    const QPalette shared = QApplication::palette(self_);
    if (option.palette != shared) return;  // colours of its own
    const QPalette::ColorGroup group = option.palette.currentColorGroup();
    option.palette = shared;
    option.palette.setCurrentColorGroup(group);
}

}  // namespace platform
