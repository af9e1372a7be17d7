#!/usr/bin/python3
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens on the accessibility bus, as a screen reader does, and prints one line for every
object of the given process that gains the focus, "role: name", until it is killed."""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

pid = int(sys.argv[1])
# A screen reader is told a role by its number; the names libatspi gives the numbers change
# between its versions: Debian 13's (2.56) calls a push button "button", as ARIA does, and
# Debian 12's (2.46) "push button", the name kept here.
ROLE_NAMES = {Atspi.Role.PUSH_BUTTON: "push button"}


def focused(event):
    source = event.source
    if event.detail1 != 1 or source is None or source.get_process_id() != pid:
        return
    role = ROLE_NAMES.get(source.get_role(), source.get_role_name())
    print(f"{role}: {source.get_name()}", flush=True)


listener = Atspi.EventListener.new(focused)
listener.register("object:state-changed:focused")
print("listening", flush=True)
Atspi.event_main()
