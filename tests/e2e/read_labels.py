#!/usr/bin/python3
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints, one a line, the texts of the static labels in the program's window whose title is
given, top to bottom, as a screen reader reads them through the accessibility bus."""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def labels(node):
    if node.get_role() == Atspi.Role.LABEL:
        yield node
    for n in range(node.get_child_count()):
        child = node.get_child_at_index(n)
        if child is not None:
            yield from labels(child)


def main():
    pid, title = int(sys.argv[1]), sys.argv[2]
    # A call to the program gets 0.8 s by default, which a program starved by the tests
    # running beside it can miss; a screen reader waits longer too.
    Atspi.set_timeout(10000, 30000)
    desktop = Atspi.get_desktop(0)
    for n in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(n)
        if app is None or app.get_process_id() != pid:
            continue
        for k in range(app.get_child_count()):
            window = app.get_child_at_index(k)
            if window.get_name() != title:
                continue
            found = sorted(labels(window), key=lambda label: label.get_position(Atspi.CoordType.WINDOW).y)
            for label in found:
                print(label.get_name())
            return 0
    print(f"no window '{title}' of process {pid} on the accessibility bus", file=sys.stderr)
    return 1


sys.exit(main())
