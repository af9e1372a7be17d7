// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the program being measured (LD_PRELOAD), never linked into it: the moment a
// top-level window is exposed on screen and the event loop is about to wait for more input,
// the process ends at once, so that an instruction count stops exactly there.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <unistd.h>

namespace {

void EndWhenIdle()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (const QWindow *window : windows)
            if (window->isExposed())
                _exit(0);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(EndWhenIdle)
