# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Owns an X11 selection by name, as a program that has copied something, or a clipboard
manager, does, until it is killed: "own_selection.py CLIPBOARD_MANAGER". Prints "owned" once
it owns it."""
import ctypes
import sys
import time

from xlib import open_display, own_window, x11
x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
x11.XGetSelectionOwner.restype = ctypes.c_ulong
x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]

display = open_display()
window = own_window(display)
selection = x11.XInternAtom(display, sys.argv[1].encode(), 0)
x11.XSetSelectionOwner(display, selection, window, 0)
x11.XSync(display, 0)
if x11.XGetSelectionOwner(display, selection) != window:
    sys.exit(f"could not own {sys.argv[1]}")
print("owned", flush=True)
while True:
    time.sleep(60)
