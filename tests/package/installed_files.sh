#!/bin/sh
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into an empty folder: the program and its clipboard keeper, its desktop
# entry and metainfo, both
# of which the desktop's own validators accept, and the icon at each size it holds.
# Usage: installed_files.sh BUILD_DIR DESKTOP_ID VERSION
set -eu
build=$1 id=$2 version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/varnok libexec/varnok/varnok-clipboard share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/32x32/apps/$id.png; do
    [ -f "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
for size in 16 32; do
    got=$(file -b "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -o '[0-9]* x [0-9]*')
    [ "$got" = "$size x $size" ] || { echo "the ${size}x$size icon is $got"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
grep -q "^StartupWMClass=varnok$" "$prefix/share/applications/$id.desktop" || { echo "desktop entry does not name the window class"; exit 1; }
grep -qx "X-Varnok-Version=$version" "$prefix/share/applications/$id.desktop" || { echo "desktop entry lacks the version"; exit 1; }
grep -qF "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" || { echo "metainfo lacks the version"; exit 1; }
echo "installed and valid"
