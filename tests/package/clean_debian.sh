#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package on a clean Debian 12: apt installs the package and resolves what it
# needs; the installed program then shows its window on an X server of this machine's, and
# the code it copies there stays on the clipboard after it ends.
# Usage: clean_debian.sh BUILD_DIR
. "$(dirname "$0")/debian_root.sh" "$1"

(cd "$work" && cpack --config "$1/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/varnok_*_amd64.deb)
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1 || { tail -n 20 "$work/install.log"; exit 1; }
echo "installed: $(in_root dpkg-query -W varnok)"

if ! shows_window "$work/program.log" /usr/bin/varnok; then
    cat "$work/program.log"
    echo "the installed program showed no window"
    exit 1
fi
main=$(xdotool search --onlyvisible --name '^Varnok - \[Qeb\]$' | head -n1)
xdotool windowfocus --sync "$main"
# From "Бензопила" into the code box, Ctrl+A, then "Код", the code selected, "Буфер", Ctrl+Q.
xdotool key --delay 50 $(printf 'Tab %.0s' $(seq 12)) ctrl+a Tab space shift+Tab Tab Tab space ctrl+q
sleep 1
copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
[ "$copied" = "16380" ] || { cat "$work/program.log"; echo "after the installed program ended the clipboard holds '$copied'"; exit 1; }
echo "the installed program started on a clean Debian 12, and its copied code outlived it"
