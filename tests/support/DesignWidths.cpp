// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the menus' font puts the letters of the main window's menu texts: the width of each
// text's ink as the font's design lays it out, unhinted, in the screen's pixels, for the
// screen test to hold what the screen shows to. Letters hinted across at a scale each stand
// on a whole pixel of 100 % and spread the text by up to half a pixel of 100 % a letter;
// as the font puts them they do not.
// Prints a line per title of the menu bar ("bar WIDTH") and per item of its first menu, with
// the rows it takes in the open menu ("menu TOP BOTTOM WIDTH SHORTCUT-WIDTH", "-" for an item
// without a shortcut): screen pixels, rows from the menu window's top edge, BOTTOM the first
// row below the item. Numbers are written with a decimal point, whatever the locale.
// Usage: design-widths   (on the screen and at the scale the program is tested at)
#include "Unit1.h"
#include "vcl/TApplication.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainterPath>

#include <clocale>
#include <cstdio>

namespace {

// The width of a text's ink in the widget's font as designed, in the screen's pixels.
double DesignWidth(const QWidget &widget, const QString &text)
{
    QFont design = widget.font();
    design.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath outlines;
    outlines.addText(0, 0, design, text);
    return outlines.boundingRect().width() * widget.devicePixelRatioF();
}

} // namespace

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    // Qt sets the user's locale for all of C's categories, where some write "31,25".
    std::setlocale(LC_NUMERIC, "C");
    // Not shown: the program's own window is the only one of its title on the screen.
    application.CreateForm(Form1);
    const auto *bar = Form1->findChild<QMenuBar *>();
    if (!bar) {
        std::fprintf(stderr, "design-widths: the main window has no menu bar\n");
        return 1;
    }
    for (const QAction *title : bar->actions())
        std::printf("bar %.2f\n", DesignWidth(*bar, title->text()));
    const QAction *first = bar->actions().value(0);
    const QMenu *menu = first ? first->menu() : nullptr;
    if (!menu) {
        std::fprintf(stderr, "design-widths: the menu bar's first title opens no menu\n");
        return 1;
    }
    for (QAction *item : menu->actions()) {
        if (item->isSeparator())
            continue;
        const QString shortcut = item->shortcut().toString(QKeySequence::NativeText);
        const QRect place = menu->actionGeometry(item);
        const qreal ratio = menu->devicePixelRatioF();
        std::printf("menu %.1f %.1f %.2f ", place.top() * ratio, (place.bottom() + 1) * ratio,
                    DesignWidth(*menu, item->text()));
        if (shortcut.isEmpty())
            std::printf("-\n");
        else
            std::printf("%.2f\n", DesignWidth(*menu, shortcut));
    }
    std::fflush(stdout);
    return 0;
}
