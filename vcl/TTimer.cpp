#include "TTimer.h"

TTimer::TTimer(QObject *owner, const char *name, int interval) : QObject(owner), Milliseconds(interval)
{
    setObjectName(QString::fromLatin1(name));
    startTimer(Milliseconds, Qt::CoarseTimer);
}

void TTimer::timerEvent(QTimerEvent *) { emit OnTimer(); }
