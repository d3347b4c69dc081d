/*
 * Builds the menus from a flat design list in which each Title row starts a new menu and the rows
 * after it fill that menu; actions and menus are then found by name. A chosen item runs the
 * handler bound to its name, and the Quit item quits when no handler takes it. The enabling rules
 * run before a menu opens, before choose() fires an item, and before a Ctrl shortcut reaches the
 * shortcut map; the last works because the bar filters every event of the application. The most
 * recently built bar is the one current() returns.
 */
#include "platform/menus.h"

#include "platform/Window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace platform {

namespace {

// A function-local static, so the pointer exists before any bar is built; the constructor sets it,
// and the destructor clears it only while it still names that bar.
MenuBar*& currentBar() {
    static MenuBar* bar = nullptr;
    return bar;
}

}  // namespace

MenuBar::MenuBar(const std::vector<MenuItemDesign>& design) {
    QMenu* menu = nullptr;
    for (const MenuItemDesign& row : design) {
        if (row.kind == MenuItemDesign::Title) {
            menu = new QMenu(row.text);
            menu->setObjectName(row.name);
            menus_.insert(row.name, menu);
            order_ << menu;
            connect(menu, &QMenu::aboutToShow, this, &MenuBar::runEnablingRules);
            continue;
        }
        // Item and separator rows that come before the first title have no menu, so they are
        // dropped.
        if (!menu) continue;
        QAction* action = row.kind == MenuItemDesign::Separator ? menu->addSeparator() : menu->addAction(row.text);
        action->setObjectName(row.name);
        if (!row.shortcut.isEmpty()) {
            QList<QKeySequence> keys{QKeySequence(row.shortcut)};
            // "Ctrl+?" is typed as Ctrl+Shift+/ on most keyboards.
            if (row.shortcut.endsWith(u'?')) keys << QKeySequence(QStringLiteral("Ctrl+Shift+?"));
            action->setShortcuts(keys);
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
        // The starting state equals the AutoEnable flag, the same state runEnablingRules() resets
        // each action to.
        action->setEnabled(row.autoEnable);
        autoEnable_.insert(action, row.autoEnable);
        kinds_.insert(action, row.kind);
        items_.insert(row.name, action);
        const QString name = row.name;
        // The handler is looked up by name when the item fires, so bind() may be called before or
        // after the bar is built; an item with no handler counts as not taken.
        connect(action, &QAction::triggered, this, [this, name] {
            QAction* chosen = items_.value(name);
            const auto handler = handlers_.value(name);
            const bool taken = handler ? handler() : false;
            if (!taken && kinds_.value(chosen) == MenuItemDesign::QuitItem) Quit();
        });
    }
    currentBar() = this;
    qApp->installEventFilter(this);
}

MenuBar::~MenuBar() {
    if (currentBar() == this) currentBar() = nullptr;
    // The menus were made with no parent, so the bar deletes them itself.
    qDeleteAll(order_);
}

MenuBar* MenuBar::current() { return currentBar(); }

void MenuBar::bind(const QString& name, std::function<bool()> handler) { handlers_.insert(name, std::move(handler)); }

void MenuBar::runEnablingRules() {
    // Each item goes back to its AutoEnable state first, so the enabling handler only has to turn
    // items on.
    for (auto it = autoEnable_.cbegin(); it != autoEnable_.cend(); ++it) it.key()->setEnabled(it.value());
    if (enabling_) enabling_();
}

void MenuBar::choose(const QString& name) {
    runEnablingRules();
    // The rules run first so the enabled state is current; an unknown name or an unusable item
    // does nothing.
    if (QAction* action = item(name); action && action->isEnabled()) action->trigger();
}

QMenuBar* MenuBar::barFor(QWidget* window) {
    auto* bar = new QMenuBar(window);
    // The bar stays inside the window instead of moving to a desktop-wide menu; each call makes a
    // new bar that holds the same QMenu objects.
    bar->setNativeMenuBar(false);
    for (QMenu* menu : order_) bar->addMenu(menu);
    return bar;
}

bool MenuBar::eventFilter(QObject* watched, QEvent* event) {
    // A shortcut of an unusable action never fires, so the rules run before
    // the shortcut map looks at a key with Ctrl.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = key->key();
        // Ctrl, Shift, Alt or Meta pressed alone is not a shortcut, so those keys do not run the
        // rules.
        if ((key->modifiers() & Qt::ControlModifier) && code != Qt::Key_Control && code != Qt::Key_Shift &&
            code != Qt::Key_Alt && code != Qt::Key_Meta)
            runEnablingRules();
    }
    // The event always passes on; the filter never consumes it.
    return QObject::eventFilter(watched, event);
}

}  // namespace platform
