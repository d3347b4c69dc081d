/*
 * Builds a tab panel from a QTabBar child drawn over a styled tab-widget frame. addToTab registers
 * member controls with their tab index. Each change of the bar's current tab reshows them through
 * showChosenTab and then runs Change.
 */
#include "platform/TabPanel.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>

namespace platform {

TabPanel::TabPanel(QWidget* parent) : QWidget(parent), Control(this), bar_(new QTabBar(this)) {
    setFocusPolicy(Qt::NoFocus);
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->setDrawBase(false);
    connect(bar_, &QTabBar::currentChanged, this, [this](int) {
        showChosenTab();
        if (Change) Change();
    });
}

void TabPanel::applyDesign(const ControlDesign& design) {
    Control::applyDesign(design);
    setFont(screenFont(design.fontName, design.fontSize, design.style));
    // Signals are blocked while the tabs are added and chosen, so loading a design neither runs
    // Change nor reshows members. A listIndex of -1 chooses the first tab.
    const QSignalBlocker quiet(bar_);
    for (const QString& caption : design.rows) bar_->addTab(caption);
    bar_->setCurrentIndex(design.listIndex >= 0 ? design.listIndex : 0);
}

QStringList TabPanel::captions() const {
    QStringList list;
    for (int i = 0; i < bar_->count(); ++i) list << bar_->tabText(i);
    return list;
}

void TabPanel::addToTab(Control* control, int tab) {
    members_.emplace_back(control, tab);
    // Set from the current tab at once, because showChosenTab runs only on a later change.
    control->setTabShown(tab == Value());
}

void TabPanel::showChosenTab() {
    for (auto& [control, tab] : members_) control->setTabShown(tab == Value());
}

void TabPanel::resizeEvent(QResizeEvent*) {
    const QSize hint = bar_->sizeHint();
    // The bar is centred. For example, a 300-wide panel with a 200-wide hint puts the bar at x 50.
    bar_->setGeometry((width() - hint.width()) / 2, 0, std::min(hint.width(), width()), hint.height());
}

void TabPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts halfway down the bar, so the tabs sit across its top edge.
    frame.rect = rect().adjusted(0, bar_->height() / 2, 0, 0);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

}  // namespace platform
