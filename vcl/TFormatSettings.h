// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

// The user's regional formats for a time and a date, read from the platform when made and
// never built in: on POSIX systems those of the locale that LC_ALL, LC_TIME or LANG names,
// the first one set winning; on Windows the user's own settings.
//
// The long time format writes hours, minutes and seconds with the user's separator, leading
// zero, 12- or 24-hour clock and marker. Both Qt's long time format and some C libraries'
// locales add the time zone; a clock on the desktop shows none, so it is left out.
class TFormatSettings {
public:
    TFormatSettings();

    QString TimeToStr(const QDateTime &instant) const;
    QString DateToStr(const QDateTime &instant) const;

private:
    struct TFormats;
    std::shared_ptr<const TFormats> FFormats;
};
