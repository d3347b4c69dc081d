/*
 * Draws text over a backdrop by keeping two layers: the backdrop pixmap, and a transparent ARGB
 * image that DrawString paints into and paintEvent lays over the backdrop. Each DrawString also
 * records a Drawing, so drawings() can list what is on the canvas. Clear empties both the image
 * and that list.
 */
#include "platform/Canvas.h"

#include "platform/StaticText.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Canvas::Canvas(QWidget* parent) : QWidget(parent), Control(this) { setFocusPolicy(Qt::NoFocus); }

void Canvas::applyDesign(const ControlDesign& design) {
    Control::applyDesign(design);
    if (design.picture) backdrop_ = design.picture();
    Clear();
}

void Canvas::SetBackdrop(const QPixmap& picture) {
    backdrop_ = picture;
    update();
}

void Canvas::resizeEvent(QResizeEvent*) {
    // The new image keeps the old drawing at its top-left corner: a larger canvas gains
    // transparent space, and a smaller one cuts off what falls outside. The image is always at
    // least 1 by 1.
    QImage grown(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    if (!drawing_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, drawing_);
    }
    drawing_ = grown;
}

QStringList Canvas::drawnTexts() const {
    QStringList texts;
    for (const Drawing& drawing : drawings_) texts << drawing.text;
    return texts;
}

QFont Canvas::textFont() const { return screenFont(fontName_, fontSize_, TextStyle{bold_, false, false}); }

void Canvas::DrawString(const QString& text, int x, int y, int wrapWidth) {
    const QFont font = textFont();
    drawings_.append({text, QPoint(x, y), wrapWidth, color_, font});
    QPainter painter(&drawing_);
    painter.setFont(font);
    painter.setPen(color_);
    // A wrap width of 0 passes 1e9 with wrapping off, so each line of the text is drawn as given.
    // Each line's baseline is one lineHeight below the one before.
    const QStringList lines = wrapLines(text, font, wrapWidth > 0 ? wrapWidth : 1e9, wrapWidth > 0);
    int baseline = y;
    for (const QString& line : lines) {
        painter.drawText(QPoint(x, baseline), line);
        baseline += lineHeight(font, fontName_);
    }
    update();
}

void Canvas::Clear() {
    drawings_.clear();
    drawing_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    drawing_.fill(Qt::transparent);
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!backdrop_.isNull()) painter.drawPixmap(0, 0, backdrop_);
    painter.drawImage(0, 0, drawing_);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    // A press that no MouseDown takes is ignored, so Qt passes it on to the parent widget.
    if (!press(int(event->position().x()), int(event->position().y()))) event->ignore();
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    release(int(event->position().x()), int(event->position().y()));
}

}  // namespace platform
