#pragma once
// Keys as key-down handlers receive them: a text of one character. Control
// keys reach them with these codes (the names below): Backspace 8, Tab 9,
// Return 13 (the keypad's Enter too, so that it does whatever Return does),
// Escape 27, Home 1, End 4, Page Up 11, Page Down 12, left 28, right 29, up 30,
// down 31, Delete 127. A printable key gives the character the keyboard
// produced.
#include <QString>
#include <QStringList>

namespace platform {

namespace Key {
constexpr char16_t Home = 1, End = 4, Backspace = 8, Tab = 9, PageUp = 11, PageDown = 12,
                   Return = 13, Escape = 27, Left = 28, Right = 29, Up = 30, Down = 31, Delete = 127;
}

// The characters of a text that type something, one key each, in order: what
// a key press or an input method's commit types. They are the printable
// characters other than the invisible format characters, and of those only
// the two that belong inside words: the zero-width non-joiner a Persian
// keyboard types and the zero-width joiner. Every other format character
// (a bidirectional override or isolate, a direction mark, the zero-width
// space, the soft hyphen, the word joiner) types nothing, so none can hide in
// a name or turn the text behind it around. A character outside Unicode's
// first plane is one key of two UTF-16 units.
QStringList keysOf(const QString& text);

// The key a number field takes for a key the keyboard produced: the keypad's
// decimal key (`fromKeypad`, whatever separator the layout sends for it)
// types the system's decimal separator; a decimal digit of any script the
// ASCII digit of the same value; a character whose compatibility form is
// "+", "-", "." or "," (the full-width marks of Chinese and Japanese input)
// that character, and the minus sign U+2212 "-"; the marks a Japanese input
// method's kana mode types on the period, comma and minus keys, the
// ideographic full stop (U+3002, half-width U+FF61) ".", the ideographic
// comma (U+3001, half-width U+FF64) "," and the prolonged-sound mark
// (U+30FC, half-width U+FF70) "-"; the Arabic decimal separator U+066B the
// point where that is the system's separator. Every other key is itself, so
// a superscript two stays no digit. The fields' filters then judge the key
// as it comes out: a "." under a comma is refused, whatever made it.
QString numberFieldKey(const QString& key, bool fromKeypad);

// A one-character key text for a control code.
inline QString keyText(char16_t code) { return QString(QChar(code)); }

// The code of a one-character key text (0 for an empty text).
inline int keyCode(const QString& key) { return key.isEmpty() ? 0 : key.at(0).unicode(); }

// The editing keys that the number fields' filters let through: Backspace,
// Tab, the left and right arrows and Delete.
inline bool isEditingKey(int code) {
    return code == Key::Backspace || code == Key::Tab || code == Key::Left || code == Key::Right || code == Key::Delete;
}

}  // namespace platform
