#pragma once
// A push button. It takes no keyboard focus; Push runs its Action to the end
// before returning, works on a hidden button and does nothing on a disabled
// one. The pointer's entering and leaving are reported also while it is
// disabled, so a disabled button can explain itself.
#include "platform/Control.h"

#include <QPushButton>

namespace platform {

class PushButton : public QPushButton, public Control {
    Q_OBJECT
    Q_PROPERTY(QString text READ Caption WRITE SetCaption)

public:
    explicit PushButton(QWidget* parent);

    QString Caption() const { return QPushButton::text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool IsDefault() const { return default_; }
    // Makes it the button that Return pushes (drawn with the default emphasis).
    void SetDefault(bool isDefault);
    bool IsCancel() const { return cancel_; }

    void Push();

    void applyDesign(const ControlDesign& design) override;
    bool takesMouse() const override { return true; }

    std::function<void()> Action;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace platform
