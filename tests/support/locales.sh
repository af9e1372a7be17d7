#!/bin/sh
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the regional settings the clock tests run under into a folder of the build, so that
# they need no system-wide locale set-up: the tests point LOCPATH at it. The presets' build
# trees share one folder, so that ./check compiles each locale once, not once a tree: a locale
# already there is kept while the C library that compiled it is the one installed, and one is
# moved in only once whole, under a lock, as two trees' tests may ask for it at once.
# Usage: locales.sh DIR NAME.CHARSET...
set -eu
dir=$1
shift
[ -d /usr/share/i18n/locales ] || { echo "locale sources missing: install the Debian package locales" >&2; exit 1; }
mkdir -p "$dir"
exec 9>"$dir/lock"
flock 9
compiler=$(localedef --version | head -n 1)
if [ "$(cat "$dir/compiled-by" 2>/dev/null)" != "$compiler" ]; then
    find "$dir" -mindepth 1 -maxdepth 1 -type d -exec rm -rf {} +
    echo "$compiler" >"$dir/compiled-by"
fi
for locale in "$@"; do
    [ -f "$dir/$locale/LC_TIME" ] && continue
    rm -rf "$dir/$locale.part"
    # localedef ends with status 1 over warnings of its sources, having written the locale.
    localedef -i "${locale%%.*}" -f "${locale#*.}" "$dir/$locale.part" || [ -f "$dir/$locale.part/LC_TIME" ]
    rm -rf "${dir:?}/$locale"
    mv "$dir/$locale.part" "$dir/$locale"
done
