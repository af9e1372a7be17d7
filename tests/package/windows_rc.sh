#!/bin/sh
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows resources read back by the MinGW resource compiler: the icon "MAINICON" with
# four images, and the version block with the fields Windows shows. From the resource
# script, compiled here, or from the program, where they must have been compiled in.
# Usage: windows_rc.sh RESOURCES_DIR/Project1.rc | windows_rc.sh varnok.exe
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
case $1 in
*.rc)
    (cd "$(dirname "$1")" && x86_64-w64-mingw32-windres --preprocessor=cpp -i "$(basename "$1")" -O res -o "$work/read.res")
    x86_64-w64-mingw32-windres -i "$work/read.res" -O rc ;;
*)
    x86_64-w64-mingw32-windres -J coff -i "$1" -O rc ;;
esac | iconv -f cp1251 -t utf-8 >"$work/read.rc"

status=0
expect() {
    grep -qxF -- "$1" "$work/read.rc" || { echo "missing: $1"; status=1; }
}
grep -q '^"MAINICON" 14 /\* RT_GROUP_ICON \*/' "$work/read.rc" || { echo "missing: the icon MAINICON"; status=1; }
expect '   0, 1, 4,	 /* Has 4 elements.  */'
expect '1 VERSIONINFO'
expect ' FILEVERSION 1, 0, 0, 2'
expect ' PRODUCTVERSION 1, 0, 0, 2'
expect '    BLOCK "041904E3"'
expect '      VALUE "FileVersion", "1.0.0.2"'
expect '      VALUE "ProductVersion", "1.0.0.2"'
expect '      VALUE "ProductName", "Varnok [Qeb]"'
expect '      VALUE "OriginalFilename", "Varnok [Qeb]"'
expect '      VALUE "InternalName", "Varnok - [Qeb]"'
expect '    VALUE "Translation", 0x419, 1251'
for field in CompanyName LegalCopyright Comments; do
    grep -q "VALUE \"$field\", \"[^\"]" "$work/read.rc" || { echo "empty: $field"; status=1; }
done
[ $status -eq 0 ] && echo "$(basename "$1") holds the icon and the version block, its fields as they should be"
exit $status
