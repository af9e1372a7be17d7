// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TTimer.h"

TTimer::TTimer(QObject *owner, const char *name, int interval) : QObject(owner)
{
    setObjectName(QString::fromLatin1(name));
    // The timer's id is not kept: QObject ends the timer when destroyed, and timerEvent never
    // checks it.
    startTimer(interval, Qt::CoarseTimer);
}

void TTimer::timerEvent(QTimerEvent *) { emit OnTimer(); }
