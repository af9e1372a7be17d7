// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the program being measured (LD_PRELOAD), never linked into it: when the
// program asks the X server to map a window, the process ends instead, so that an
// instruction count stops where the time to the map is taken.
#include <xcb/xcb.h>

#include <unistd.h>

extern "C" xcb_void_cookie_t xcb_map_window(xcb_connection_t *, xcb_window_t) { _exit(0); }
