// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QMenuBar>

// A menu item: caption, shortcut (shown beside the caption) and click event (triggered()).
// A submenu is a QMenu whose menuAction() is the item.
//
// An item's "Break" setting (mbBreak) starts a new column of its drop-down at that item.
// Qt's drop-downs have a single column, so the setting is kept on the item as a dynamic
// property and changes nothing on screen.
using TMenuItem = QAction;

// The window's menu bar, with the keyboard as the window needs it:
//
// - Shortcut dispatch: a key combination that an item carries runs that item whichever
//   control has the focus, before the control sees the key. Qt lets the focused control
//   claim a combination first (the line edit takes Ctrl+A, Ctrl+R... for its own editing), so
//   the bar refuses such claims for its items' shortcuts, and Qt's shortcut map then runs
//   the item.
// - A shortcut follows the key where no Latin layout is configured at all (Russian alone):
//   Ctrl and the key that types A in a US layout is Ctrl+A (LatinKey). The us,ru case is
//   tested to guard that the bridge leaves Qt's own finding alone.
// - Alt pressed and released alone, or F10, puts the focus on the bar, its first entry
//   highlighted; arrows move, Enter chooses, Esc leaves. Qt has no F10, and the Alt it has
//   needs QMenuBar's own event filter, which a subclass must hand every event on to, but
//   one kind: with a screen reader, Qt's bridge to it holds each key back until the reader
//   has seen it and then posts a copy, which may come after Alt is released and which
//   QMenuBar would take for Alt pressed again; the copies are not handed on
//   (TMainMenuTest's KeysReachTheBar).
// - A click elsewhere in the window, while the keyboard is on the bar, leaves the bar as Esc
//   does: the focus goes back to the control that had it, and the bar is drawn as before.
//   Qt's bar keeps the keyboard until a click gives the focus to a control.
// - A click on an item of a drop-down runs it, wherever the pointer was when the drop-down
//   opened, as on Windows. Qt 6.8 takes a press or release in a menu only from a pointer it
//   has seen move since the menu opened (farther than the drag distance, or seven times),
//   and closes the menu on any other. A press in one of the bar's drop-downs first gives the
//   menu the moves it waits for, at the press's own place; other menus (the code box's
//   context menu) keep Qt's rule (TMainMenuTest's ClickUnderARestingPointerRunsTheItem).
//
// The bar is drawn in the menus' font, as its drop-downs are (FontPolicy gives it), not in the
// window's font, which Qt would hand down to it as to any child.
class TMainMenu : public QMenuBar {
    Q_OBJECT

public:
    explicit TMainMenu(QWidget *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The item, on the bar or in any of its drop-downs, that carries this shortcut.
    TMenuItem *ItemFor(const QKeySequence &shortcut) const;
    // Whether the menu is one of the bar's drop-downs, or a submenu of one.
    bool Holds(const QMenu *menu) const;
    // Watches the keys of the whole application for the bar's window, and the presses in its
    // drop-downs. A QObject of its own: QMenuBar installs and removes itself as the
    // application's filter while Alt is held.
    class TKeys;
    friend class TKeys;
    bool Key(QWidget *target, QKeyEvent *event);
    static void MovedTo(QMenu *menu, const QMouseEvent *press);
    void FocusBar();
    void Clicked(QWidget *target);
};
