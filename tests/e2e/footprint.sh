#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Nothing written, nothing reached: the real program, traced with strace from start to end
# in a desktop-like session (a session bus, a runtime folder) and given a command line it has
# no use for, creates or writes no file, opens nothing of its own, and talks to no one but
# the X server and the session bus that Qt uses.
# Run inside a D-Bus session of its own: own_dbus_session.sh footprint.sh PROGRAM
real=$1
trace=$(mktemp)
wrapper=$(mktemp)
# The runtime folder's name holds the program's names on purpose: what Qt looks for in it is
# not the program's own, and a random name once spelled one ("tmp.LGcqEbYj9v").
XDG_RUNTIME_DIR=$(mktemp -d -t varnok-qeb.XXXXXXXX)
export XDG_RUNTIME_DIR
printf '#!/bin/sh\nexec strace -f -qq -o %q -e trace=%%file,%%network,%%desc -e signal=none %q --weapons=16380 extra\n' \
    "$trace" "$real" >"$wrapper"
chmod +x "$wrapper"
source "$(dirname "$0")/session.sh" "$wrapper"
trap 'close_session; rm -f "$trace" "$wrapper"; rm -rf "$XDG_RUNTIME_DIR"' EXIT

main=$(find_window "$main_title")
activate "$main"
press space Tab space # a weapon box and its click, then the next box
press ctrl+q
expect_exit 0

calls() { sed 's/^[0-9]* //' "$trace" | grep -E "$1"; }
# A path as an extended regular expression that matches it alone: any folder may hold a $ or a dot.
literal() { printf '%s' "$1" | sed 's/[][\.*^$|()+?{}#]/\\&/g'; }
bus=$(printf '%s' "$DBUS_SESSION_BUS_ADDRESS" | sed -n 's/^unix:path=\([^,]*\).*/\1/p')

other=$(calls '^socket\(' | grep -v '^socket(AF_UNIX,')
[ -z "$other" ] || fail "sockets other than local ones: $other"
peers=$(calls '^connect\(.* = 0$' | grep -vE "sun_path=@?\"(/tmp/\.X11-unix/X[0-9]+|$(literal "$bus"))\"")
[ -z "$peers" ] || fail "connections to others than the X server and the session bus: $peers"
written=$(calls '^open(at)?\(' | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC' | grep -v ' = -1 ')
[ -z "$written" ] || fail "files opened for writing: $written"
changed=$(calls '^(unlink|unlinkat|rename|renameat|renameat2|creat|symlink|symlinkat|link|linkat|truncate|mknod|mknodat)\(' | grep -v ' = -1 ')
[ -z "$changed" ] || fail "files changed: $changed"
made=$(calls '^mkdirat?\(' | grep -v " = -1 EEXIST" | grep -vF "\"$XDG_RUNTIME_DIR\"")
[ -z "$made" ] || fail "folders made: $made"
# Its own names, not those of the folder it stands in, which a checkout calls varnok too (Qt
# looks for its plugins and qt.conf beside the program), nor those of the runtime folder.
own=$(calls '^(open|openat|stat|newfstatat|statx|access|faccessat2?)\(' | grep -vF "\"$real\"" |
    sed -E -e "s#\"$(literal "$(dirname "$real")")([/\"])#\"<the program's folder>\\1#g" \
        -e "s#\"$(literal "$XDG_RUNTIME_DIR")([/\"])#\"<the runtime folder>\\1#g" | grep -i 'varnok\|qeb')
[ -z "$own" ] || fail "files of its own looked for: $own"

echo "PASS: $(wc -l <"$trace") calls traced: only local sockets to the X server and the session bus, nothing written"
