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

// The window's menu bar, with shortcut dispatch as the window needs it: a key combination
// that an item carries runs that item whichever control has the focus, before the control
// sees the key. Qt lets the focused control claim a combination first (the line edit takes
// Ctrl+A, Ctrl+R... for its own editing), so the bar refuses such claims for its items'
// shortcuts, and Qt's shortcut map then runs the item.
//
// The bar is drawn in the desktop's menu font, as its drop-downs are, not in the window's
// font, which Qt would hand down to it as to any child.
class TMainMenu : public QMenuBar {
    Q_OBJECT

public:
    explicit TMainMenu(QWidget *parent = nullptr);

    // The item, on the bar or in any of its drop-downs, that carries this shortcut.
    TMenuItem *ItemFor(const QKeySequence &shortcut) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
