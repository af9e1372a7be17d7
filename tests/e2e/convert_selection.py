# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Asks the owner of an X11 selection for it as a program pasting does, with the request
timed as given (an X server time in milliseconds; 0 is CurrentTime), and prints what came
back: the text, a number for TIMESTAMP, the targets' names for TARGETS (one space between), or
"refused" when the owner refused the request.
"convert_selection.py CLIPBOARD UTF8_STRING 0". Gives up after five seconds without answer."""
import ctypes
import sys
import time

from xlib import open_display, own_window, x11


class XSelectionEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("requestor", ctypes.c_ulong), ("selection", ctypes.c_ulong),
                ("target", ctypes.c_ulong), ("property", ctypes.c_ulong), ("time", ctypes.c_ulong)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xselection", XSelectionEvent), ("pad", ctypes.c_long * 24)]


SELECTION_NOTIFY = 31
ANY_PROPERTY_TYPE = 0
XA_ATOM = 4
x11.XGetAtomName.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XGetAtomName.restype = ctypes.c_char_p
x11.XConvertSelection.argtypes = [ctypes.c_void_p] + [ctypes.c_ulong] * 5
x11.XCheckTypedWindowEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.POINTER(XEvent)]
x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                   ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]


def answer(display, window, timeout):
    """The SelectionNotify the owner sends back, or None."""
    event = XEvent()
    until = time.monotonic() + timeout
    while time.monotonic() < until:
        if x11.XCheckTypedWindowEvent(display, window, SELECTION_NOTIFY, ctypes.byref(event)):
            return event.xselection
        time.sleep(0.01)
    return None


def read_property(display, window, prop):
    kind, fmt, count, after, data = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    x11.XGetWindowProperty(display, window, prop, 0, 1 << 20, 1, ANY_PROPERTY_TYPE, ctypes.byref(kind),
                           ctypes.byref(fmt), ctypes.byref(count), ctypes.byref(after), ctypes.byref(data))
    if fmt.value == 32:  # Xlib hands 32-bit items over as longs
        items = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[:count.value]
        if kind.value == XA_ATOM:
            return " ".join(x11.XGetAtomName(display, atom).decode() for atom in items)
        return " ".join(str(n) for n in items)
    return ctypes.string_at(data, count.value).decode()


def main():
    selection, target, when = sys.argv[1], sys.argv[2], int(sys.argv[3])
    display = open_display()
    window = own_window(display)
    prop = x11.XInternAtom(display, b"VARNOK_PASTED", 0)
    x11.XConvertSelection(display, x11.XInternAtom(display, selection.encode(), 0),
                          x11.XInternAtom(display, target.encode(), 0), prop, window, when)
    x11.XFlush(display)
    event = answer(display, window, 5)
    if event is None:
        sys.exit(f"no answer from the owner of {selection}")
    print("refused" if event.property == 0 else read_property(display, window, prop))


main()
