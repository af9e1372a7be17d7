#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The program reads no command line, and neither does Qt on its behalf: started with Qt's own
# options (another title, a style sheet from a file, another style, mirrored, another place
# and size, another icon), the main window has the same title, place, size, icon and pixels
# as when started without them.
# Usage: command_line.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/../support/desktop.sh"
program=$1

open_session

printf '* { background: red; color: yellow; }\n' >"$work/sheet.qss"
printf 'P3\n1 1\n255\n255 0 0\n' >"$work/icon.ppm"

# Starts the program with these arguments and describes its main window, one line a fact:
# title, place and size, icons, then the pixels of all but the clock's labels, which tick.
describe() {
    local main
    run_program "$program" "$@" >"$work/program.log" 2>&1
    app_pid=$!
    main=$(find_window "$main_title")
    # Once its time has changed on screen, the window has been drawn whole.
    wait_clock_change "$main" || fail "the time shown did not change in 3 s: the window is not drawn, or its clock stopped"
    title_of "$main"
    xwininfo -id "$main" | grep -E 'Absolute upper-left|Width|Height'
    xprop -id "$main" _NET_WM_ICON | md5sum
    look_of "$main"
    stop_program
}

describe >"$work/plain"
describe -qwindowtitle Other -title Other -stylesheet "$work/sheet.qss" -style windows -reverse \
    -qwindowgeometry 120x60+5+5 -geometry 120x60+5+5 -qwindowicon "$work/icon.ppm" -name other \
    -platformtheme none >"$work/with-options"
if ! diff -u "$work/plain" "$work/with-options"; then
    fail "Qt's options changed the main window (above: without them, with them)"
fi
echo "PASS: with Qt's options the main window is as without them: $(head -n1 "$work/plain")"
