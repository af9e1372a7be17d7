#!/bin/sh
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program with no display at all: it must say so and exit with status 1.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
status=$?
printf '%s\n' "$out"
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1"; exit 1; }
printf '%s\n' "$out" | grep -q "no display to open the window on" || { echo "no clear message"; exit 1; }
