#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Wine prefix the Windows program is tested in, anew: a Windows as fresh as Wine
# makes it, with Tahoma in its fonts as in every Windows. Debian's Wine keeps its own Tahoma
# to itself, so its programs would otherwise draw every caption in a serif face.
# Usage: prefix.sh PREFIX [--if-missing]
set -euo pipefail
prefix=$1
export WINEDEBUG=-all
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
[ "${2:-}" = --if-missing ] && [ -f "$prefix/system.reg" ] && exit 0
WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
rm -rf "$prefix"
env -u DISPLAY WINEPREFIX="$prefix" wineboot --init >/dev/null 2>&1
WINEPREFIX=$prefix wineserver -w
cp /usr/share/wine/fonts/tahoma.ttf "$prefix/drive_c/windows/Fonts/"
echo "made $prefix ($(wine --version))"
