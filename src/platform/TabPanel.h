#pragma once
// A tab panel: a row of tabs over a frame. The controls placed on a tab show
// only while that tab is chosen; Change runs when the chosen tab changes.
#include "platform/Control.h"

#include <QTabBar>
#include <QWidget>

namespace platform {

class TabPanel : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(int value READ Value WRITE SetValue)

public:
    explicit TabPanel(QWidget* parent);

    int Value() const { return bar_->currentIndex(); }
    void SetValue(int tab) { bar_->setCurrentIndex(tab); }
    QStringList captions() const;

    // A control that shows on one tab of this panel.
    void addToTab(Control* control, int tab);

    void applyDesign(const ControlDesign& design) override;
    bool takesMouse() const override { return true; }

    std::function<void()> Change;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void showChosenTab();

    QTabBar* bar_;
    std::vector<std::pair<Control*, int>> members_;
};

}  // namespace platform
