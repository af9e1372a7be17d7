#include "TMainMenu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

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

} // namespace

TMainMenu::TMainMenu(QWidget *parent) : QMenuBar(parent)
{
    QFont menuFont = QApplication::font(this);
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    setFont(menuFont);
    qApp->installEventFilter(this);
}

TMenuItem *TMainMenu::ItemFor(const QKeySequence &shortcut) const { return FindItem(actions(), shortcut); }

bool TMainMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != window())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const TMenuItem *item = ItemFor(QKeySequence(key->keyCombination()));
    if (!item || !item->isEnabled())
        return false;
    // Refuse the control's claim: the combination goes on to the shortcut map, which runs
    // the item, and the control never gets the key press.
    event->ignore();
    return true;
}
