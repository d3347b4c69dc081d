/*
 * Fits a QComboBox into the Control framework. The constructor forwards every index change to
 * Change. applyDesign fills the rows and the chosen row with signals blocked. paintEvent draws the
 * closed box in the application's palette.
 */
#include "platform/PopupMenu.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace platform {

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent), Control(this) {
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (Change) Change();
    });
}

void PopupMenu::applyDesign(const ControlDesign& design) {
    Control::applyDesign(design);
    setFont(screenFont(design.fontName, design.fontSize, design.style));
    // Adding rows to an empty box makes it choose a row, and setting the designed index may choose
    // another; blocking signals until the function returns keeps loading a design from running
    // Change.
    const QSignalBlocker quiet(this);
    addItems(design.rows);
    setCurrentIndex(design.listIndex);
}

void PopupMenu::paintEvent(QPaintEvent*) {
    // As QComboBox paints itself (a popup menu shows no placeholder text), in
    // the application's palette.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    shareApplicationPalette(option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace platform
