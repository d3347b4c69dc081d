#pragma once
// A popup menu: rows of text and the index of the chosen row (-1 for none).
// Change runs whenever the chosen row changes, by the pupil or by code.
#include "platform/Control.h"

#include <QComboBox>

namespace platform {

class PopupMenu : public QComboBox, public Control {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text)

public:
    explicit PopupMenu(QWidget* parent);

    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int index) { setCurrentIndex(index); }
    QString Text() const { return currentText(); }
    void AddRow(const QString& row) { addItem(row); }

    void applyDesign(const ControlDesign& design) override;
    bool takesMouse() const override { return true; }

    std::function<void()> Change;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
