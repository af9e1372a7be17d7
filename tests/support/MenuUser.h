// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MainWindow.h"

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

// Opens the drop-downs and clicks an item with the mouse, as a user does: the pointer moves
// onto each place before it clicks there. A menu takes a click only from a pointer that has
// moved since the menu opened, and closes on any other (Qt 6.8 does; 6.4 did not): a click
// where a menu appeared under a resting pointer is not meant for its item. Qt knows where the
// pointer is from its moves alone, not from the clicks a test sends.
struct MenuUser {
    const MainWindow &Window;

    QMenu *Menu(const char *name) const { return Window.Find<QMenu>(QLatin1String(name)); }
    QAction *Item(const QString &name) const { return Window.Find<QAction>(name); }

    static void ClickAt(QWidget *widget, QPoint at)
    {
        QTest::mouseMove(widget, at);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    }

    void ClickOnBar(QAction *item) const
    {
        QMenuBar *bar = Window.Form.menuBar();
        ClickAt(bar, bar->actionGeometry(item).center());
    }

    static bool ClickIn(QMenu *menu, QAction *item)
    {
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
            return false;
        ClickAt(menu, menu->actionGeometry(item).center());
        return true;
    }

    // "Меню" → item, or "Меню" → "Дать комплект для..." → item; whether the item ran.
    bool Choose(const QString &name) const
    {
        QMenu *top = Menu("N1");
        QMenu *kits = Menu("N2");
        QAction *item = Item(name);
        QSignalSpy ran(item, &QAction::triggered);
        ClickOnBar(top->menuAction());
        const bool clicked = kits->actions().contains(item)
                                 ? ClickIn(top, kits->menuAction()) && ClickIn(kits, item)
                                 : ClickIn(top, item);
        return clicked && ran.count() == 1;
    }
};
