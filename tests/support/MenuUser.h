// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MainWindow.h"

#include <QMenu>
#include <QMenuBar>

// Opens the drop-downs and clicks an item with the mouse, as a user does.
struct MenuUser {
    const MainWindow &Window;

    QMenu *Menu(const char *name) const { return Window.Find<QMenu>(QLatin1String(name)); }
    QAction *Item(const QString &name) const { return Window.Find<QAction>(name); }

    void ClickOnBar(QAction *item) const
    {
        QMenuBar *bar = Window.Form.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
    }

    static bool ClickIn(QMenu *menu, QAction *item)
    {
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
            return false;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        return true;
    }

    // "Меню" → item, or "Меню" → "Дать комплект для..." → item.
    bool Choose(const QString &name) const
    {
        QMenu *top = Menu("N1");
        QMenu *kits = Menu("N2");
        QAction *item = Item(name);
        ClickOnBar(top->menuAction());
        if (kits->actions().contains(item)) {
            if (!ClickIn(top, kits->menuAction()))
                return false;
            return ClickIn(kits, item);
        }
        return ClickIn(top, item);
    }
};
