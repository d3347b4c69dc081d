#pragma once
// An image well: shows one picture, centred; the picture can be replaced.
#include "platform/Control.h"

#include <QPixmap>
#include <QWidget>

namespace platform {

class ImageWell : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ Picture WRITE SetPicture)

public:
    explicit ImageWell(QWidget* parent);

    QPixmap Picture() const { return picture_; }
    void SetPicture(const QPixmap& picture);

    void applyDesign(const ControlDesign& design) override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap picture_;
};

}  // namespace platform
