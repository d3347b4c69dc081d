/*
 * Draws Rectangle and Line controls. Rectangle takes its colours and border width from the design
 * and repaints on each colour change. Line draws its stroke on ink_, a separate widget with the
 * same parent. applyDesign derives ink_'s geometry and colour from the designed box, and ink_'s
 * visibility follows the Line's own.
 */
#include "platform/Shapes.h"

#include <QPainter>

namespace platform {

Rectangle::Rectangle(QWidget* parent) : QWidget(parent), Control(this) { setFocusPolicy(Qt::NoFocus); }

void Rectangle::applyDesign(const ControlDesign& design) {
    Control::applyDesign(design);
    fill_ = design.fill;
    border_ = design.borderColor;
    borderWidth_ = design.borderWidth;
}

void Rectangle::SetFillColor(const QColor& color) {
    fill_ = color;
    update();
}

void Rectangle::SetBorderColor(const QColor& color) {
    border_ = color;
    update();
}

void Rectangle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Paints the border colour over the whole box, then the fill over the inset. For example, a
    // 100x40 box with width 1 gets its fill at (1,1), 98x38, leaving a one-pixel border. A width
    // of 0 lets the fill cover everything.
    painter.fillRect(rect(), border_);
    const int b = borderWidth_;
    painter.fillRect(rect().adjusted(b, b, -b, -b), fill_);
}

Line::Line(QWidget* parent) : QWidget(parent), Control(this), ink_(new QWidget(parent)) {
    setFocusPolicy(Qt::NoFocus);
    ink_->setAttribute(Qt::WA_TransparentForMouseEvents);
    ink_->setAutoFillBackground(true);
}

void Line::applyDesign(const ControlDesign& design) {
    Control::applyDesign(design);
    // The stroke is centred across the box. For example, a 200x0 box at (10,50) with width 3 is
    // horizontal, so ink_ goes to (10,49), 200x3.
    width_ = std::max(1, design.borderWidth);
    const QRect box = design.geometry;
    if (box.width() >= box.height())
        ink_->setGeometry(box.left(), box.top() + box.height() / 2 - width_ / 2, std::max(1, box.width()), width_);
    else
        ink_->setGeometry(box.left() + box.width() / 2 - width_ / 2, box.top(), width_, std::max(1, box.height()));
    SetColor(design.borderColor);
    ink_->setVisible(design.visible);
    // Raised so the stroke lies above the other children of the shared parent.
    ink_->raise();
}

void Line::SetColor(const QColor& color) {
    color_ = color;
    // ink_ fills its background, so its Window colour is the stroke's colour.
    QPalette p = ink_->palette();
    p.setColor(QPalette::Window, color);
    ink_->setPalette(p);
}

void Line::setVisible(bool visible) {
    QWidget::setVisible(visible);
    ink_->setVisible(visible);
}

}  // namespace platform
