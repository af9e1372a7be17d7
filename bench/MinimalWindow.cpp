// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the program is measured against: Qt Widgets showing one fixed-size window with a
// title and one line of Cyrillic text, so that it pays for Qt's font set-up as the program
// does, and nothing else. Given "tick", it also runs a 250 ms timer that does nothing: what
// merely being woken four times a second costs on the machine at hand.
//
// Its size is given in pixels, so Qt maps it before it loads any font and sets up its font
// when it first paints. Given "sized", it takes its fixed size from its text instead, as a
// window laid out from its contents does, and sets up its font before it is mapped.
#include <QApplication>
#include <QBasicTimer>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Дать комплект для..."));
    window.setWindowTitle(QStringLiteral("Minimal window"));
    const bool sized = argc > 1 && qstrcmp(argv[1], "sized") == 0;
    window.setFixedSize(sized ? window.sizeHint().expandedTo(QSize(295, 136)) : QSize(295, 136));
    window.show();
    QBasicTimer tick;
    if (argc > 1 && qstrcmp(argv[1], "tick") == 0)
        tick.start(250, Qt::CoarseTimer, &window);
    return application.exec();
}
