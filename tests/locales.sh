#!/bin/sh
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the regional settings the clock tests run under into a folder of the build tree,
# so that they need no system-wide locale set-up: the tests point LOCPATH at it.
# Usage: locales.sh DIR NAME.CHARSET...
set -eu
dir=$1
shift
[ -d /usr/share/i18n/locales ] || { echo "locale sources missing: install the Debian package locales" >&2; exit 1; }
mkdir -p "$dir"
for locale in "$@"; do
    [ -f "$dir/$locale/LC_TIME" ] && continue
    localedef -i "${locale%%.*}" -f "${locale#*.}" "$dir/$locale" || [ -f "$dir/$locale/LC_TIME" ]
done
