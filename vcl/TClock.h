// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>

// Where the windows read the current local time: the system's clock, unless a test has put a
// clock of its own in its place to show any instant without waiting for it.
class TClock {
public:
    TClock() = default;
    // One in use is referred to, never copied: a copy would drop what a test's one does.
    TClock(const TClock &) = delete;
    TClock &operator=(const TClock &) = delete;
    virtual ~TClock() = default;
    virtual QDateTime Now() const;

    static const TClock &Current();
    // Puts `clock` in the system clock's place; nullptr puts the system clock back.
    static void Replace(const TClock *clock);
};

inline QDateTime Now() { return TClock::Current().Now(); }
