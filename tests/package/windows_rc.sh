#!/bin/sh
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows resources read back by the MinGW resource compiler: the icon "MAINICON" with
# four images, and the version block with the fields Windows shows. From the resource
# script, compiled here, or from the program, where they must have been compiled in.
# Usage: windows_rc.sh RESOURCES_DIR/Project1.rc VERSION | windows_rc.sh varnok.exe VERSION
#   (VERSION: the build's, as a.b.c.d)
set -eu
. "$(dirname "$0")/expect.sh"
version=$2
commas=$(echo "$version" | sed 's/\./, /g')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# What the resource compiler reads back, named as the failures name it.
read_back=$work/$(basename "$1")-read-back.rc
case $1 in
*.rc)
    (cd "$(dirname "$1")" && x86_64-w64-mingw32-windres --preprocessor=cpp -i "$(basename "$1")" -O res -o "$work/read.res")
    x86_64-w64-mingw32-windres -i "$work/read.res" -O rc ;;
*)
    x86_64-w64-mingw32-windres -J coff -i "$1" -O rc ;;
esac | iconv -f cp1251 -t utf-8 >"$read_back"

grep -q '^"MAINICON" 14 /\* RT_GROUP_ICON \*/' "$read_back" || { echo "FAIL: no icon MAINICON"; status=1; }
expect -x "$read_back" '   0, 1, 4,	 /* Has 4 elements.  */'
expect -x "$read_back" '1 VERSIONINFO'
expect -x "$read_back" " FILEVERSION $commas"
expect -x "$read_back" " PRODUCTVERSION $commas"
expect -x "$read_back" '    BLOCK "041904E3"'
expect -x "$read_back" "      VALUE \"FileVersion\", \"$version\""
expect -x "$read_back" "      VALUE \"ProductVersion\", \"$version\""
expect -x "$read_back" '      VALUE "ProductName", "Varnok [Qeb]"'
expect -x "$read_back" '      VALUE "OriginalFilename", "Varnok [Qeb]"'
expect -x "$read_back" '      VALUE "InternalName", "Varnok - [Qeb]"'
expect -x "$read_back" '    VALUE "Translation", 0x419, 1251'
for field in CompanyName LegalCopyright Comments; do
    grep -q "VALUE \"$field\", \"[^\"]" "$read_back" || { echo "FAIL: empty $field"; status=1; }
done
[ $status -eq 0 ] && echo "$(basename "$1") holds the icon and the version block, its fields as they should be"
exit $status
