#include "platform/Shapes.h"

#include <QPainter>

namespace platform {

Rectangle::Rectangle(QWidget* parent) : QWidget(parent), Control(this) { setFocusPolicy(Qt::NoFocus); }

void Rectangle::applyDesign(const ControlSpec& spec) {
    Control::applyDesign(spec);
    fill_ = spec.fill;
    border_ = spec.borderColor;
    borderWidth_ = spec.borderWidth;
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
    painter.fillRect(rect(), border_);
    const int b = borderWidth_;
    painter.fillRect(rect().adjusted(b, b, -b, -b), fill_);
}

Line::Line(QWidget* parent) : QWidget(parent), Control(this) { setFocusPolicy(Qt::NoFocus); }

void Line::applyDesign(const ControlSpec& spec) {
    Control::applyDesign(spec);
    color_ = spec.borderColor;
    width_ = std::max(1, spec.borderWidth);
}

void Line::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (width() >= height()) painter.fillRect(0, (height() - width_) / 2, width(), width_, color_);
    else painter.fillRect((width() - width_) / 2, 0, width_, height(), color_);
}

}  // namespace platform
