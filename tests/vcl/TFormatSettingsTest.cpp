// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/TFormatSettings.h"
#include "RegionalSettings.h"
#include "TestMain.h"

#include <QTest>

// The clock's formats come from the regional settings in force, chosen in the order POSIX
// gives, and never carry a time zone.
class TFormatSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // A zone far from UTC, so that one slipping into a text could not pass unseen.
    void initTestCase() { qputenv("TZ", "Asia/Kolkata"); }

    void ReadsTheSettingsTheEnvironmentNames_data()
    {
        QTest::addColumn<QByteArray>("all");
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("longTime");
        QTest::addColumn<QString>("shortDate");
        QTest::newRow("nothing set is C") << QByteArray() << QByteArray() << QByteArray() << "13:05:07"
                                          << "03/04/26";
        QTest::newRow("LANG alone") << QByteArray() << QByteArray() << QByteArray("ru_RU.UTF-8") << "13:05:07"
                                    << "04.03.2026";
        QTest::newRow("LC_TIME beats LANG")
            << QByteArray() << QByteArray("en_US.UTF-8") << QByteArray("ru_RU.UTF-8") << "01:05:07 PM"
            << "03/04/2026";
        QTest::newRow("LC_ALL beats both") << QByteArray("ja_JP.UTF-8") << QByteArray("en_US.UTF-8")
                                           << QByteArray("ru_RU.UTF-8") << "13時05分07秒"
                                           << "2026年03月04日";
        QTest::newRow("not installed is C")
            << QByteArray() << QByteArray("xx_XX.UTF-8") << QByteArray("ru_RU.UTF-8") << "13:05:07"
            << "03/04/26";
        QTest::newRow("zone in the format is left out")
            << QByteArray("en_IN.UTF-8") << QByteArray() << QByteArray() << "01:05:07 PM"
            << "04/03/26";
        QTest::newRow("not UTF-8") << QByteArray("ja_JP.EUC-JP") << QByteArray() << QByteArray()
                                   << "13時05分07秒"
                                   << "2026年03月04日";
    }

    void ReadsTheSettingsTheEnvironmentNames()
    {
        QFETCH(QByteArray, all);
        QFETCH(QByteArray, time);
        QFETCH(QByteArray, lang);
        QFETCH(QString, longTime);
        QFETCH(QString, shortDate);

        const RegionalSettings settings(all, time, lang);
        const TFormatSettings formats;
        const QDateTime instant(QDate(2026, 3, 4), QTime(13, 5, 7, 900));

        QCOMPARE(formats.TimeToStr(instant), longTime);
        QCOMPARE(formats.DateToStr(instant), shortDate);
    }

    // The formats are those in force when the settings object was made, as they were when
    // the program started; a later change of the environment does not reach them.
    void KeepsTheSettingsItWasMadeWith()
    {
        const RegionalSettings russian("ru_RU.UTF-8");
        const TFormatSettings formats;
        const RegionalSettings american("en_US.UTF-8");
        QCOMPARE(formats.TimeToStr(QDateTime(QDate(2026, 3, 4), QTime(13, 5, 7))),
                 QStringLiteral("13:05:07"));
    }
};

int main(int argc, char *argv[]) { return RunWindowTest<TFormatSettingsTest>(argc, argv); }

#include "TFormatSettingsTest.moc"
