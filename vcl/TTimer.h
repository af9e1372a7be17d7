// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// A timer that belongs to a window and ticks on the event loop from the window's creation
// on, whether the window is shown, active, hidden or minimised, and is never stopped.
//
// It runs as soon as it is made, where a QTimer waits for start(). Its interval is kept only
// roughly (Qt's coarse timers, within 5 %), which lets the system gather wake-ups: a clock
// on screen needs no more, and an idle program should cost nothing.
class TTimer : public QObject {
    Q_OBJECT

public:
    TTimer(QObject *owner, const char *name, int interval);

signals:
    void OnTimer();

protected:
    // Every timer event this object receives is its tick: it runs one timer and nothing
    // else, so a tick can also be delivered by hand, as tests do to show any instant at once.
    void timerEvent(QTimerEvent *event) override;
};
