// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// Whether the program runs under Wine: the one test that every mend for what Wine does asks,
// and nothing else. On Windows itself the program draws as Qt's Windows path draws.
//
// Wine's loader says so (ntdll's wine_get_version). VARNOK_TEST_AS_WINDOWS=1 in the
// environment makes the program take Wine for Windows itself, so that a test under Wine can
// put on the screen what Windows users get, with no mend of ours drawing.
namespace Wine {

#ifdef Q_OS_WIN
bool Running();
#else
constexpr bool Running() { return false; }
#endif

} // namespace Wine
