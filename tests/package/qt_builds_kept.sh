#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/qt-windows keeps the three Qt builds last used, whatever their version or options,
# so that going back to another branch or release does not mean building Qt again; older ones,
# and the work folders of builds that were stopped, go. A build made before the script
# recorded its last use counts as last used when it was made.
# Usage: qt_builds_kept.sh SOURCE_DIR
set -euo pipefail
cache=$(mktemp -d)
trap 'rm -rf "$cache"' EXIT
# Only the function and how many it keeps: the script itself would look for Qt's source.
source <(sed -n -e '/^keep_last_used() {/,/^}/p' -e '/^kept=/p' "$1/scripts/qt-windows")
declare -F keep_last_used >/dev/null || { echo "FAIL: scripts/qt-windows has no keep_last_used" >&2; exit 1; }

# NAME MINUTES-AGO [old]: a build last used that long ago; "old" has only its built-by-varnok.
build_used() {
    mkdir -p "$cache/$1"
    local file=$cache/$1/last-used
    [ "${3:-}" = old ] && file=$cache/$1/built-by-varnok
    touch -d "-$2 minutes" "$file"
}
build_used qt-6.4.2_dfsg-10-mingw-aaaa 50
build_used qt-6.4.2_dfsg-10-mingw-bbbb 5
build_used qt-6.4.2_dfsg-11-mingw-cccc 30 old
build_used qt-6.4.2_dfsg-10-mingw-dddd 1
build_used qt-6.4.2_dfsg-9-mingw-eeee 90 old
mkdir -p "$cache/work-stopped" "$cache/work-running" "$cache/sources"
work=$cache/work-running

keep_last_used
kept=$(cd "$cache" && ls -d qt-* | sort | paste -sd ' ')
expected="qt-6.4.2_dfsg-10-mingw-bbbb qt-6.4.2_dfsg-10-mingw-dddd qt-6.4.2_dfsg-11-mingw-cccc"
[ "$kept" = "$expected" ] || { echo "FAIL: kept $kept, not $expected" >&2; exit 1; }
[ ! -e "$cache/work-stopped" ] || { echo "FAIL: a stopped build's work folder is still there" >&2; exit 1; }
[ -d "$cache/work-running" ] && [ -d "$cache/sources" ] ||
    { echo "FAIL: the running build's work folder or the fetched sources went" >&2; exit 1; }
echo "PASS: kept the three last used ($kept), removed the rest and a stopped build's work"
