#include "TTimer.h"

TTimer::TTimer(QObject *owner, const char *name, int interval) : QObject(owner)
{
    setObjectName(QString::fromLatin1(name));
    startTimer(interval, Qt::CoarseTimer);
}

void TTimer::timerEvent(QTimerEvent *) { emit OnTimer(); }
