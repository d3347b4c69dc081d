#pragma once
// The key of a key press as key-down handlers receive it (platform/keys.h):
// the window runtime's side of the keys, which reads Qt's key events.
#include <QString>

class QKeyEvent;

namespace platform {

// The key of a key press, or an empty text for a press that is no key (a
// modifier alone, a function key, a dead key).
QString keyOf(const QKeyEvent& event);

}  // namespace platform
