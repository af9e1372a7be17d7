// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the title of the window Windows gives the keyboard to now, its foreground window,
// in UTF-8. Under Wine that comes a moment after X has given the window its focus, and keys
// pressed in between are lost: the tests wait for it before they type.
#include <windows.h>

#include <cstdio>

int main()
{
    wchar_t title[256] = {};
    if (const HWND window = GetForegroundWindow())
        GetWindowTextW(window, title, 256);
    char text[1024] = {};
    WideCharToMultiByte(CP_UTF8, 0, title, -1, text, sizeof text, nullptr, nullptr);
    std::printf("%s\n", text);
    return 0;
}
