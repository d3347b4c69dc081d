#include "platform/RadioButton.h"

#include <QEvent>

namespace platform {

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent), Control(this) {
    setFocusPolicy(Qt::NoFocus);
    setAutoExclusive(true);  // every radio button of the window shares one parent
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && Action) Action();
    });
}

void RadioButton::applyDesign(const ControlSpec& spec) {
    Control::applyDesign(spec);
    setFont(screenFont(spec.fontName, spec.fontSize, spec.style));
    setText(spec.text);
}

bool RadioButton::event(QEvent* event) {
    if (event->type() == QEvent::Enter) enter();
    if (event->type() == QEvent::Leave) leave();
    return QRadioButton::event(event);
}

}  // namespace platform
