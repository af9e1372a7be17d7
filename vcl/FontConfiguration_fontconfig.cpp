// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <locale.h>
#include <system_error>

namespace {

std::future<void> &Reading()
{
    static std::future<void> reading;
    return reading;
}

void ReadConfiguration()
{
    // QApplication sets the program's locale meanwhile. The configuration's numbers are
    // read under a "C" locale of this thread's own, never under one being replaced.
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const locale_t global = c ? uselocale(c) : locale_t(nullptr);
    FcInit();
    if (c) {
        uselocale(global);
        freelocale(c);
    }
}

} // namespace

void BeginReadingFontConfiguration()
{
    try {
        Reading() = std::async(std::launch::async, ReadConfiguration);
    } catch (const std::system_error &) {
        // No thread to spare: Qt reads the configuration itself when it first needs it.
    }
}

void FinishReadingFontConfiguration()
{
    if (Reading().valid())
        Reading().get();
}
