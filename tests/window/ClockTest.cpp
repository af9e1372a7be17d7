// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindow.h"
#include "RegionalSettings.h"
#include "StoppedClock.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTest>

namespace {
QDateTime At(int year, int month, int day, int hour, int minute, int second, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms));
}

// Where the window's widgets were repainted, in window coordinates.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *window) : Window(window)
    {
        for (QWidget *widget : window->findChildren<QWidget *>())
            widget->installEventFilter(this);
        window->installEventFilter(this);
    }
    QRegion Painted;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *widget = static_cast<QWidget *>(object);
            Painted +=
                static_cast<QPaintEvent *>(event)->region().translated(widget->mapTo(Window, QPoint()));
        }
        return false;
    }

private:
    QWidget *Window;
};

// Waits until every repaint asked of the window so far is done, and leaves no trace of the
// waiting in what the watch saw: Qt paints all that is dirty in a window at once, so once a
// pixel asked for last has been painted, so has everything asked for before it.
bool RepaintsDone(QWidget *window, PaintWatch &watch)
{
    const QRect marker(0, 0, 1, 1);
    window->update(marker);
    const bool done = QTest::qWaitFor([&] { return watch.Painted.contains(marker.topLeft()); }, 5000);
    watch.Painted -= marker;
    return done;
}

// The ticks the event loop delivers to a timer.
class TickCount : public QObject {
public:
    explicit TickCount(QObject *timer) { timer->installEventFilter(this); }
    int Ticks = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        Ticks += event->type() == QEvent::Timer;
        return false;
    }
};
} // namespace

// The two labels under the code box: the time and the date, in the user's regional formats,
// from their first tick on.
class ClockTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("TZ", "Asia/Kolkata"); }

    void ShowsTheUsersFormats_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        struct Row {
            const char *Locale;
            QDateTime Instant;
            const char *Time;
            const char *Date;
        };
        // The labels take the user's formats, which are TFormatSettings' own (locale by locale
        // at each edge of the day in TFormatSettingsTest): a 24-hour one and a 12-hour one.
        const Row rows[] = {
            {"ru_RU.UTF-8", At(2026, 3, 4, 9, 5, 7), "09:05:07", "04.03.2026"},
            {"en_US.UTF-8", At(2026, 12, 31, 23, 59, 59), "11:59:59 PM", "12/31/2026"},
        };
        for (const Row &row : rows)
            QTest::addRow("%s %s", row.Locale, qPrintable(row.Instant.toString(Qt::ISODate)))
                << QByteArray(row.Locale) << row.Instant << QString::fromUtf8(row.Time)
                << QString::fromUtf8(row.Date);
    }

    void ShowsTheUsersFormats()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QDateTime, instant);
        QFETCH(QString, time);
        QFETCH(QString, date);

        const RegionalSettings settings(locale);
        const StoppedClock clock(instant);
        const MainWindow window;
        const int left = window.TimeLabel()->x();

        window.Tick("Timer1");
        window.Tick("Timer2");

        QCOMPARE(window.TimeLabel()->Caption(), time);
        QCOMPARE(window.DateLabel()->Caption(), date);
        // Sized to the text, growing to the right from where it was laid out.
        for (const TLabel *label : {window.TimeLabel(), window.DateLabel()}) {
            QCOMPARE(label->x(), left);
            QCOMPARE(label->size(), label->sizeHint());
        }
    }

    // The first ticks come by themselves, whatever the window's state: the time after a
    // quarter of a second, the date after 1.1 seconds, "Loading..." until then.
    void LabelsReadLoadingUntilTheirFirstTick_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("shown") << "shown";
        QTest::newRow("minimised") << "minimised";
        QTest::newRow("never shown") << "never shown";
    }

    void LabelsReadLoadingUntilTheirFirstTick()
    {
        QFETCH(QString, state);

        const RegionalSettings settings("ru_RU.UTF-8");
        const StoppedClock clock(At(2026, 12, 15, 9, 5, 7));
        QElapsedTimer sinceCreation;
        sinceCreation.start();
        TForm1 form;
        if (state == QLatin1String("shown"))
            form.show();
        else if (state == QLatin1String("minimised"))
            form.showMinimized();
        const auto *time = form.findChild<TLabel *>(QStringLiteral("Label1"));
        const auto *date = form.findChild<TLabel *>(QStringLiteral("Label2"));

        QCOMPARE(time->Caption(), QStringLiteral("Loading..."));
        QCOMPARE(date->Caption(), QStringLiteral("Loading..."));

        QTRY_COMPARE_WITH_TIMEOUT(time->Caption(), QStringLiteral("09:05:07"), 1000);
        QVERIFY2(sinceCreation.elapsed() >= 237, qPrintable(QString::number(sinceCreation.elapsed())));
        QCOMPARE(date->Caption(), QStringLiteral("Loading..."));
        QTRY_COMPARE_WITH_TIMEOUT(date->Caption(), QStringLiteral("15.12.2026"), 2000);
        QVERIFY2(sinceCreation.elapsed() >= 1045, qPrintable(QString::number(sinceCreation.elapsed())));
    }

    // Each tick reads the clock anew and sets the caption, even to the text it already had.
    void EveryTickReadsTheClockAndSetsTheCaption_data()
    {
        QTest::addColumn<QByteArray>("timer");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("time") << QByteArray("Timer1") << "Label1"
                              << "23:59:59";
        QTest::newRow("date") << QByteArray("Timer2") << "Label2"
                              << "12/31/26";
    }

    void EveryTickReadsTheClockAndSetsTheCaption()
    {
        QFETCH(QByteArray, timer);
        QFETCH(QString, label);
        QFETCH(QString, text);

        const RegionalSettings settings("C");
        const StoppedClock clock(At(2026, 12, 31, 23, 59, 59));
        const MainWindow window;
        auto *shown = window.Find<TLabel>(label);

        window.Tick(timer);
        QCOMPARE(shown->Caption(), text);
        shown->SetCaption(QStringLiteral("Loading..."));
        const int reads = clock.Reads;
        window.Tick(timer);
        QCOMPARE(clock.Reads, reads + 1);
        QCOMPARE(shown->Caption(), text);
    }

    // Set the clock to half a second before midnight, let the date show, then move the clock
    // past midnight: the next date tick, within 1.1 seconds, shows the new day.
    void DateChangesWithinOneDateTickAfterMidnight()
    {
        const RegionalSettings settings("de_DE.UTF-8");
        StoppedClock clock(At(2026, 12, 31, 23, 59, 59, 500));
        const MainWindow window;
        QTRY_COMPARE_WITH_TIMEOUT(window.DateLabel()->Caption(), QStringLiteral("31.12.2026"), 2000);

        clock.Instant = At(2027, 1, 1, 0, 0, 0, 100);
        // 1.1 s, Qt's 5 % leeway for coarse timers, and a little for a busy test machine.
        QTRY_COMPARE_WITH_TIMEOUT(window.DateLabel()->Caption(), QStringLiteral("01.01.2027"),
                                  1100 + 55 + 100);
    }

    // An idle program's clock costs a repaint of the label whose text changed, never of the
    // window, and nothing at all when the text stays the same, not even late.
    void TickRepaintsOnlyItsLabel_data()
    {
        QTest::addColumn<QDateTime>("next");
        QTest::addColumn<bool>("repaints");
        QTest::newRow("wider text") << At(2026, 12, 15, 23, 59, 59) << true;
        QTest::newRow("narrower text") << At(2026, 12, 15, 11, 11, 11) << true;
        QTest::newRow("same text") << At(2026, 12, 15, 20, 0, 0, 900) << false;
    }

    void TickRepaintsOnlyItsLabel()
    {
        QFETCH(QDateTime, next);
        QFETCH(bool, repaints);

        const RegionalSettings settings("C");
        StoppedClock clock(At(2026, 12, 15, 20, 0, 0));
        MainWindow window;
        window.Tick("Timer1");
        window.Tick("Timer2");
        PaintWatch settling(&window.Form);
        QVERIFY(RepaintsDone(&window.Form, settling));
        const QRect before = window.TimeLabel()->geometry();
        PaintWatch watch(&window.Form);

        clock.Instant = next;
        window.Tick("Timer1");
        const QRect label = before.united(window.TimeLabel()->geometry());
        const QRect onWindow(window.TimeLabel()->parentWidget()->mapTo(&window.Form, label.topLeft()),
                             label.size());
        // Whatever the tick repaints, at once or late, until the timer's next tick would:
        // two more ticks of the running timer make a whole interval after this one. A paint
        // where none may be ends the wait early.
        const QRegion mayPaint = repaints ? QRegion(onWindow) : QRegion();
        TickCount ticks(window.Form.findChild<TTimer *>(QStringLiteral("Timer1")));
        const bool watched =
            QTest::qWaitFor([&] { return ticks.Ticks >= 2 || !(watch.Painted - mayPaint).isEmpty(); }, 5000);
        QVERIFY2(watched, "the running timer did not tick twice in 5 s");

        if (!repaints) {
            QVERIFY(watch.Painted.isEmpty());
            return;
        }
        QVERIFY(!watch.Painted.isEmpty());
        QVERIFY2(onWindow.contains(watch.Painted.boundingRect()),
                 qPrintable(QStringLiteral("painted %1,%2 %3x%4")
                                .arg(watch.Painted.boundingRect().x())
                                .arg(watch.Painted.boundingRect().y())
                                .arg(watch.Painted.boundingRect().width())
                                .arg(watch.Painted.boundingRect().height())));
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<ClockTest>(argc, argv); }

#include "ClockTest.moc"
