#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/release as a maintainer and as a checker run it. The committed project is cloned
# twice, into folders of different names; the release is made in one, then a little later in
# the other, and every file of the two is the same, byte for byte. The release holds the files
# it should, with their checksums, and the zip what a Windows user needs. A tree with
# uncommitted changes and a missing tool are refused with a message. The first release is left
# in OUT for the tests that look into its files.
# Usage: release.sh SOURCE_DIR OUT
set -uo pipefail
source="$1" out="$2"
rm -rf "$out" # a release of an earlier run is not this one's
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}
prefix=$("$source/scripts/qt-windows" --prefix)
[ -f "$prefix/built-by-varnok" ] || { echo "skipped: Qt for Windows is not built (scripts/deps windows)"; exit 77; }

clone() {
    git -c safe.directory="*" clone --quiet "$source" "$1" || fail "could not clone $source"
}

# Makes the release in a clone, its log in the scratch folder.
release_in() {
    local started=$SECONDS
    (cd "$1" && scripts/release) >"$work/$(basename "$1").log" 2>&1 ||
        { tail -n 20 "$work/$(basename "$1").log"; fail "scripts/release failed in $1"; }
    echo "made the release in $1 in $((SECONDS - started)) s"
}

clone "$work/varnok"
clone "$work/another folder"

# What is refused, with what message.
echo "# changed" >>"$work/varnok/README.md"
(cd "$work/varnok" && scripts/release) >"$work/refused.log" 2>&1 && fail "a tree with uncommitted changes was released"
grep -q "not committed; a release is of a commit" "$work/refused.log" || fail "no clear refusal: $(cat "$work/refused.log")"
[ -e "$work/varnok/dist" ] && fail "a refused release left dist/ behind"
git -C "$work/varnok" checkout --quiet README.md
# Every command there is, but ninja.
mkdir "$work/bin"
for tool in /usr/bin/*; do
    [ "${tool##*/}" = ninja ] || ln -s "$tool" "$work/bin/"
done
(cd "$work/varnok" && PATH=$work/bin scripts/release) >"$work/missing.log" 2>&1 && fail "released without ninja"
grep -q "ninja is missing: install the Debian package ninja-build" "$work/missing.log" ||
    fail "the missing tool is not named: $(cat "$work/missing.log")"
echo "refused: uncommitted changes, and a missing tool, each with its message"

release_in "$work/varnok"
release_in "$work/another folder"

version=$(sed -n 's/^project(varnok VERSION \([0-9.]*\) .*/\1/p' "$source/CMakeLists.txt")
first=$work/varnok/dist second="$work/another folder/dist"
[ "$(ls "$first")" = "$(ls "$second")" ] || fail "the two dist/ hold different files: $(ls "$first" | paste -sd' ') and $(ls "$second" | paste -sd' ')"
for file in "$first"/*; do
    cmp "$file" "$second/${file##*/}" || fail "${file##*/} differs between the two releases"
done
echo "the two releases are the same, byte for byte: $(ls "$first" | paste -sd' ')"

for file in SHA256SUMS "varnok-$version.buildinfo" "varnok-$version-windows-x64.zip" "varnok-$version.tar.gz" \
    "varnok_${version}_amd64.deb"; do
    [ -f "$first/$file" ] || fail "dist/ lacks $file"
done
# The source packages of Qt and of Wine's Tahoma, each whole: every file its .dsc names.
for package in qt6-base wine; do
    dsc=$(ls "$first/${package}_"*.dsc 2>/dev/null) || fail "dist/ lacks the source of $package"
    while read -r part; do
        [ -f "$first/$part" ] || fail "dist/ lacks $part, which $(basename "$dsc") names"
    done < <(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]* [0-9]* //p' "$dsc")
done
(cd "$first" && sha256sum --quiet --check SHA256SUMS) || fail "SHA256SUMS does not match the files"
[ "$(grep -c . "$first/SHA256SUMS")" -eq $(($(ls "$first" | wc -l) - 1)) ] || fail "SHA256SUMS does not cover every file"
zipped=$(python3 -c 'import sys, zipfile; print(" ".join(zipfile.ZipFile(sys.argv[1]).namelist()))' \
    "$first/varnok-$version-windows-x64.zip")
[ "$zipped" = "varnok.exe README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt" ] || fail "the zip holds $zipped"
tar -tzf "$first/varnok-$version.tar.gz" | grep -x "varnok-$version/scripts/release" >/dev/null || fail "the source lacks scripts/release"

rm -rf "$out"
cp -r "$first" "$out"
echo "PASS: the release is made alike from two clones, and holds what it should"
