#pragma once
// Choosing an item of the control panel's menu bar as a user does, with the mouse.

#include "program/ControlPanel.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

inline QMenuBar* PanelMenuBar() { return Control_Panel->Handle()->findChild<QMenuBar*>(); }

// Opens a menu of the panel's menu bar with the mouse and clicks one of its items.
inline void ClickMenuItem(const QString& menuCaption, const QString& itemCaption)
{
    QMenuBar* bar = PanelMenuBar();
    QAction* menuAction = nullptr;
    for (QAction* action : bar->actions())
        if (action->text() == menuCaption)
            menuAction = action;
    QVERIFY(menuAction);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menuAction).center());
    QMenu* menu = menuAction->menu();
    QTRY_VERIFY(menu->isVisible());
    for (QAction* action : menu->actions()) {
        if (action->text() == itemCaption) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    }
    QFAIL(qPrintable("no item " + itemCaption));
}
