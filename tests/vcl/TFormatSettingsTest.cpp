// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcl/TFormatSettings.h"
#include "RegionalSettings.h"
#include "TestMain.h"

#include <QTest>

#include <array>

namespace {

// The edges of a day that a format can get wrong: leading zeros, the first second of a
// year (midnight, 12 AM on a 12-hour clock), noon (12 PM), the last second of a year.
struct TInstant {
    int Year, Month, Day, Hour, Minute, Second;
};
constexpr std::array<TInstant, 4> Edges{{
    {2026, 3, 4, 9, 5, 7},
    {2027, 1, 1, 0, 0, 0},
    {2026, 12, 15, 12, 0, 0},
    {2026, 12, 31, 23, 59, 59},
}};

// What a locale writes for each of the edges above, in order.
struct TLocaleFormats {
    const char *Locale;
    std::array<const char *, 4> Times;
    std::array<const char *, 4> Dates;
};
constexpr TLocaleFormats LocaleFormats[] = {
    {"C", {"09:05:07", "00:00:00", "12:00:00", "23:59:59"}, {"03/04/26", "01/01/27", "12/15/26", "12/31/26"}},
    {"en_US.UTF-8",
     {"09:05:07 AM", "12:00:00 AM", "12:00:00 PM", "11:59:59 PM"},
     {"03/04/2026", "01/01/2027", "12/15/2026", "12/31/2026"}},
    {"ru_RU.UTF-8",
     {"09:05:07", "00:00:00", "12:00:00", "23:59:59"},
     {"04.03.2026", "01.01.2027", "15.12.2026", "31.12.2026"}},
    {"de_DE.UTF-8",
     {"09:05:07", "00:00:00", "12:00:00", "23:59:59"},
     {"04.03.2026", "01.01.2027", "15.12.2026", "31.12.2026"}},
    {"ja_JP.UTF-8",
     {"09時05分07秒", "00時00分00秒", "12時00分00秒", "23時59分59秒"},
     {"2026年03月04日", "2027年01月01日", "2026年12月15日", "2026年12月31日"}},
    // 12-hour, with the marker after the time and a zone in the locale's own format.
    {"en_IN.UTF-8",
     {"09:05:07 AM", "12:00:00 AM", "12:00:00 PM", "11:59:59 PM"},
     {"04/03/26", "01/01/27", "15/12/26", "31/12/26"}},
};

} // namespace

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

    void WritesEachLocalesFormatsAtTheEdgesOfTheDay_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QString>("longTime");
        QTest::addColumn<QString>("shortDate");
        for (const TLocaleFormats &formats : LocaleFormats) {
            for (std::size_t n = 0; n < Edges.size(); ++n) {
                const TInstant &edge = Edges[n];
                const QDateTime instant(QDate(edge.Year, edge.Month, edge.Day),
                                        QTime(edge.Hour, edge.Minute, edge.Second));
                QTest::addRow("%s %s", formats.Locale, qPrintable(instant.toString(Qt::ISODate)))
                    << QByteArray(formats.Locale) << instant << QString::fromUtf8(formats.Times[n])
                    << QString::fromUtf8(formats.Dates[n]);
            }
        }
    }

    void WritesEachLocalesFormatsAtTheEdgesOfTheDay()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QDateTime, instant);
        QFETCH(QString, longTime);
        QFETCH(QString, shortDate);

        const RegionalSettings settings(locale);
        const TFormatSettings formats;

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
