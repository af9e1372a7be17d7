#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Wine prefix the Windows program is tested in, anew: a Windows as fresh as Wine
# makes it, with Tahoma in its fonts as in every Windows. Debian's Wine keeps its own Tahoma
# to itself, so its programs would otherwise draw every caption in a serif face.
# With --without-tahoma it is a Wine without Windows' fonts, as Linux and macOS users have it.
# Usage: prefix.sh PREFIX [--if-missing] [--without-tahoma]
set -euo pipefail
prefix=$1
if_missing=false tahoma=true
for option in "${@:2}"; do
    case $option in
    --if-missing) if_missing=true ;;
    --without-tahoma) tahoma=false ;;
    *) echo "prefix.sh: no such option: $option" >&2; exit 2 ;;
    esac
done
export WINEDEBUG=-all
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
$if_missing && [ -f "$prefix/system.reg" ] && exit 0
WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
rm -rf "$prefix"
env -u DISPLAY WINEPREFIX="$prefix" wineboot --init >/dev/null 2>&1
WINEPREFIX=$prefix wineserver -w
$tahoma && cp /usr/share/wine/fonts/tahoma.ttf "$prefix/drive_c/windows/Fonts/"
echo "made $prefix ($(wine --version))"
