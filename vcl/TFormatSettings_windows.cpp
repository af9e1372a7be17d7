// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TFormatSettings.h"

#include <QLocale>

// On Windows Qt's system locale answers with the user's own long time and short date
// formats from the regional settings, and the long time format there has no time zone.
struct TFormatSettings::TFormats {
    QLocale User = QLocale::system();
};

TFormatSettings::TFormatSettings() : FFormats(std::make_shared<const TFormats>()) {}

QString TFormatSettings::TimeToStr(const QDateTime &instant) const
{
    return FFormats->User.toString(instant.time(), QLocale::LongFormat);
}

QString TFormatSettings::DateToStr(const QDateTime &instant) const
{
    return FFormats->User.toString(instant.date(), QLocale::ShortFormat);
}
