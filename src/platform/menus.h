#pragma once
// The application's one menu bar: menus of items, each found by its name,
// with a text, a keyboard shortcut and an AutoEnable flag. Before a menu is
// shown, and before a menu shortcut is carried out, every item without
// AutoEnable is made unusable and the enabling handler runs, which only makes
// items usable. Windows that show the menu bar each get a bar of their own
// holding the same menus and actions, and the shortcuts work from every
// window of the program.
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform {

struct MenuItemDesign {
    enum Kind { Title, Item, Separator, QuitItem, AboutItem };
    QString name;
    QString text;
    QString shortcut;  // in Qt's portable form ("Ctrl+P"), empty for none
    bool autoEnable = false;
    Kind kind = Item;
};

class MenuBar : public QObject {
    Q_OBJECT

public:
    // The menus in display order, each a title row followed by its items.
    explicit MenuBar(const std::vector<MenuItemDesign>& design);
    ~MenuBar() override;

    // The application's menu bar, once one has been made; null before.
    static MenuBar* current();

    QAction* item(const QString& name) const { return items_.value(name); }
    QMenu* menu(const QString& name) const { return menus_.value(name); }
    QList<QMenu*> menusInOrder() const { return order_; }

    // The handler of an item: returns true when it took the command. When the
    // Quit item's handler does not take it, the program quits.
    void bind(const QString& name, std::function<bool()> handler);
    void setEnablingHandler(std::function<void()> handler) { enabling_ = std::move(handler); }

    // Every item without AutoEnable unusable, then the enabling handler.
    void runEnablingRules();

    // Chooses an item as the pupil would (nothing happens when it is unusable).
    void choose(const QString& name);

    // A menu bar widget for a window, holding the shared menus.
    QMenuBar* barFor(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<QString, QAction*> items_;
    QHash<QString, QMenu*> menus_;
    QList<QMenu*> order_;
    QHash<QAction*, bool> autoEnable_;
    QHash<QAction*, MenuItemDesign::Kind> kinds_;
    QHash<QString, std::function<bool()>> handlers_;
    std::function<void()> enabling_;
};

}  // namespace platform
