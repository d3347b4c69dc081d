#pragma once
// Windows by class. Each window class has at most one instance, found or
// made through `instance()`: the first reference builds the window from its
// designed layout, runs the controls' Open events and then the window's own,
// and shows it unless the layout keeps it hidden. A closed window is
// forgotten at once, so the next reference builds a fresh one.
//
// A window class is data plus handlers:
//
//   class InfoBox : public platform::WindowOf<InfoBox> {
//       Q_OBJECT
//   public:
//       static platform::WindowDesign design();                  // its property list
//       static std::vector<platform::ControlDesign> controls();  // its controls, in order
//       static const platform::Handlers<InfoBox>& handlers();    // events bound by name
//       void AboutOKButton_Action();
//   };
#include "platform/Canvas.h"
#include "platform/Control.h"
#include "platform/ImageWell.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"
#include "platform/Shapes.h"
#include "platform/StaticText.h"
#include "platform/TabPanel.h"
#include "platform/TextField.h"
#include "platform/Timer.h"
#include "platform/layout.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <vector>

class QMenuBar;

namespace platform {

class Window : public QWidget {
    Q_OBJECT

public:
    Window();
    ~Window() override;

    // Visible and to the front, never modal.
    void Show();
    // Hidden, every state kept.
    void Hide();
    // Asks the window to close (its Event_CancelClose may refuse); true when
    // it closed.
    bool Close();
    bool requestClose(bool appQuitting);
    bool isClosing() const { return closing_; }

    // Redraws the whole window at once.
    void Refresh();

    // Controls by their designed name ("OKButton", "ImageWell1(3)").
    Control* find(const QString& name) const;
    template <class T>
    T& get(const QString& name) const {
        T* control = dynamic_cast<T*>(find(name));
        if (!control) missingControl(name);
        return *control;
    }
    StaticText& label(const QString& name) const { return get<StaticText>(name); }
    PushButton& button(const QString& name) const { return get<PushButton>(name); }
    TextField& field(const QString& name) const { return get<TextField>(name); }
    RadioButton& radio(const QString& name) const { return get<RadioButton>(name); }
    Rectangle& rectangle(const QString& name) const { return get<Rectangle>(name); }
    ImageWell& well(const QString& array, int index) const;
    Canvas& canvas(const QString& name) const { return get<Canvas>(name); }
    PopupMenu& popup(const QString& name) const { return get<PopupMenu>(name); }
    TabPanel& tabPanel(const QString& name) const { return get<TabPanel>(name); }
    Timer& timer(const QString& name) const { return get<Timer>(name); }
    const std::vector<Control*>& controls_in_order() const { return controls_; }

    // Return and Escape when no field refuses them.
    void pushDefaultButton();
    void pushCancelButton();
    // Takes the keyboard focus from every control of the window.
    void takeFocusFromControls();

    // The designed area (below the menu bar, when the window shows one).
    QWidget* surface() const;
    QMenuBar* menuBar() const { return menuBar_; }

protected:
    virtual void Event_Open() {}
    // True refuses the close.
    virtual bool Event_CancelClose(bool appQuitting) {
        Q_UNUSED(appQuitting);
        return false;
    }
    virtual void Event_Paint(QPainter& g) { Q_UNUSED(g); }
    // A press on the window where no control takes it; true asks for the release.
    virtual bool Event_MouseDown(int x, int y) {
        Q_UNUSED(x);
        Q_UNUSED(y);
        return false;
    }
    virtual void Event_MouseUp(int x, int y) {
        Q_UNUSED(x);
        Q_UNUSED(y);
    }
    virtual void bindControl(Control& control) { Q_UNUSED(control); }
    // Fails loudly when a handler row names no control of the window.
    virtual void checkHandlerRows() const {}

    void build(const WindowDesign& design, const std::vector<ControlDesign>& controls);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Surface;
    friend class Surface;
    friend class Windows;

    Control* create(const ControlDesign& design);
    void applyTabOrder(const std::vector<ControlDesign>& rows);
    void place();
    void fitToMenuBar();
    [[noreturn]] void missingControl(const QString& name) const;

    Surface* surface_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    WindowDesign design_;
    std::vector<Control*> controls_;
    QHash<QString, Control*> byName_;
    bool placed_ = false;
    bool closing_ = false;
    bool windowPressed_ = false;
};

// The registry of open windows, in the order they were made.
class Windows {
public:
    template <class W>
    static W& instance() {
        (void)listed<W>;
        if (W* open = existing<W>()) return *open;
        auto* window = new W();
        add(window, W::staticMetaObject.className());
        window->build(W::design(), W::controls());
        return *window;
    }

    template <class W>
    static W* existing() {
        return static_cast<W*>(find(QString::fromLatin1(W::staticMetaObject.className())));
    }

    static Window* find(const QString& className);
    static std::vector<Window*> open();
    static void forget(Window* window);

    // Closes and forgets every window at once, with no questions (for tests).
    static void discardAll();

    // Every window class the program can open, by its class name, with its
    // instance(): a class is listed as the program starts when making it is
    // part of the program, so that a test can build every one.
    struct WindowClass {
        QString name;
        Window& (*instance)();
    };
    static const std::vector<WindowClass>& classes();

private:
    static void add(Window* window, const char* className);
    static bool list(const char* className, Window& (*instance)());
    template <class W>
    static Window& anyInstance() {
        return instance<W>();
    }
    template <class W>
    static inline const bool listed = list(W::staticMetaObject.className(), &anyInstance<W>);
};

// Events a handler can be bound to.
enum class Event { Action, Open, KeyDown, TextChange, GotFocus, LostFocus, MouseEnter, MouseExit, MouseDown, MouseUp, Change };

// One row of a window's event table: control name, event, handler. A
// handler that takes a text is told the name of its control, so one routine
// can serve a row of like controls.
template <class W>
struct Handler {
    QString control;
    Event event;
    void (W::*plain)() = nullptr;
    bool (W::*key)(const QString&) = nullptr;
    bool (W::*down)(int, int) = nullptr;
    void (W::*up)(int, int) = nullptr;
    // A method told the name of the control it is bound to, so that one
    // method can serve many controls (rows a window may build from a table).
    void (W::*named)(const QString&) = nullptr;

    Handler(const char* c, Event e, void (W::*m)()) : control(QString::fromLatin1(c)), event(e), plain(m) {}
    Handler(const QString& c, Event e, void (W::*m)(const QString&)) : control(c), event(e), named(m) {}
    Handler(const char* c, Event e, bool (W::*m)(const QString&)) : control(QString::fromLatin1(c)), event(e), key(m) {}
    Handler(const char* c, Event e, bool (W::*m)(int, int)) : control(QString::fromLatin1(c)), event(e), down(m) {}
    Handler(const char* c, Event e, void (W::*m)(int, int)) : control(QString::fromLatin1(c)), event(e), up(m) {}
};

template <class W>
using Handlers = std::vector<Handler<W>>;

// A row that cannot be bound ends the program with a message, in every
// build: an event its control does not have, or a control name the window
// does not have (a misspelt row would otherwise never run).
[[noreturn]] void bindFailed(const QString& control, Event event);
[[noreturn]] void rowNamesNoControl(const char* windowClass, const QString& control, Event event);

template <class W>
void bindHandler(W& w, const Handler<W>& h, Control& target) {
    std::function<void()> plain;
    if (h.named) plain = [&w, m = h.named, name = h.control] { (w.*m)(name); };
    else if (h.plain) plain = [&w, m = h.plain] { (w.*m)(); };
    bool bound = true;
    switch (h.event) {
    case Event::Action:
        if (auto* b = dynamic_cast<PushButton*>(&target); b && plain) b->Action = plain;
        else if (auto* r = dynamic_cast<RadioButton*>(&target); r && plain) r->Action = plain;
        else if (auto* t = dynamic_cast<Timer*>(&target); t && plain) t->Action = plain;
        else bound = false;
        break;
    case Event::Open:
        if (plain) target.Open = plain;
        else bound = false;
        break;
    case Event::KeyDown:
        if (auto* f = dynamic_cast<TextField*>(&target); f && h.key)
            f->KeyDown = [&w, m = h.key](const QString& k) { return (w.*m)(k); };
        else bound = false;
        break;
    case Event::TextChange:
    case Event::GotFocus:
    case Event::LostFocus:
        if (auto* f = dynamic_cast<TextField*>(&target); f && plain) {
            if (h.event == Event::TextChange) f->TextChange = plain;
            if (h.event == Event::GotFocus) f->GotFocus = plain;
            if (h.event == Event::LostFocus) f->LostFocus = plain;
        } else {
            bound = false;
        }
        break;
    case Event::MouseEnter:
    case Event::MouseExit:
        if (!plain) bound = false;
        else if (h.event == Event::MouseEnter) target.MouseEnter = plain;
        else target.MouseExit = plain;
        break;
    case Event::MouseDown:
        if (h.down) target.MouseDown = [&w, m = h.down](int x, int y) { return (w.*m)(x, y); };
        else bound = false;
        break;
    case Event::MouseUp:
        if (h.up) target.MouseUp = [&w, m = h.up](int x, int y) { (w.*m)(x, y); };
        else bound = false;
        break;
    case Event::Change:
        if (auto* p = dynamic_cast<PopupMenu*>(&target); p && plain) p->Change = plain;
        else if (auto* t = dynamic_cast<TabPanel*>(&target); t && plain) t->Change = plain;
        else bound = false;
        break;
    }
    if (!bound) bindFailed(h.control, h.event);
}

// The base of every window class: its single instance and its event table.
template <class W>
class WindowOf : public Window {
public:
    static W& instance() { return Windows::instance<W>(); }
    static W* existing() { return Windows::existing<W>(); }

protected:
    void bindControl(Control& control) override {
        for (const Handler<W>& h : W::handlers())
            if (h.control == control.name()) bindHandler(static_cast<W&>(*this), h, control);
    }
    void checkHandlerRows() const override {
        for (const Handler<W>& h : W::handlers())
            if (!this->find(h.control)) rowNamesNoControl(this->metaObject()->className(), h.control, h.event);
    }
};

// The program's quit: asks every open window, hidden ones included, to close,
// stops at the first refusal, and otherwise ends the event loop with exit
// code 0. Returns false when a window refused.
bool Quit();
// Replaces what ends the program (for tests); nullptr: the event loop's exit.
void setQuitAction(std::function<void(int exitCode)> action);

// Draws the system's caution icon with its top-left corner at (x, y).
void drawCautionIcon(QPainter& g, int x, int y);

}  // namespace platform
