// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Wine.h"

#include <QtGlobal>

#include <windows.h>

// Looks up Wine's export in ntdll on the first call and keeps the answer, so later environment
// changes do nothing.
bool Wine::Running()
{
    static const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr &&
                             qEnvironmentVariableIntValue("VARNOK_TEST_AS_WINDOWS") != 1;
    return wine;
}
