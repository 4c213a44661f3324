/*
 * Builds menu items on Qt actions: Add puts an action into the QMenu and wraps it in a TMenuItem,
 * which runs its OnClick through InvokeHandler when the action is triggered.
 */
#include "platform/menu.h"

#include "platform/fault_report.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

TMenuItem::TMenuItem(QAction* action) : action_(action)
{
    // OnClick is read when the action fires, not here, so Add can set it after construction.
    QObject::connect(action, &QAction::triggered, [this] { InvokeHandler(OnClick, this); });
}

std::string TMenuItem::Caption() const { return action_->text().toStdString(); }
std::string TMenuItem::ShortCut() const
{
    return action_->shortcut().toString(QKeySequence::PortableText).toStdString();
}

TMenu::TMenu(QMenu* menu, QWidget* extraShortcutWidget) : menu_(menu), shortcutWidget_(extraShortcutWidget) {}

TMenu::~TMenu() = default;

TMenuItem* TMenu::Add(const std::string& caption, const std::string& shortCut, TNotifyEvent onClick)
{
    QAction* action = menu_->addAction(QString::fromStdString(caption));
    if (!shortCut.empty()) {
        action->setShortcut(QKeySequence(QString::fromStdString(shortCut), QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);
    }
    if (shortcutWidget_)
        shortcutWidget_->addAction(action);
    // The action's connection and Add's caller hold the item's address; items_ stores pointers, so
    // its growth moves no item.
    items_.push_back(std::make_unique<TMenuItem>(action));
    items_.back()->OnClick = std::move(onClick);
    return items_.back().get();
}

void TMenu::AddSeparator() { menu_->addSeparator(); }
