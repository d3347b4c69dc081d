/*
 * Builds each designed window and keeps the registry of the open ones. Windows::instance makes a
 * window and registers it, then build creates every control on the Surface, binds its handler
 * rows, checks them, orders the focus among text fields, runs the Open events and shows the
 * window. Closing always goes through requestClose, which Event_CancelClose may refuse and which
 * otherwise forgets, hides and later deletes the window; Quit asks every registered window this
 * way in turn. The Surface paints behind the controls and takes the presses no control takes.
 */
#include "platform/Window.h"

#include "platform/keyevents.h"
#include "base/keys.h"
#include "platform/menus.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <map>

namespace platform {

// The designed area of a window: draws the background, the backdrop picture
// and the window's own paint event behind the controls, and takes the presses
// that no control takes.
class Window::Surface : public QWidget {
public:
    explicit Surface(Window* window) : QWidget(window), window_(window) { setObjectName(QString()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Back colour first, then the backdrop at the top-left, then the window's own Event_Paint;
        // the controls, as child widgets, paint over all three.
        if (window_->design_.backColor) painter.fillRect(rect(), *window_->design_.backColor);
        if (window_->design_.backdrop) {
            const QPixmap backdrop = window_->design_.backdrop();
            if (!backdrop.isNull()) painter.drawPixmap(0, 0, backdrop);
        }
        window_->Event_Paint(painter);
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Remembers whether Event_MouseDown asked for the release; the release goes to
        // Event_MouseUp only then, and the flag is cleared first, so one press yields at most one
        // release.
        window_->windowPressed_ =
            window_->Event_MouseDown(int(event->position().x()), int(event->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!window_->windowPressed_) return;
        window_->windowPressed_ = false;
        window_->Event_MouseUp(int(event->position().x()), int(event->position().y()));
    }

private:
    Window* window_;
};

namespace {

// Function-local statics are made on first use, so list can run from the static initialisers of
// listed as the program starts, whatever order the files are initialised in.
std::vector<std::pair<QString, Window*>>& registry() {
    static std::vector<std::pair<QString, Window*>> windows;
    return windows;
}

std::vector<Windows::WindowClass>& windowClasses() {
    static std::vector<Windows::WindowClass> classes;
    return classes;
}

std::function<void(int)>& quitAction() {
    static std::function<void(int)> action;
    return action;
}

}  // namespace

Window::Window() : surface_(new Surface(this)) {
    // Qt never deletes the window on close: requestClose defers its deletion and discardAll
    // deletes it directly.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::NoFocus);
}

Window::~Window() { Windows::forget(this); }

void Window::build(const WindowDesign& design, const std::vector<ControlDesign>& controls) {
    design_ = design;
    setObjectName(QString::fromLatin1(metaObject()->className()));
    setWindowTitle(design.title);

    // Frame 1 makes a dialog, any other value a plain window; the customised hints give a title
    // bar whose close button appears only with closeBox.
    Qt::WindowFlags flags = (design.frame == 1 ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint;
    if (design.closeBox) flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);

    if (design.menuBar)
        if (MenuBar* bar = MenuBar::current()) menuBar_ = bar->barFor(this);
    fitToMenuBar();

    // Each control is made and stacked, listed in design order and by name, put on its tab panel's
    // page, bound to its handler rows, and left out of mouse hit testing when it takes no mouse.
    for (const ControlDesign& row : controls) {
        Control* control = create(row);
        controls_.push_back(control);
        byName_.insert(row.name, control);
        if (!row.panel.isEmpty()) tabPanel(row.panel).addToTab(control, row.panelTab);
        bindControl(*control);
        if (!control->takesMouse()) control->widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Runs once every control exists, so a row naming no control of the window ends the program
    // even though bindControl never matched it.
    checkHandlerRows();
    applyTabOrder(controls);

    // The controls' Open handlers run in design order, then the window's; if one of them closed
    // the window, closing_ keeps it from being shown.
    for (Control* control : controls_)
        if (control->Open) control->Open();
    Event_Open();
    if (design.visible && !closing_) Show();
}

Control* Window::create(const ControlDesign& design) {
    Control* control = nullptr;
    switch (design.kind) {
    case ControlKind::StaticText: control = new StaticText(surface_); break;
    case ControlKind::PushButton: control = new PushButton(surface_); break;
    case ControlKind::TextField: control = new TextField(surface_); break;
    case ControlKind::RadioButton: control = new RadioButton(surface_); break;
    case ControlKind::Rectangle: control = new Rectangle(surface_); break;
    case ControlKind::Line: control = new Line(surface_); break;
    case ControlKind::Canvas: control = new Canvas(surface_); break;
    case ControlKind::ImageWell: control = new ImageWell(surface_); break;
    case ControlKind::PopupMenu: control = new PopupMenu(surface_); break;
    case ControlKind::TabPanel: control = new TabPanel(surface_); break;
    case ControlKind::Timer: control = new Timer(surface_); break;
    }
    control->applyDesign(design);
    control->widget()->raise();  // later controls stack over earlier ones
    return control;
}

void Window::applyTabOrder(const std::vector<ControlDesign>& rows) {
    // A control's place in the focus order is its tab index; a control placed
    // within another one takes its place inside that one's. A container with
    // no index of its own stands right after the control made before it.
    std::map<QString, double> place;
    double last = -1;
    int order = 0;
    std::vector<std::pair<std::pair<double, double>, QWidget*>> chain;
    for (const ControlDesign& row : rows) {
        ++order;
        if (row.within.isEmpty()) {
            last = row.tab ? *row.tab : last + 0.001;
            place[row.name] = last;
        } else {
            // A control within a container that has not come yet falls back to the last place
            // given.
            place[row.name] = place.count(row.within) ? place[row.within] : last;
        }
        if (row.kind != ControlKind::TextField) continue;
        // Only text fields join the chain: a top-level one sorts by its place alone (inner -1),
        // one within a container by that container's place, then its own tab index or, lacking
        // one, its row number.
        const double inner = row.within.isEmpty() ? -1 : row.tab.value_or(order);
        chain.push_back({{place[row.name], inner}, byName_.value(row.name)->widget()});
    }
    // Example: A (field, tab 2), P (container, no tab), B (field within P, tab 1), C (field, tab
    // 1) give keys A (2,-1), P 2.001, B (2.001,1), C (1,-1); sorted, the focus runs C, A, B. Equal
    // keys keep design order.
    std::stable_sort(chain.begin(), chain.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1].second, chain[i].second);
}

// The menu bar takes the height its titles need, the designed area lies below
// it; the bar's need changes with its font (the screen's resolution, a
// desktop's font), and the window follows, so that no title is cut or pushed
// into the bar's overflow button.
void Window::fitToMenuBar() {
    // Example: a 400 by 300 design with a bar whose hint is 24 high gives a fixed 400 by 324
    // window, the bar across its top 24 pixels and the surface below.
    const int top = menuBar_ ? menuBar_->sizeHint().height() : 0;
    if (menuBar_) menuBar_->setGeometry(0, 0, design_.width, top);
    surface_->setGeometry(0, top, design_.width, design_.height);
    setFixedSize(design_.width, design_.height + top);
}

bool Window::event(QEvent* event) {
    // A child without a layout asks its parent for one when its size hint changes.
    if (event->type() == QEvent::LayoutRequest && menuBar_) fitToMenuBar();
    return QWidget::event(event);
}

void Window::place() {
    // Set first, so a window is placed at most once, even when no screen is found; a Show after
    // Hide leaves it where it was.
    placed_ = true;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize size = frameGeometry().size().expandedTo(this->size());
    switch (design_.placement) {
    case 1:  // centred on the screen
        move(area.center() - QPoint(size.width() / 2, size.height() / 2));
        break;
    case 3:  // centred across, a third of the way down, like an alert
        // Example: a 400 by 324 window on a 1920 by 1040 area at the origin goes to (760, 238),
        // the integer division dropping the remainders.
        move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 3);
        break;
    default:
        move(area.topLeft() + QPoint(40, 40));
        break;
    }
}

void Window::Show() {
    if (closing_) return;
    if (!placed_) place();
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();  // offscreen has no stacking
    activateWindow();
}

void Window::Hide() { hide(); }

bool Window::Close() { return requestClose(false); }

bool Window::requestClose(bool appQuitting) {
    // A window already closing reports success without asking again. A refusal changes nothing;
    // otherwise the window is forgotten before it hides, so an instance() from then on builds a
    // fresh one.
    if (closing_) return true;
    if (Event_CancelClose(appQuitting)) return false;
    closing_ = true;
    Windows::forget(this);
    hide();
    deleteLater();  // never while one of its own handlers runs
    return true;
}

void Window::closeEvent(QCloseEvent* event) {
    event->ignore();  // the window goes through its own close request instead
    requestClose(false);
}

void Window::keyPressEvent(QKeyEvent* event) {
    // Receives the keys no focused control took; only Return and Escape are acted on here.
    switch (keyCode(keyOf(*event))) {
    case Key::Return: pushDefaultButton(); break;
    case Key::Escape: pushCancelButton(); break;
    default: QWidget::keyPressEvent(event); break;
    }
}

void Window::Refresh() { update(); }

QWidget* Window::surface() const { return surface_; }

Control* Window::find(const QString& name) const { return byName_.value(name, nullptr); }

ImageWell& Window::well(const QString& array, int index) const { return get<ImageWell>(layout::element(array, index)); }

void Window::missingControl(const QString& name) const {
    qFatal("%s has no control named %s of that kind", metaObject()->className(), qPrintable(name));
}

void Window::pushDefaultButton() {
    // Pushes the first default button in design order that is visible and enabled; with none,
    // nothing happens.
    for (Control* control : controls_)
        if (auto* button = dynamic_cast<PushButton*>(control);
            button && button->IsDefault() && button->Visible() && button->Enabled()) {
            button->Push();
            return;
        }
}

void Window::pushCancelButton() {
    for (Control* control : controls_)
        if (auto* button = dynamic_cast<PushButton*>(control);
            button && button->IsCancel() && button->Visible() && button->Enabled()) {
            button->Push();
            return;
        }
}

void Window::takeFocusFromControls() {
    if (QWidget* focused = focusWidget(); focused && focused != this) focused->clearFocus();
}

// --- registry ------------------------------------------------------------------

void Windows::add(Window* window, const char* className) {
    registry().emplace_back(QString::fromLatin1(className), window);
}

Window* Windows::find(const QString& className) {
    for (const auto& [name, window] : registry())
        if (name == className) return window;
    return nullptr;
}

std::vector<Window*> Windows::open() {
    // A copy, so Quit and discardAll can close windows, which erases them from the registry, while
    // they loop.
    std::vector<Window*> windows;
    for (const auto& entry : registry()) windows.push_back(entry.second);
    return windows;
}

void Windows::forget(Window* window) {
    auto& all = registry();
    all.erase(std::remove_if(all.begin(), all.end(), [window](const auto& e) { return e.second == window; }),
              all.end());
}

const std::vector<Windows::WindowClass>& Windows::classes() { return windowClasses(); }

bool Windows::list(const char* className, Window& (*instance)()) {
    // Returns true only so that it can initialise the static listed member; classes keep the order
    // their initialisers ran in.
    windowClasses().push_back({QString::fromLatin1(className), instance});
    return true;
}

void Windows::discardAll() {
    // No Event_CancelClose is asked. Each window is forgotten and marked closing before it hides,
    // so Show does nothing for it, then deleted at once; its destructor's forget finds nothing.
    for (Window* window : open()) {
        forget(window);
        window->closing_ = true;
        window->hide();
        delete window;
    }
}

namespace {

// The event as handler names spell it.
const char* eventName(Event event) {
    switch (event) {
    case Event::Action: return "Action";
    case Event::Open: return "Open";
    case Event::KeyDown: return "KeyDown";
    case Event::TextChange: return "TextChange";
    case Event::GotFocus: return "GotFocus";
    case Event::LostFocus: return "LostFocus";
    case Event::MouseEnter: return "MouseEnter";
    case Event::MouseExit: return "MouseExit";
    case Event::MouseDown: return "MouseDown";
    case Event::MouseUp: return "MouseUp";
    case Event::Change: return "Change";
    }
    return "?";
}

}  // namespace

void bindFailed(const QString& control, Event event) {
    qFatal("cannot bind event %s of control %s: no such event of that kind", eventName(event), qPrintable(control));
}

void rowNamesNoControl(const char* windowClass, const QString& control, Event event) {
    qFatal("%s has no control named %s for its %s handler row", windowClass, qPrintable(control), eventName(event));
}

bool Quit() {
    // Each window is asked with appQuitting true, hidden ones included; windows that agreed before
    // a refusal stay closed. Only when all agree does the quit action, or else
    // QCoreApplication::exit(0), run.
    for (Window* window : Windows::open())
        if (!window->requestClose(true)) return false;
    if (quitAction()) quitAction()(0);
    else QCoreApplication::exit(0);
    return true;
}

void setQuitAction(std::function<void(int)> action) { quitAction() = std::move(action); }

void drawCautionIcon(QPainter& g, int x, int y) {
    // Made once: the style makes a new icon at every call, and what each new
    // icon left behind added up over a long session.
    static const QImage caution =
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage();
    g.drawImage(x, y, caution);
}

}  // namespace platform
