#include "platform/keys.h"

#include <QKeyEvent>

namespace platform {

QString keyOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Backspace: return keyText(Key::Backspace);
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return keyText(Key::Tab);
    case Qt::Key_Return: return keyText(Key::Return);
    case Qt::Key_Enter: return keyText(Key::Enter);
    case Qt::Key_Escape: return keyText(Key::Escape);
    case Qt::Key_Home: return keyText(Key::Home);
    case Qt::Key_End: return keyText(Key::End);
    case Qt::Key_PageUp: return keyText(Key::PageUp);
    case Qt::Key_PageDown: return keyText(Key::PageDown);
    case Qt::Key_Left: return keyText(Key::Left);
    case Qt::Key_Right: return keyText(Key::Right);
    case Qt::Key_Up: return keyText(Key::Up);
    case Qt::Key_Down: return keyText(Key::Down);
    case Qt::Key_Delete: return keyText(Key::Delete);
    default: break;
    }
    // A printable key: the character the keyboard produced (which already
    // holds Shift and Caps Lock), else the one its key code stands for.
    const QString text = event.text();
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // A capital under Shift, or when the keyboard wrote one (Caps Lock).
        const QChar letter = QChar(char16_t(key));
        const bool capital = (event.modifiers() & Qt::ShiftModifier) || (text.size() == 1 && text.at(0).isUpper());
        return QString(capital ? letter : letter.toLower());
    }
    if (text.size() == 1 && text.at(0).isPrint()) return text;
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return QString(QChar(char16_t(key)));
    if (key >= 0xa0 && key <= 0xff) return QString(QChar(char16_t(key)));
    return {};
}

}  // namespace platform
