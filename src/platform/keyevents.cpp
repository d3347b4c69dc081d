#include "platform/keyevents.h"

#include "base/keys.h"

#include <QKeyEvent>

namespace platform {

QString keyOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Backspace: return keyText(Key::Backspace);
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return keyText(Key::Tab);
    case Qt::Key_Return:
    case Qt::Key_Enter: return keyText(Key::Return);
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
    // A printable key: the character the keyboard produced, which holds
    // Shift, Caps Lock and the layout (a Turkish "ı" comes with the key code
    // of I, a Persian "۱" with that of 1).
    const QStringList typed = keysOf(event.text());
    if (typed.size() == 1) return typed.first();
    // A press that brings no character (one made by code): the character its
    // key code stands for.
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const QChar letter = QChar(char16_t(key));
        return QString((event.modifiers() & Qt::ShiftModifier) ? letter : letter.toLower());
    }
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return QString(QChar(char16_t(key)));
    if (key >= 0xa0 && key <= 0xff) return QString(QChar(char16_t(key)));
    return {};
}

QStringList keysOfPress(const QKeyEvent& event) {
    const QStringList typed = keysOf(event.text());
    if (typed.size() > 1) return typed;
    const QString key = keyOf(event);
    return key.isEmpty() ? QStringList() : QStringList{key};
}

namespace {
// The keypad's decimal key as X11 and Wayland number it: xkb's key code of
// KPDL, which is the Linux kernel's KEY_KPDOT (83) plus the 8 by which every
// xkb key code is offset. Qt gives it as the native scan code on both.
constexpr quint32 kKeypadDecimalScanCode = 91;
}  // namespace

bool isKeypadPress(const QKeyEvent& event) {
    if (event.modifiers() & Qt::KeypadModifier) return true;
    // With Alt or Ctrl the key is a command, not a decimal point.
    return event.nativeScanCode() == kKeypadDecimalScanCode &&
           !(event.modifiers() & (Qt::AltModifier | Qt::ControlModifier));
}

}  // namespace platform
