// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vcl/TClock.h"

// A clock of the test's own, in the system clock's place while it lives: it stands at
// whatever instant the test sets, and counts how often it is read.
class StoppedClock : public TClock {
public:
    explicit StoppedClock(const QDateTime &instant) : Instant(instant) { TClock::Replace(this); }
    ~StoppedClock() override { TClock::Replace(nullptr); }
    StoppedClock(const StoppedClock &) = delete;
    StoppedClock &operator=(const StoppedClock &) = delete;

    QDateTime Now() const override
    {
        ++Reads;
        return Instant;
    }

    QDateTime Instant;
    mutable int Reads = 0;
};
