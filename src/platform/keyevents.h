#pragma once
// The key of a key press as key-down handlers receive it (base/keys.h):
// the window runtime's side of the keys, which reads Qt's key events.
#include <QString>
#include <QStringList>

class QKeyEvent;

namespace platform {

// The key of a key press, or an empty text for a press that is no key (a
// modifier alone, a function key, a dead key).
QString keyOf(const QKeyEvent& event);

// The keys of a key press, in order: its key, or each character when the
// press brings several (as a commit offers them); none for a press that is no
// key.
QStringList keysOfPress(const QKeyEvent& event);

// Whether a key press comes from the keypad: Qt's keypad flag, or the
// keypad's decimal key itself, which some layouts make send a plain "." or
// "," that Qt does not flag.
bool isKeypadPress(const QKeyEvent& event);

}  // namespace platform
