#pragma once
// Menus of our windowing layer: a form's menu bar with its drop-down menus, and a
// form's context menu. Each item runs its OnClick inside the fault guard, whether
// chosen with the mouse, its access key or its shortcut.

#include "platform/control.h"

#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;

class TMenuItem : public TObject {
public:
    explicit TMenuItem(QAction* action);

    // The caption as shown, "&" marking the access key.
    std::string Caption() const;
    // The shortcut in the portable form ("Ctrl+S"); "" when it has none.
    std::string ShortCut() const;
    // The Qt action behind the item, for the layer itself and for widget tests.
    QAction* Handle() const { return action_; }

    TNotifyEvent OnClick;

private:
    QAction* action_;
};

// A list of items: one drop-down menu of a menu bar, or a context menu.
class TMenu {
public:
    // menu belongs to the form's window; extraShortcutWidget (may be null) is the
    // window in which the items' shortcuts work even while the menu is closed.
    TMenu(QMenu* menu, QWidget* extraShortcutWidget);
    ~TMenu();

    // Adds an item; shortCut is "" or a portable key name such as "Ctrl+Shift+S".
    TMenuItem* Add(const std::string& caption, const std::string& shortCut, TNotifyEvent onClick);
    void AddSeparator();
    const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }
    QMenu* Handle() const { return menu_; }

private:
    QMenu* menu_;
    QWidget* shortcutWidget_;
    std::vector<std::unique_ptr<TMenuItem>> items_;
};
