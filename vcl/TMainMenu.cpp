// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TMainMenu.h"

#include "LatinKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

TMenuItem *FindItem(const QList<QAction *> &items, const QKeySequence &shortcut)
{
    for (QAction *item : items) {
        if (item->menu()) {
            if (TMenuItem *found = FindItem(item->menu()->actions(), shortcut))
                return found;
        } else if (!item->shortcut().isEmpty() && item->shortcut() == shortcut) {
            return item;
        }
    }
    return nullptr;
}

bool HoldsMenu(const QList<QAction *> &items, const QMenu *menu)
{
    for (const QAction *item : items)
        if (item->menu() && (item->menu() == menu || HoldsMenu(item->menu()->actions(), menu)))
            return true;
    return false;
}

} // namespace

class TMainMenu::TKeys : public QObject {
    Q_OBJECT

public:
    explicit TKeys(TMainMenu *bar) : QObject(bar), Bar(bar) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            return watched->isWidgetType() &&
                   Bar->Key(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
        case QEvent::MouseButtonPress:
            if (auto *menu = qobject_cast<QMenu *>(watched); menu && Bar->Holds(menu))
                MovedTo(menu, static_cast<QMouseEvent *>(event));
            else if (watched->isWidgetType())
                Bar->Clicked(static_cast<QWidget *>(watched));
            return false;
        default:
            return false;
        }
    }

private:
    TMainMenu *Bar;
};

TMainMenu::TMainMenu(QWidget *parent) : QMenuBar(parent)
{
    QFont menuFont = QApplication::font(this);
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    setFont(menuFont);
    new TKeys(this);
}

TMenuItem *TMainMenu::ItemFor(const QKeySequence &shortcut) const { return FindItem(actions(), shortcut); }

bool TMainMenu::Holds(const QMenu *menu) const { return HoldsMenu(actions(), menu); }

void TMainMenu::MovedTo(QMenu *menu, const QMouseEvent *press)
{
    // Qt counts a pointer as moved after more than six moves, counted from 0 when the menu
    // opens and from -1 when the pointer enters it, which Qt makes happen just before a
    // press that no move came before. A press outside the menu closes it, and stays Qt's.
    if (!menu->rect().contains(press->position().toPoint()))
        return;
    for (int n = 0; n < 8; ++n) {
        QMouseEvent move(QEvent::MouseMove, press->position(), press->scenePosition(),
                         press->globalPosition(), Qt::NoButton, Qt::NoButton, press->modifiers(),
                         press->pointingDevice());
        QCoreApplication::sendEvent(menu, &move);
    }
}

bool TMainMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Alt from the keyboard comes from the window system; a copy of it, posted later by the
    // screen reader's bridge, does not. The shortcut check Qt makes before delivering such a
    // copy still reaches the bar, which then waits for an Alt released from the keyboard.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (!event->spontaneous() && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt)
            return false;
        break;
    default:
        break;
    }
    return QMenuBar::eventFilter(watched, event);
}

bool TMainMenu::Key(QWidget *target, QKeyEvent *event)
{
    if (target->window() != window())
        return false;
    const bool press = event->type() == QEvent::KeyPress;
    if (press && event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        FocusBar();
        return true;
    }
    if (TMenuItem *item = ItemFor(QKeySequence(event->keyCombination()))) {
        if (press || !item->isEnabled())
            return false;
        // Refuse the control's claim: the combination goes on to the shortcut map, which
        // runs the item, and the control never gets the key press.
        event->ignore();
        return true;
    }
    const int latin = LatinKey::Of(*event);
    TMenuItem *item =
        latin == Qt::Key_unknown ? nullptr : ItemFor(QKeySequence(event->modifiers() | Qt::Key(latin)));
    if (!item || !item->isEnabled())
        return false;
    // The shortcut map would look for the letter typed and find nothing; the key press
    // itself is taken here instead, before the control sees it.
    event->accept();
    if (press)
        item->trigger();
    return true;
}

void TMainMenu::Clicked(QWidget *target)
{
    // Only while the keyboard is on the bar with no menu open: an open menu closes on a click
    // outside it by itself, and leaves the bar to the keyboard.
    if (target->window() != window() || target == this || !hasFocus() || QApplication::activePopupWidget())
        return;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QMenuBar::keyPressEvent(&escape);
}

void TMainMenu::FocusBar()
{
    // What Alt pressed and released alone does, which QMenuBar has no public call for. The
    // press is made without Alt held: QKeyEvent adds the Alt key's own to its modifiers.
    QKeyEvent altDown(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QMenuBar::eventFilter(window(), &altDown);
    QMenuBar::eventFilter(window(), &altUp);
}

#include "TMainMenu.moc"
