#pragma once
// A radio button. All radio buttons of a window form one group: setting one
// clears the others. Action runs when one becomes set.
#include "platform/Control.h"

#include <QRadioButton>

namespace platform {

class RadioButton : public QRadioButton, public Control {
    Q_OBJECT
    Q_PROPERTY(QString text READ Caption WRITE SetCaption)

public:
    explicit RadioButton(QWidget* parent);

    QString Caption() const { return QRadioButton::text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Value() const { return isChecked(); }

    void applyDesign(const ControlDesign& design) override;
    bool takesMouse() const override { return true; }

    std::function<void()> Action;

protected:
    bool event(QEvent* event) override;
};

}  // namespace platform
