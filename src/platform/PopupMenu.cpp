#include "platform/PopupMenu.h"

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
    const QSignalBlocker quiet(this);
    addItems(design.rows);
    setCurrentIndex(design.listIndex);
}

}  // namespace platform
