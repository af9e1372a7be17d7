#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/font-source, on a Wine source package made here in small: its archive holds the
# FontForge source of every font varnok.exe carries, which its README names, and is the same
# when made again; a Debian patch that changes one of those sources, or the script that builds
# them, stops it, naming the file; one that changes a font it does not carry does not.
# Usage: font_source.sh FONT-SOURCE TTF...   (TTF: the fonts varnok.exe carries)
set -uo pipefail
script=$1
shift
carried=("$@")
[ ${#carried[@]} -gt 0 ] || { echo "FAIL: no font given that varnok.exe carries" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/fail.sh"
version=8.0~repack-1

# A Wine source as scripts/debian-source fetches it, its Debian patches those of the series
# given, each changing the file it is named by.
wine_source() {
    local folder=$1 file
    shift
    rm -rf "$work/tree" && mkdir -p "$work/tree/wine-8.0/fonts" "$work/tree/debian/patches" "$folder"
    for file in "${carried[@]##*/}" tahomabd.ttf; do
        printf 'SplineFontDB: 3.0\nFullName: %s\nCopyright: Copyright (c) the makers of %s\n' "${file%.ttf}" "$file" \
            >"$work/tree/wine-8.0/fonts/${file%.ttf}.sfd"
    done
    echo 'Open($1)' >"$work/tree/wine-8.0/fonts/genttf.ff"
    for file in COPYING.LIB LICENSE AUTHORS; do echo "Wine's $file" >"$work/tree/wine-8.0/$file"; done
    echo "Files: *" >"$work/tree/debian/copyright"
    printf 'wine (%s) unstable; urgency=medium\n\n  * A test.\n\n -- A Maintainer <a@example.org>  Sat, 18 Feb 2023 22:16:00 +0000\n' \
        "$version" >"$work/tree/debian/changelog"
    : >"$work/tree/debian/patches/series"
    for file in "$@"; do
        printf -- '--- a/%s\n+++ b/%s\n@@ -1 +1 @@\n-a\n+b\n' "$file" "$file" >"$work/tree/debian/patches/${file//\//-}.patch"
        echo "${file//\//-}.patch" >>"$work/tree/debian/patches/series"
    done
    printf 'Source: wine\nVersion: %s\n' "$version" >"$folder/wine_$version.dsc"
    tar -C "$work/tree" -cJf "$folder/wine_${version%-*}.orig.tar.xz" wine-8.0
    tar -C "$work/tree" -cJf "$folder/wine_$version.debian.tar.xz" debian
}

# Made: the archive holds each carried font's source, named in its README.
wine_source "$work/plain"
mkdir "$work/made" "$work/again"
"$script" "$work/plain" "$work/made" >/dev/null || fail "font-source failed on a Wine source Debian's patches leave alone"
archive=$work/made/wine-fonts_$version.tar.gz
[ -f "$archive" ] || fail "font-source made no wine-fonts_$version.tar.gz: $(ls "$work/made")"
listing=$(tar -tzf "$archive")
readme=$(tar -xzOf "$archive" "wine-fonts-$version/README.txt") || fail "the archive holds no README.txt: $listing"
for ttf in "${carried[@]##*/}"; do
    sfd=fonts/${ttf%.ttf}.sfd
    grep -qx "wine-fonts-$version/$sfd" <<<"$listing" || fail "varnok.exe carries $ttf, and the archive lacks $sfd: $listing"
    grep -qF "$sfd" <<<"$readme" || fail "the archive's README does not name $sfd"
    grep -qF "the makers of $ttf" <<<"$readme" || fail "the archive's README does not quote $sfd's copyright"
done
grep -q '/fonts/tahomabd.sfd$' <<<"$listing" && fail "the archive holds a font varnok.exe does not carry: $listing"
"$script" "$work/plain" "$work/again" >/dev/null || fail "font-source failed the second time"
cmp "$archive" "$work/again/wine-fonts_$version.tar.gz" || fail "font-source made another archive the second time"

# Patched: FILE PATCHED, and whether font-source takes it.
cases=("fonts/tahomabd.sfd taken" "fonts/genttf.ff refused")
for ttf in "${carried[@]##*/}"; do cases+=("fonts/${ttf%.ttf}.sfd refused"); done
for case in "${cases[@]}"; do
    read -r file outcome <<<"$case"
    folder=$work/patched-${file//\//-}
    wine_source "$folder" "$file"
    mkdir "$folder/out"
    said=$("$script" "$folder" "$folder/out" 2>&1)
    status=$?
    if [ "$outcome" = taken ]; then
        [ $status -eq 0 ] || fail "a Debian patch of $file, a font varnok.exe does not carry, stopped font-source: $said"
    else
        [ $status -ne 0 ] && [ -z "$(ls "$folder/out")" ] || fail "a Debian patch of $file was not refused: $said"
        grep -q "changes $file; take it in here" <<<"$said" || fail "a Debian patch of $file: $said"
    fi
done
echo "PASS: the archive holds and names the source of ${carried[*]##*/}, the same made again; Debian's patches of them or of genttf.ff are refused, of tahomabd.sfd taken"
