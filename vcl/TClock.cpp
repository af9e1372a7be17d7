// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TClock.h"

namespace {
// Lets the time source be swapped while running; the pointer is not owned, so reset it before the
// replacement clock is destroyed.
const TClock *ReplacementClock = nullptr;
} // namespace

QDateTime TClock::Now() const { return QDateTime::currentDateTime(); }

const TClock &TClock::Current()
{
    static const TClock system;
    return ReplacementClock ? *ReplacementClock : system;
}

void TClock::Replace(const TClock *clock) { ReplacementClock = clock; }
