// The answer fields: the player whose field holds the keyboard focus is
// highlighted, since two players share one keyboard; and only the keys of a
// signed decimal number and a few editing keys reach a field.
#include "twoplayer/Window2.h"

#include "base/keys.h"
#include "state/Module1.h"

void Window2::Answer1_GotFocus() { setLook(1, true); }
void Window2::Answer1_LostFocus() { setLook(1, false); }
void Window2::Answer1a_GotFocus() { setLook(1, true); }
void Window2::Answer1a_LostFocus() { setLook(1, false); }
void Window2::Answer2_GotFocus() { setLook(2, true); }
void Window2::Answer2_LostFocus() { setLook(2, false); }
void Window2::Answer2a_GotFocus() { setLook(2, true); }
void Window2::Answer2a_LostFocus() { setLook(2, false); }

bool Window2::Answer1_KeyDown(const QString& key) { return answerKeyDown(key); }
bool Window2::Answer1a_KeyDown(const QString& key) { return answerKeyDown(key); }
bool Window2::Answer2_KeyDown(const QString& key) { return answerKeyDown(key); }
bool Window2::Answer2a_KeyDown(const QString& key) { return answerKeyDown(key); }

// Unlike the practice window's filter this one looks only at the key: a
// separator, a sign or a blank may come anywhere and any number of times
// (the marking judges what was typed), the arrow keys are dropped, and Return
// passes but marks nothing, since neither player's OK is a default button.
bool Window2::answerKeyDown(const QString& key) const {
    using platform::keyText;
    namespace Key = platform::Key;
    static const QStringList digits = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                       QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                       QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                                       QStringLiteral("9")};
    if (digits.contains(key)) return false;
    const QString others[] = {Module1::DecPt,  keyText(Key::Backspace), keyText(Key::Return),
                              keyText(u'+'),   keyText(u' '),          keyText(u'-'),
                              keyText(Key::Tab), keyText(Key::Delete)};
    for (const QString& accepted : others)
        if (key == accepted) return false;
    return true;
}
