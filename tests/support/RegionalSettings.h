// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <array>

// Names the regional settings for as long as it lives, the way a user's session does, and
// then puts back what was there: LC_ALL, LC_TIME and LANG. An empty value leaves one unset.
class RegionalSettings {
public:
    RegionalSettings(const QByteArray &all, const QByteArray &time, const QByteArray &lang)
    {
        const std::array<QByteArray, 3> values{all, time, lang};
        for (std::size_t n = 0; n < Names.size(); ++n) {
            Saved[n] = qgetenv(Names[n]);
            Set(Names[n], values[n]);
        }
    }
    explicit RegionalSettings(const QByteArray &all) : RegionalSettings(all, {}, {}) {}
    ~RegionalSettings()
    {
        for (std::size_t n = 0; n < Names.size(); ++n)
            Set(Names[n], Saved[n]);
    }
    RegionalSettings(const RegionalSettings &) = delete;
    RegionalSettings &operator=(const RegionalSettings &) = delete;

private:
    static void Set(const char *name, const QByteArray &value)
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    static constexpr std::array<const char *, 3> Names{"LC_ALL", "LC_TIME", "LANG"};
    std::array<QByteArray, 3> Saved;
};
