#include "platform/TextField.h"

#include "platform/Window.h"
#include "platform/contrast.h"
#include "platform/keyevents.h"
#include "base/keys.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalBlocker>

#include <utility>

namespace platform {

namespace {

// How soon the input method's copy follows the first event of its answer.
// IBus answers a request to forget by clearing the pre-edit and, for an
// engine that commits on focus out, committing the copy right behind it. A
// pupil who commits the same text at once after the move comes later, and
// must type: the bound lies well between the copy's longest wait and the
// pupil's quickest (DESIGN.md, "The copy, and how it is told apart").
constexpr qint64 kCopyFollowsAnswerMs = 100;
// Where a commit comes before any answer, how long it may still be the copy,
// counted from the moment the program is idle again after the move that
// ended the composition (a click is over once its release has been handled):
// an input method that sent its copy without clearing first.
constexpr qint64 kCopyMayComeMs = 750;

// Whether the event does no more than commit its text, if any: it shows no
// pre-edit and types over nothing in front of the caret.
bool onlyCommits(const QInputMethodEvent& event) {
    return event.preeditString().isEmpty() && event.replacementLength() == 0;
}

// Watches the whole program for what ends a composition from outside the
// field: a mouse press commits it before the press is delivered (buttons take
// no focus, so nothing else would), and so does the focus leaving the field
// or its window, to a menu bar taken from the keyboard as well.
//
// Once a field has had the input method forget a composition, some input
// methods still commit it once more: IBus does when the engine asks for its
// pre-edit to be committed on focus out (Mozc, Hangul, chewing; Anthy set to),
// and sends it to whatever has the focus by the time it arrives. That copy is
// dropped, and nothing else: only a commit of exactly the forgotten text, as
// part of the input method's answer to the request. IBus takes the request
// before any key the pupil presses after the move, so what those keys commit
// comes behind the answer and types, however soon after the click. The
// answer begins with the first input-method event after the request:
// - an event without text (the pre-edit cleared): the copy can only be the
//   event right behind it, within kCopyFollowsAnswerMs;
// - the copy itself: within kCopyMayComeMs of the program being idle again;
// - anything else: no copy comes.
// A key press that the input method let through to a field ends the wait as
// well; a key to the menu bar never went through it. Where such a key itself
// commits what was composed (a letter with Alt that IBus's chewing passes on),
// the pre-edit the engine sent while it passed the key may still be on its
// way: IBus then shows the forgotten text as the pre-edit once or twice more,
// ahead of its answer. That echo is dropped too, unseen, while the copy may
// still come. The same copy comes of a composition the input method
// committed itself (Return) if the focus moves before it has cleared it: that
// text counts as forgotten as well.
class ComposingWatch : public QObject {
public:
    // One for the application, which owns it.
    static ComposingWatch& instance() {
        static QPointer<ComposingWatch> watch;
        if (!watch) watch = new ComposingWatch;
        return *watch;
    }

    QPointer<TextField> composing;  // the field whose pre-edit shows, if any

    // The input method has been told to forget `text`, at a key it let
    // through (`atKey`) or as the pupil moved on.
    void forgot(const QString& text, bool atKey = false) {
        forgotten_ = text;
        echoMayCome_ = atKey;
        answer_.invalidate();
        waitForIdle();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Seen first as the window's, before Qt moves the focus to a
            // field pressed (committing by itself); a press in the composing
            // field itself commits as well, so that Qt does not commit it a
            // second time. A double-click's second press comes as a press too.
            if (composing) {
                composing->commitComposing();
                untilRelease_ = true;
            }
            break;
        case QEvent::MouseButtonRelease:
            // What the click does (a button acts on its release) may take a
            // while: the copy's time counts from its end.
            if (untilRelease_) {
                untilRelease_ = false;
                waitForIdle();
            }
            break;
        case QEvent::FocusAboutToChange:
            // Sent to the field the focus leaves, and to the window the
            // pupil leaves, before Qt commits by itself. Qt then has the
            // input method forget what it holds, a committed text it has not
            // cleared yet too.
            if (composing) composing->commitComposing();
            else if (!held_.isEmpty()) forgot(std::exchange(held_, QString()));
            break;
        case QEvent::KeyPress:
            // A key the input method let through comes behind its answer; one
            // to a menu bar or a button never went through it.
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->testAttribute(Qt::WA_InputMethodEnabled))
                forgotten_.clear();
            break;
        case QEvent::InputMethod: {
            const auto& im = *static_cast<const QInputMethodEvent*>(event);
            const AnswerStep step = answerStep(im);
            if (step == AnswerStep::Echo) return true;
            if (step == AnswerStep::Begins) answer_.start();
            else if (step != AnswerStep::Outside) forgotten_.clear();
            // A commit that ends what the field composed (Return in a kana
            // mode): IBus goes on holding the text as the pre-edit until the
            // engine clears it, which a busy engine may do only after the
            // pupil has moved on, and then sends it once more when told to
            // forget it. The filter sees the event before the field does, so
            // `composing` is still the field whose composition it ends.
            const bool endsComposing = step != AnswerStep::Copy && watched == composing && onlyCommits(im);
            held_ = endsComposing ? im.commitString() : QString();
            return step == AnswerStep::Copy;
        }
        default:
            break;
        }
        return false;
    }

private:
    ComposingWatch() : QObject(QCoreApplication::instance()) { QCoreApplication::instance()->installEventFilter(this); }

    // What an input-method event is to the wait for the copy: outside it (no
    // copy is awaited), the engine's earlier pre-edit arriving late (an echo,
    // to be dropped; the wait goes on), the first event of an answer that
    // clears the pre-edit (the copy, if any, is next), the copy itself, to be
    // dropped, or an event that shows no copy comes, which ends the wait.
    enum class AnswerStep { Outside, Echo, Begins, Copy, Ends };
    AnswerStep answerStep(const QInputMethodEvent& event) const {
        if (forgotten_.isEmpty()) return AnswerStep::Outside;
        const bool forgottenText = onlyCommits(event) && event.commitString() == forgotten_;
        if (answer_.isValid())
            return forgottenText && answer_.elapsed() < kCopyFollowsAnswerMs ? AnswerStep::Copy : AnswerStep::Ends;
        const bool forgottenPreedit = event.commitString().isEmpty() && event.replacementLength() == 0 &&
                                      event.preeditString() == forgotten_;
        if (echoMayCome_ && forgottenPreedit && copyMayStillCome()) return AnswerStep::Echo;
        if (onlyCommits(event) && event.commitString().isEmpty()) return AnswerStep::Begins;
        return forgottenText && copyMayStillCome() ? AnswerStep::Copy : AnswerStep::Ends;
    }

    // The copy's time starts once the program is back in its event loop: the
    // queued call runs after what the program is doing now, and before the
    // answer, which is queued behind it.
    void waitForIdle() {
        idle_.invalidate();
        QMetaObject::invokeMethod(
            this, [this] { if (!idle_.isValid()) idle_.start(); }, Qt::QueuedConnection);
    }
    bool copyMayStillCome() const { return !idle_.isValid() || idle_.elapsed() < kCopyMayComeMs; }

    QString held_;               // committed, and not yet cleared by the input method
    QString forgotten_;          // what the input method was last told to forget
    bool echoMayCome_ = false;   // forgotten at a key the input method let through
    QElapsedTimer answer_;       // since its answer began by clearing the pre-edit
    QElapsedTimer idle_;         // since the program was idle again after that
    bool untilRelease_ = false;  // forgotten at a press, whose click is not over
};

}  // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent), Control(this) {
    ComposingWatch::instance();
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    setMaxLength(32767);
    // A locked field keeps the style's grey look, but its text stays
    // readable: the pupil reads the name and the marked answers in it. The
    // colour is aimed at 7 : 1, because the thin strokes of small text cover
    // no whole pixel ("Ada", "Ivy" at 12 pixels) and are painted up to a fifth
    // paler than it; so they still read at 4.5 : 1.
    QPalette p = palette();
    p.setColor(QPalette::Disabled, QPalette::Text,
               readableOn(p.color(QPalette::Disabled, QPalette::Base), p.color(QPalette::Disabled, QPalette::Text),
                          7.0));
    setPalette(p);
}

void TextField::applyDesign(const ControlDesign& design) {
    Control::applyDesign(design);
    setFont(screenFont(design.fontName, design.fontSize, design.style));
    {
        const QSignalBlocker quiet(this);
        QLineEdit::setText(design.text);
    }
    if (design.textColor) SetTextColor(*design.textColor);
    limit_ = design.limitText;
    takesNumbers_ = design.takesNumbers;
    SetReadOnly(design.readOnly);
    setFrame(design.border);
    if (design.align == Align::Right) setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (design.align == Align::Center) setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void TextField::SetText(const QString& text) {
    if (text == Text()) return;
    {
        const QSignalBlocker quiet(this);
        QLineEdit::setText(text);
    }
    raiseTextChange();
}

QColor TextField::TextColor() const { return palette().color(QPalette::Active, QPalette::Text); }

void TextField::SetTextColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::Text, color);
    p.setColor(QPalette::Inactive, QPalette::Text, color);
    setPalette(p);
}

void TextField::SetReadOnly(bool readOnly) {
    if (readOnly) dropComposing();
    setReadOnly(readOnly);
}

int TextField::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void TextField::SetSelStart(int position) { setCursorPosition(std::clamp(position, 0, int(Text().size()))); }

int TextField::SelLength() const { return int(selectedText().size()); }

void TextField::SetSelLength(int length) {
    const int start = SelStart();
    if (length <= 0) {
        setCursorPosition(start);
        return;
    }
    setSelection(start, std::min(length, int(Text().size()) - start));
}

void TextField::SetFocus() {
    if (TextField* other = ComposingWatch::instance().composing; other && other != this) other->commitComposing();
    setFocus(Qt::OtherFocusReason);
}

// Never while something is composing here (typeKey commits it first):
// QLineEdit has the input method reset before it sets a text while it shows a
// pre-edit, and Fcitx commits the pre-edit inside that reset, where the field
// would type it and this text would then be written over it.
void TextField::replaceText(const QString& text, int caret) {
    {
        const QSignalBlocker quiet(this);
        QLineEdit::setText(text);
        setCursorPosition(caret);
    }
    raiseTextChange();
}

void TextField::raiseTextChange() {
    if (TextChange) TextChange();
}

bool TextField::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        handleKeyPress(static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::KeyRelease:
        return true;
    case QEvent::ShortcutOverride: {
        // Keys with Ctrl belong to the menus and never reach the field.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & Qt::ControlModifier) {
            event->ignore();
            return false;
        }
        break;
    }
    default:
        break;
    }
    return QLineEdit::event(event);
}

void TextField::handleKeyPress(QKeyEvent* event) {
    event->accept();
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return;
    Qt::KeyboardModifiers modifiers = event->modifiers();
    if (isKeypadPress(*event)) modifiers |= Qt::KeypadModifier;
    for (const QString& key : keysOfPress(*event)) typeKey(key, modifiers);
}

// One key, pressed or committed by an input method, on its way in; false
// when KeyDown refuses it, which drops it completely. A key that the input
// method let through while it composes here (a letter with Alt, Backspace, a
// digit) acts on the text as the pupil sees it: what is composed is typed
// first, by the field's rules, as at a click, and KeyDown then judges the key
// after it.
bool TextField::typeKey(QString key, Qt::KeyboardModifiers modifiers) {
    if (key.isEmpty()) return false;
    endComposing(true);
    if (takesNumbers_) key = numberFieldKey(key, modifiers.testFlag(Qt::KeypadModifier));
    if (KeyDown && KeyDown(key)) return false;
    applyKey(key, modifiers);
    return true;
}

void TextField::applyKey(const QString& key, Qt::KeyboardModifiers modifiers) {
    const QString text = Text();
    const int start = SelStart();
    const int selected = SelLength();
    switch (keyCode(key)) {
    case Key::Tab:
        focusNextPrevChild(!(modifiers & Qt::ShiftModifier));
        return;
    case Key::Return:
        if (Window* w = owner()) w->pushDefaultButton();
        return;
    case Key::Escape:
        if (Window* w = owner()) w->pushCancelButton();
        return;
    case Key::Backspace:
        if (isReadOnly()) return;
        if (selected > 0) replaceText(text.left(start) + text.mid(start + selected), start);
        else if (start > 0) replaceText(text.left(start - 1) + text.mid(start), start - 1);
        return;
    case Key::Delete:
        if (isReadOnly()) return;
        if (selected > 0) replaceText(text.left(start) + text.mid(start + selected), start);
        else if (start < text.size()) replaceText(text.left(start) + text.mid(start + 1), start);
        return;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::Home:
    case Key::End:
    case Key::PageUp:
    case Key::PageDown: {
        static const std::pair<char16_t, Qt::Key> moves[] = {
            {Key::Left, Qt::Key_Left}, {Key::Right, Qt::Key_Right}, {Key::Up, Qt::Key_Up},
            {Key::Down, Qt::Key_Down}, {Key::Home, Qt::Key_Home}, {Key::End, Qt::Key_End},
            {Key::PageUp, Qt::Key_PageUp}, {Key::PageDown, Qt::Key_PageDown}};
        for (const auto& [code, qtKey] : moves) {
            if (code != keyCode(key)) continue;
            QKeyEvent move(QEvent::KeyPress, qtKey, modifiers & Qt::ShiftModifier);
            QLineEdit::keyPressEvent(&move);
        }
        return;
    }
    default:
        break;
    }
    if (isReadOnly() || key.at(0).unicode() < 32) return;
    const QString typed = text.left(start) + key + text.mid(start + selected);
    if (limit_ > 0 && typed.size() > limit_) return;
    replaceText(typed, start + int(key.size()));
}

void TextField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        // Qt places the caret at the click after this; the handler's caret
        // must come last, so GotFocus waits for the press to be handled.
        gotFocusAfterPress_ = true;
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break;  // the window changed, not the focus within it
    default:
        if (GotFocus) GotFocus();
        break;
    }
}

void TextField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    gotFocusAfterPress_ = false;
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    if (LostFocus) LostFocus();
}

void TextField::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();  // no middle-button paste, no context menu
        return;
    }
    QLineEdit::mousePressEvent(event);
    if (gotFocusAfterPress_) {
        gotFocusAfterPress_ = false;
        if (GotFocus) GotFocus();
    }
}

void TextField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextField::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

// The commit is typed through KeyDown: text that the input method replaces
// (it may rewrite the characters in front of the caret, as Vietnamese engines
// do) is selected, so that the first committed character types over it, or
// Backspace takes it out when nothing is committed; when that key is refused,
// text and caret stay as they were. The pre-edit text is shown as QLineEdit
// shows it, outside the field's text, and is taken off before the commit is
// typed, so that a refused commit leaves nothing behind.
void TextField::inputMethodEvent(QInputMethodEvent* event) {
    event->accept();
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        endPreedit();
        typeCommit(*event);
    }
    showPreedit(*event);
}

void TextField::typeCommit(const QInputMethodEvent& event) {
    const State before = state();
    QStringList keys = keysOf(event.commitString());
    // A character that types nothing, which a number field counts as refused.
    const bool dropsCharacters = keys.join(QString()) != event.commitString();
    if (event.replacementLength() > 0) {
        const int from = std::clamp(cursorPosition() + event.replacementStart(), 0, int(before.text.size()));
        setSelection(from, std::min(event.replacementLength(), int(before.text.size()) - from));
        if (keys.isEmpty()) keys << keyText(Key::Backspace);
    }
    if (takesNumbers_) {
        if (dropsCharacters || !typeWhole(keys)) {
            if (Text() != before.text) replaceText(before.text, before.caret);
            restoreSelection(before);
        }
        return;
    }
    if (event.replacementLength() > 0) {
        // Refused, the first key leaves the pupil's own caret or selection
        // for the rest, not the replaced characters.
        typeKey(keys.takeFirst(), Qt::NoModifier);
        if (Text() == before.text) restoreSelection(before);
    }
    for (const QString& key : keys) typeKey(key, Qt::NoModifier);
}

// Types the keys one by one until one is refused, by KeyDown or by what the
// field does with it (its limit, a text change that takes it back): a key
// that leaves text, selection and caret as they were typed nothing.
bool TextField::typeWhole(const QStringList& keys) {
    for (const QString& key : keys) {
        const State was = state();
        if (!typeKey(key, Qt::NoModifier) || state() == was) return false;
    }
    return true;
}

TextField::State TextField::state() const {
    if (!hasSelectedText()) return {Text(), cursorPosition(), cursorPosition(), cursorPosition()};
    return {Text(), selectionStart(), selectionEnd(), cursorPosition()};
}

// Only on the text it was made in.
void TextField::restoreSelection(const State& state) {
    if (state.text != Text()) return;
    if (state.start == state.end) setCursorPosition(state.caret);
    else if (state.caret == state.start) setSelection(state.end, state.start - state.end);
    else setSelection(state.start, state.end - state.start);
}

// QLineEdit removes the selected text as soon as a pre-edit starts, and
// moves or selects within the text by the event's Selection attributes;
// neither may happen here, since the text changes only through KeyDown. So
// QLineEdit is handed the pre-edit alone, with no selection on its line: the
// pupil's selection is held aside (the caret at its start, where the commit
// will land) and put back before the commit types over it.
void TextField::showPreedit(const QInputMethodEvent& event) {
    const QString preedit = isReadOnly() ? QString() : event.preeditString();
    if (preedit.isEmpty()) {
        endPreedit();
        return;
    }
    if (hasSelectedText()) {
        heldSelection_ = state();
        setCursorPosition(selectionStart());
    }
    QList<QInputMethodEvent::Attribute> shown;
    for (const QInputMethodEvent::Attribute& a : event.attributes())
        if (a.type != QInputMethodEvent::Selection) shown << a;
    QInputMethodEvent preeditOnly(preedit, shown);
    QLineEdit::inputMethodEvent(&preeditOnly);
    composing_ = true;
    preedit_ = preedit;
    ComposingWatch::instance().composing = this;
}

void TextField::endPreedit() {
    if (composing_) {
        composing_ = false;
        preedit_.clear();
        if (ComposingWatch::instance().composing == this) ComposingWatch::instance().composing = nullptr;
        QInputMethodEvent none;
        QLineEdit::inputMethodEvent(&none);
    }
    if (!heldSelection_) return;
    const State held = *heldSelection_;
    heldSelection_.reset();
    // Not when something has set a selection of its own since.
    if (!hasSelectedText()) restoreSelection(held);
}

// The input method forgets the pre-edit first: QInputMethod::reset() also
// empties Qt's own copy of it, which Qt would otherwise commit once more when
// the focus moves.
void TextField::commitComposing() { endComposing(false); }

void TextField::endComposing(bool atKey) {
    if (!composing_) return;
    QInputMethodEvent commit;
    commit.setCommitString(preedit_);
    dropComposing(atKey);
    typeCommit(commit);
}

void TextField::dropComposing(bool atKey) {
    if (!composing_) return;
    ComposingWatch::instance().forgot(preedit_, atKey);
    endPreedit();
    QGuiApplication::inputMethod()->reset();
}

void TextField::aboutToDisable() { dropComposing(); }

void TextField::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) dropComposing();
    QLineEdit::hideEvent(event);
}

void TextField::enterEvent(QEnterEvent* event) {
    QLineEdit::enterEvent(event);
    enter();
}

void TextField::leaveEvent(QEvent* event) {
    QLineEdit::leaveEvent(event);
    leave();
}

}  // namespace platform
