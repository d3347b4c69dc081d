/*
 * Fits a QRadioButton into the Control framework and reports the pointer's entering and leaving
 * from event().
 */
#include "platform/RadioButton.h"

#include <QEvent>

namespace platform {

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent), Control(this) {
    setFocusPolicy(Qt::NoFocus);
    setAutoExclusive(true);  // every radio button of the window shares one parent
    // toggled fires both for the button being set and for the one it clears, so the test on `on`
    // runs Action only once, for the newly set button.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && Action) Action();
    });
}

void RadioButton::applyDesign(const ControlDesign& design) {
    Control::applyDesign(design);
    setFont(screenFont(design.fontName, design.fontSize, design.style));
    setText(design.text);
}

// Enter and leave are reported ahead of the base handler, as in PushButton.
bool RadioButton::event(QEvent* event) {
    if (event->type() == QEvent::Enter) enter();
    if (event->type() == QEvent::Leave) leave();
    return QRadioButton::event(event);
}

}  // namespace platform
