// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TFormatSettings.h"

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <cwchar>
#include <cwctype>
#include <iterator>
#include <langinfo.h>
#include <locale.h>
#include <string>

namespace {

// The locale whose formats the user has chosen for times, named as POSIX orders it.
const char *TimeLocaleName()
{
    for (const char *variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char *name = std::getenv(variable);
        if (name && *name)
            return name;
    }
    return "C";
}

// A locale that is not installed leaves the program in "C", as it leaves every other one.
locale_t OpenTimeLocale()
{
    if (locale_t chosen = newlocale(LC_ALL_MASK, TimeLocaleName(), locale_t{}))
        return chosen;
    return newlocale(LC_ALL_MASK, "C", locale_t{});
}

// Runs with the user's locale as the thread's own, so that the wide-character conversions
// and strftime read its character set, names and markers.
class TUsingLocale {
public:
    explicit TUsingLocale(locale_t locale) : Previous(uselocale(locale)) {}
    ~TUsingLocale() { uselocale(Previous); }
    TUsingLocale(const TUsingLocale &) = delete;
    TUsingLocale &operator=(const TUsingLocale &) = delete;

private:
    locale_t Previous;
};

std::wstring Widened(const char *text)
{
    std::mbstate_t state{};
    const std::size_t length = std::mbsrtowcs(nullptr, &text, 0, &state);
    if (length == static_cast<std::size_t>(-1))
        return {};
    std::wstring wide(length, L'\0');
    std::mbsrtowcs(wide.data(), &text, length, &state);
    return wide;
}

// The locale's own pattern for `item`, with %r and %X written out so that their parts can
// be seen, and with any time zone (%Z, %z and the blank before it) left out.
std::wstring Pattern(nl_item item, locale_t locale, int depth = 0)
{
    const TUsingLocale inLocale(locale);
    const std::wstring given = Widened(nl_langinfo_l(item, locale));
    std::wstring pattern;
    for (std::size_t at = 0; at < given.size(); ++at) {
        if (given[at] != L'%' || at + 1 == given.size()) {
            pattern += given[at];
            continue;
        }
        std::size_t end = at + 1;
        if ((given[end] == L'E' || given[end] == L'O') && end + 1 < given.size())
            ++end;
        const wchar_t conversion = given[end];
        const nl_item inner = conversion == L'r' ? T_FMT_AMPM : conversion == L'X' ? T_FMT : item;
        if (conversion == L'Z' || conversion == L'z') {
            while (!pattern.empty() && std::iswspace(pattern.back()))
                pattern.pop_back();
        } else if (inner != item && depth < 2 && *nl_langinfo_l(inner, locale)) {
            pattern += Pattern(inner, locale, depth + 1);
        } else {
            pattern.append(given, at, end + 1 - at);
        }
        at = end;
    }
    return pattern;
}

std::tm Fields(const QDateTime &instant)
{
    const QDate date = instant.date();
    const QTime time = instant.time();
    std::tm fields{};
    fields.tm_year = date.year() - 1900;
    fields.tm_mon = date.month() - 1;
    fields.tm_mday = date.day();
    fields.tm_wday = date.dayOfWeek() % 7;
    fields.tm_yday = date.dayOfYear() - 1;
    fields.tm_hour = time.hour();
    fields.tm_min = time.minute();
    fields.tm_sec = time.second();
    fields.tm_isdst = -1;
    return fields;
}

} // namespace

struct TFormatSettings::TFormats {
    TFormats() : Locale(OpenTimeLocale()), LongTime(Pattern(T_FMT, Locale)), ShortDate(Pattern(D_FMT, Locale))
    {
    }
    ~TFormats() { freelocale(Locale); }
    TFormats(const TFormats &) = delete;
    TFormats &operator=(const TFormats &) = delete;

    QString Format(const std::wstring &pattern, const QDateTime &instant) const
    {
        const std::tm fields = Fields(instant);
        wchar_t text[128];
        const TUsingLocale inLocale(Locale);
        const std::size_t length = std::wcsftime(text, std::size(text), pattern.c_str(), &fields);
        return QString::fromWCharArray(text, static_cast<qsizetype>(length));
    }

    const locale_t Locale;
    const std::wstring LongTime;
    const std::wstring ShortDate;
};

TFormatSettings::TFormatSettings() : FFormats(std::make_shared<const TFormats>()) {}

QString TFormatSettings::TimeToStr(const QDateTime &instant) const
{
    return FFormats->Format(FFormats->LongTime, instant);
}

QString TFormatSettings::DateToStr(const QDateTime &instant) const
{
    return FFormats->Format(FFormats->ShortDate, instant);
}
