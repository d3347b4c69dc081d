#pragma once
// A text field whose key filter is the only way in: every key goes first to
// KeyDown, which may refuse it (Tab included), and so does every character an
// input method commits (a letter composed from a dead key, a word from IBus
// or Fcitx), one at a time. A commit into a number field is taken whole or
// not at all: a refused mark in its middle would leave another number than
// the one the pupil typed. There is no paste, cut, drag-and-drop, undo or
// context menu. The text an input method is composing (its pre-edit) shows
// underlined at the caret, as QLineEdit shows it, but is no part of the text
// until it is committed. The length limit applies to typing only; a text set
// by code is never cut. TextChange follows every typed change, and an
// assignment from code only when it changes the text; a handler may assign
// its own field's text again (the event runs again inside that assignment)
// and the caret it sets afterwards stays.
//
// What the pupil sees composed counts as typed once they move on: a mouse
// press anywhere (a button, which takes no focus, another field, a menu,
// another window, or the field itself, as in any line edit), the focus
// leaving the field (code, the menu bar taken from the keyboard, another
// window) or a key that the input method lets through to the field (a letter
// with Alt, Backspace, a digit, Tab) commits it into this field, by the
// field's rules, before the press, the move or the key acts. The input method
// is then told to forget it. Some commit it once more all the same: IBus with
// an engine that commits on focus out, into whatever has the focus when that
// copy arrives, right behind the pre-edit it clears in its answer to the
// request; Fcitx at once, inside the request. The copy is dropped there;
// what the pupil commits after that answer types, however soon after the
// click. A field the program disables, hides or makes read-only drops what
// is being composed in it, unseen and untyped.
#include "platform/Control.h"

#include <QLineEdit>

#include <optional>

namespace platform {

class TextField : public QLineEdit, public Control {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText)
    Q_PROPERTY(QColor textColor READ TextColor WRITE SetTextColor)

public:
    explicit TextField(QWidget* parent);

    QString Text() const { return QLineEdit::text(); }
    void SetText(const QString& text);

    QColor TextColor() const;
    void SetTextColor(const QColor& color);
    void SetTextColor(int r, int g, int b) { SetTextColor(QColor(r, g, b)); }

    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly);  // a read-only field shows no pre-edit
    int LimitText() const { return limit_; }

    // Caret and selection, 0-based: SelStart is the number of characters in
    // front of the caret, or in front of the selection when there is one.
    int SelStart() const;
    void SetSelStart(int position);
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const { return selectedText(); }

    // Gives this field the keyboard focus. What another field is composing
    // is committed there first, ahead of Qt, which has the input method
    // commit as the focus moves (IBus would then send its copy here).
    void SetFocus();

    // Whether an input method is composing in this field, and what.
    bool Composing() const { return composing_; }
    QString Preedit() const { return preedit_; }
    // Commits what is being composed here into the field, as the pupil sees
    // it, and has the input method forget it.
    void commitComposing();

    void applyDesign(const ControlDesign& design) override;
    bool takesMouse() const override { return true; }

    std::function<bool(const QString& key)> KeyDown;  // true refuses the key
    std::function<void()> TextChange;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void aboutToDisable() override;

private:
    // The text, the selection and which end of it the caret is at.
    struct State {
        QString text;
        int start = 0, end = 0, caret = 0;
        bool operator==(const State&) const = default;
    };
    State state() const;
    void restoreSelection(const State& state);

    void handleKeyPress(QKeyEvent* event);
    bool typeKey(QString key, Qt::KeyboardModifiers modifiers);
    // Carries out one key as if typed (after KeyDown has let it through).
    void applyKey(const QString& key, Qt::KeyboardModifiers modifiers);
    void typeCommit(const QInputMethodEvent& event);
    bool typeWhole(const QStringList& keys);
    void showPreedit(const QInputMethodEvent& event);
    void endPreedit();
    // Commits what is being composed here, or drops it, and has the input
    // method forget it; `atKey`: at a key the input method let through.
    void endComposing(bool atKey);
    void dropComposing(bool atKey = false);
    void replaceText(const QString& text, int caret);
    void raiseTextChange();

    int limit_ = 0;
    // A field for a number (its layout row's TakesNumbers()) takes the keys
    // of every keyboard as the numbers they stand for before KeyDown sees
    // them (numberFieldKey, keys.h): the keypad's decimal key as the system's
    // separator, the digits of any script as ASCII digits, full-width marks
    // and the marks of a Japanese kana mode as the marks.
    bool takesNumbers_ = false;
    bool gotFocusAfterPress_ = false;
    // A pre-edit text is shown; the pupil's selection, held aside while it
    // shows, on the text it was made in.
    bool composing_ = false;
    QString preedit_;
    std::optional<State> heldSelection_;
};

}  // namespace platform
