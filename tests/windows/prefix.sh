#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Wine prefix the Windows program is tested in, anew: a Windows as fresh as Wine
# makes it, with Tahoma in its fonts as in every Windows. Debian's Wine keeps its own Tahoma
# to itself, so its programs would otherwise draw every caption in a serif face.
# With --without-tahoma it is a Wine without Windows' fonts, as Linux and macOS users have it;
# with --copy-of, a copy of a prefix made so, which nothing runs in while it is copied.
# Usage: prefix.sh PREFIX [--if-missing] [--without-tahoma] [--copy-of PREFIX]
set -euo pipefail
prefix=$1
if_missing=false tahoma=true original=
shift
while [ $# -gt 0 ]; do
    case $1 in
    --if-missing) if_missing=true ;;
    --without-tahoma) tahoma=false ;;
    --copy-of) original=$2 && shift ;;
    *) echo "prefix.sh: no such option: $1" >&2; exit 2 ;;
    esac
    shift
done
export WINEDEBUG=-all
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
$if_missing && [ -f "$prefix/system.reg" ] && exit 0
WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
rm -rf "$prefix"
if [ -n "$original" ]; then
    rm -rf "$prefix.part"
    cp -a "$original" "$prefix.part"
    mv "$prefix.part" "$prefix"
    echo "made $prefix, a copy of $original"
    exit 0
fi
env -u DISPLAY WINEPREFIX="$prefix" wineboot --init >/dev/null 2>&1
WINEPREFIX=$prefix wineserver -w
$tahoma && cp /usr/share/wine/fonts/tahoma.ttf "$prefix/drive_c/windows/Fonts/"
echo "made $prefix ($(wine --version))"
