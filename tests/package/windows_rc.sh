#!/bin/sh
# The Windows resource script, compiled by the MinGW resource compiler and read back: the
# icon "MAINICON" with four images, and the version block with the fields Windows shows.
# Usage: windows_rc.sh RESOURCES_DIR
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$1"
x86_64-w64-mingw32-windres --preprocessor=cpp -i Project1.rc -O res -o "$work/Project1.res"
x86_64-w64-mingw32-windres -i "$work/Project1.res" -O rc | iconv -f cp1251 -t utf-8 >"$work/read.rc"

status=0
expect() {
    grep -qxF -- "$1" "$work/read.rc" || { echo "missing: $1"; status=1; }
}
expect '"MAINICON" 14 /* RT_GROUP_ICON */ MOVEABLE DISCARDABLE'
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
[ $status -eq 0 ] && echo "the resource script compiles and its fields match"
exit $status
