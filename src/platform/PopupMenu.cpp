#include "platform/PopupMenu.h"

namespace platform {

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent), Control(this) {
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (Change) Change();
    });
}

void PopupMenu::applyDesign(const ControlSpec& spec) {
    Control::applyDesign(spec);
    setFont(screenFont(spec.fontName, spec.fontSize, spec.style));
    const QSignalBlocker quiet(this);
    addItems(spec.rows);
    setCurrentIndex(spec.listIndex);
}

}  // namespace platform
