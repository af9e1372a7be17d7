// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/TTimer.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

// A window's timer ticks on the event loop from the moment it is made, with no start call.
class TTimerTest : public QObject {
    Q_OBJECT

private slots:
    void TicksFromCreationAtItsInterval()
    {
        QObject owner;
        TTimer timer(&owner, "Timer1", 100);
        QSignalSpy ticks(&timer, &TTimer::OnTimer);
        QElapsedTimer clock;
        clock.start();

        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 2000);
        // Roughly its interval: not early, and within Qt's coarse-timer leeway on average.
        QVERIFY2(clock.elapsed() >= 3 * 95, qPrintable(QString::number(clock.elapsed())));
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<TTimerTest>(argc, argv); }

#include "TTimerTest.moc"
