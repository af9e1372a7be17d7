#!/bin/sh
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program with no display to open: none named at all, and one named where no X
# server is. Each time its own message must be the one and only line it writes, and its exit
# status 1.
program=$1

# A display number no X server has: neither its socket file nor its abstract socket.
free_display() {
    n=64000
    while [ -e "/tmp/.X11-unix/X$n" ] || grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; do
        n=$((n + 1))
    done
    echo ":$n"
}

# Usage: check WHAT EXPECTED-LINE [VARIABLE=VALUE...]
check() {
    what=$1 expected=$2
    shift 2
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1)
    status=$?
    printf '%s:\n%s\n' "$what" "$out"
    [ "$status" -eq 1 ] || { echo "$what: exit status $status, expected 1"; exit 1; }
    [ "$out" = "$expected" ] || { echo "$what: not the program's one line: '$expected'"; exit 1; }
}

name=$(basename "$program")
check "no display" "$name: no display to open the window on: DISPLAY is not set. Start it from a desktop session."
display=$(free_display)
check "no X server at $display" "$name: cannot open the window on display '$display'." DISPLAY="$display"
echo "PASS: the program's own message alone, status 1"
