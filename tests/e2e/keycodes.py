# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Presses real keys by their key codes through the XTest extension, whatever the keyboard
layout says they type: "keycodes.py 37+38 23" holds key 37 (Control) while it presses key 38
(the A key of a PC keyboard), then presses key 23 (Tab). "keycodes.py --group 1" locks the
keyboard to its second layout, as a layout switch does."""
import ctypes
import sys
import time

from xlib import open_display, x11

xtest = ctypes.CDLL("libXtst.so.6")
x11.XkbLockGroup.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_uint]
xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

display = open_display()
USE_CORE_KEYBOARD = 0x100

arguments = sys.argv[1:]
if arguments[:1] == ["--group"]:
    x11.XkbLockGroup(display, USE_CORE_KEYBOARD, int(arguments[1]))
    arguments = arguments[2:]
for chord in arguments:
    codes = [int(code) for code in chord.split("+")]
    for code in codes:
        xtest.XTestFakeKeyEvent(display, code, 1, 0)
    for code in reversed(codes):
        xtest.XTestFakeKeyEvent(display, code, 0, 0)
    x11.XSync(display, 0)
    # Apart in time as a typist's keys are (and xdotool's, --delay 30): a key released and
    # pressed again within the same millisecond is taken for a held key repeating.
    time.sleep(0.03)
x11.XSync(display, 0)
