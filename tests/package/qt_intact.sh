#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# A Qt for Windows built once serves again only while its files are those its build recorded:
# a copy of this machine's, untouched, serves; with a file changed, one added, one taken away,
# or nothing in it but its record, it does not. Nothing is built.
# Usage: qt_intact.sh SOURCE_DIR
set -uo pipefail
qt_windows=$1/scripts/qt-windows
source "$(dirname "$0")/../support/fail.sh"
built=$("$qt_windows" --built 2>/dev/null) || { echo "skipped: Qt for Windows is not built (scripts/deps windows)"; exit 77; }
dsc=$(echo "$("$qt_windows" --source 2>/dev/null)"/*.dsc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VARNOK_CACHE=$work/cache

# NAME CHANGE: a copy of the built Qt, changed by the command given in its folder, and whether
# it serves.
serves() {
    local copy
    copy=$("$qt_windows" --dsc "$dsc" --prefix)
    rm -rf "$VARNOK_CACHE"
    mkdir -p "$VARNOK_CACHE"
    cp -a "$built" "$copy"
    (cd "$copy" && eval "$2") || fail "$1: could not change the copy"
    "$qt_windows" --dsc "$dsc" --built >"$work/$1.log" 2>&1
}
serves untouched ':' || fail "an untouched copy of the Qt does not serve: $(cat "$work/untouched.log")"
while IFS='|' read -r name change; do
    serves "$name" "$change" && fail "a Qt with $name serves"
    grep -q "no whole Qt" "$work/$name.log" || fail "$name: not said: $(cat "$work/$name.log")"
done <<'CHANGES'
a library changed|printf x >>"$(find . -name '*.a' | head -n 1)"
a file added|echo forged >lib/forged.a
a file taken away|rm "$(find . -name '*.a' | head -n 1)"
a link added|ln -s /etc/passwd lib/linked.a
only its record|find . -mindepth 1 -maxdepth 1 ! -name built-by-varnok -exec rm -rf {} +
CHANGES
echo "a copy of the Qt serves untouched; changed in any way, it does not"
