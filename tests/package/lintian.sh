#!/bin/sh
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's own checker, at its default level, on the package of the release that
# package.release made: no error and no warning. Skipped (77) when there is no release.
# Usage: lintian.sh RELEASE_DIR
set -eu
for deb in "$1"/varnok_*_amd64.deb; do
    [ -f "$deb" ] || { echo "skipped: no release was made (package.release)"; exit 77; }
    lintian --fail-on error,warning "$deb"
    echo "lintian finds no error and no warning in $(basename "$deb")"
done
