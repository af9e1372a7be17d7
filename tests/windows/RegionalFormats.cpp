// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how the main window's clock writes a few instants, time then date, a line each,
// through the regional settings Windows gives the program (under Wine, those Wine takes from
// the locale it runs in).
#include "vcl/TFormatSettings.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const TFormatSettings settings;
    for (const QDateTime &instant :
         {QDateTime(QDate(2026, 12, 15), QTime(12, 57, 5)), QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7)),
          QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0))})
        std::printf("%s %s\n", settings.TimeToStr(instant).toUtf8().constData(),
                    settings.DateToStr(instant).toUtf8().constData());
    return 0;
}
