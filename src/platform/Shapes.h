#pragma once
// Rectangles and lines: drawn shapes that take no part in input.
#include "platform/Control.h"

#include <QColor>
#include <QWidget>

namespace platform {

class Rectangle : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ FillColor WRITE SetFillColor)
    Q_PROPERTY(QColor borderColor READ BorderColor WRITE SetBorderColor)

public:
    explicit Rectangle(QWidget* parent);

    QColor FillColor() const { return fill_; }
    void SetFillColor(const QColor& color);
    void SetFillColor(int r, int g, int b) { SetFillColor(QColor(r, g, b)); }
    QColor BorderColor() const { return border_; }
    void SetBorderColor(const QColor& color);

    void applyDesign(const ControlDesign& design) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override { enter(); }
    void leaveEvent(QEvent*) override { leave(); }

private:
    QColor fill_ = Qt::white;
    QColor border_ = Qt::black;
    int borderWidth_ = 1;
};

// A line along its box: horizontal when the box is wider than high, else
// vertical. A designed line box is often 0 pixels thick, so the stroke is
// drawn by an unnamed widget beside it, as thick as the line's width.
class Line : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(QColor borderColor READ Color WRITE SetColor)

public:
    explicit Line(QWidget* parent);

    QColor Color() const { return color_; }
    void SetColor(const QColor& color);
    void setVisible(bool visible) override;

    void applyDesign(const ControlDesign& design) override;

private:
    QColor color_ = Qt::black;
    int width_ = 1;
    QWidget* ink_;
};

}  // namespace platform
