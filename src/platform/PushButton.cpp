#include "platform/PushButton.h"

#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

PushButton::PushButton(QWidget* parent) : QPushButton(parent), Control(this) {
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &PushButton::Push);
}

void PushButton::applyDesign(const ControlDesign& design) {
    Control::applyDesign(design);
    setFont(screenFont(design.fontName, design.fontSize, design.style));
    setText(design.text);
    cancel_ = design.isCancel;
    SetDefault(design.isDefault);
}

void PushButton::SetDefault(bool isDefault) {
    default_ = isDefault;
    setDefault(isDefault);  // drawn with the default emphasis; Return is routed by the window
}

void PushButton::Push() {
    if (!isEnabled()) return;
    if (Action) Action();
}

bool PushButton::event(QEvent* event) {
    // Enter and leave come here before the disabled check of QWidget::event.
    if (event->type() == QEvent::Enter) enter();
    if (event->type() == QEvent::Leave) leave();
    return QPushButton::event(event);
}

void PushButton::paintEvent(QPaintEvent*) {
    // As QPushButton paints itself, in the application's palette.
    QStyleOptionButton option;
    initStyleOption(&option);
    shareApplicationPalette(option);
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace platform
