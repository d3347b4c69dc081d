/*
 * Shows one picture centred in the well. A picture larger than the well is scaled down with its
 * shape kept; a smaller one is drawn at its own size.
 */
#include "platform/ImageWell.h"

#include <QPainter>

namespace platform {

ImageWell::ImageWell(QWidget* parent) : QWidget(parent), Control(this) { setFocusPolicy(Qt::NoFocus); }

void ImageWell::applyDesign(const ControlDesign& design) {
    Control::applyDesign(design);
    if (design.picture) picture_ = design.picture();
}

void ImageWell::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void ImageWell::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    QSize size = picture_.size();
    // For example, a 64 by 48 picture in a 32 by 32 well becomes 32 by 24 and is drawn from (0,
    // 4).
    if (size.width() > width() || size.height() > height()) size.scale(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, picture_);
}

}  // namespace platform
