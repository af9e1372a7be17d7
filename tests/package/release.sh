#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/release as a maintainer and as a checker run it. The committed project is cloned and
# released; the release holds the files it should, with their checksums. A release whose
# source cannot be fetched fails, saying so, and leaves the earlier dist/ whole. Then the
# release is checked as someone who downloaded it would, with scripts/release --verify, in
# another folder on another kind of file system than the build tree's, where it was made (a
# tmpfs of its own, or in a chroot one already there), and with a caller's compiler flags that
# must change nothing: every file is made again the same, byte for byte, but for the zip, which
# was changed on purpose and is found out. A tree with uncommitted changes, a missing tool, and
# a folder that is not a whole release are refused with a message. The release is left in OUT
# for the tests that look into it.
# Usage: release.sh SOURCE_DIR OUT
set -uo pipefail
source="$1" out="$2"
rm -rf "$out" # a release of an earlier run is not this one's
mkdir -p "$(dirname "$out")"
work=$(mktemp -d "$(dirname "$out")/release-test.XXXX")
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}
prefix=$("$source/scripts/qt-windows" --prefix)
[ -f "$prefix/built-by-varnok" ] || { echo "skipped: Qt for Windows is not built (scripts/deps release)"; exit 77; }
git -c safe.directory="*" clone --quiet "$source" "$work/varnok" || fail "could not clone $source"
clone=$work/varnok
mkdir "$work/tmp"
version=$(sed -n 's/^project(varnok VERSION \([0-9.]*\) .*/\1/p' "$source/CMakeLists.txt")

# Runs scripts/release of the clone with the arguments given, its output in the log named.
release() {
    local log=$work/$1.log
    shift
    (cd "$clone" && TMPDIR=$work/tmp scripts/release "$@") >"$log" 2>&1
}
expect_in() { grep -q -- "$2" "$work/$1.log" || fail "$1: no \"$2\" in what it said: $(cat "$work/$1.log")"; }

# What is refused, with what message.
echo "# changed" >>"$clone/README.md"
release uncommitted && fail "a tree with uncommitted changes was released"
expect_in uncommitted "not committed; a release is of a commit"
[ -e "$clone/dist" ] && fail "a refused release left dist/ behind"
git -C "$clone" checkout --quiet README.md
# The test's own mounts (an empty file over ninja, a tmpfs to verify on) are made in a mount
# namespace that nobody else sees. In a chroot, whose / is no mount point, unshare cannot make
# one whose mounts are sure to stay in it, so none are made there (see below).
if [ "$(id -u)" -eq 0 ]; then mount_ns=(unshare --mount --propagation private); else mount_ns=(unshare --mount --map-root-user); fi
no_namespace=$("${mount_ns[@]}" true 2>&1) && no_namespace=""
export work clone
# A machine without ninja, as the release sees it: an empty file that cannot be run stands in
# its place.
if [ -z "$no_namespace" ]; then
    : >"$work/not-a-program"
    without_ninja() { mount --bind "$work/not-a-program" "$(command -v ninja)" && cd "$clone" && TMPDIR=$work/tmp scripts/release; }
    export -f without_ninja
    "${mount_ns[@]}" bash -c without_ninja >"$work/without-ninja.log" 2>&1 && fail "released without ninja"
    expect_in without-ninja "ninja is missing: install the Debian package ninja-build"
    echo "refused: uncommitted changes, and a missing tool, each with its message"
else
    echo "refused: uncommitted changes, with its message"
    echo "not tried here: a missing tool, as no mount namespace of the test's own can be made (${no_namespace:-unshare failed})"
fi

started=$SECONDS
release made || { tail -n 20 "$work/made.log"; fail "scripts/release failed"; }
echo "made the release in $((SECONDS - started)) s on $(stat -f -c %T "$clone")"
dist=$clone/dist
for file in SHA256SUMS "varnok-$version.buildinfo" "varnok-$version-windows-x64.zip" "varnok-$version.tar.gz" \
    "varnok_${version}_amd64.deb"; do
    [ -f "$dist/$file" ] || fail "dist/ lacks $file"
done
dsc=$(ls "$dist"/qt6-base_*.dsc 2>/dev/null) || fail "dist/ lacks the source of Qt"
while read -r part; do
    [ -f "$dist/$part" ] || fail "dist/ lacks $part, which $(basename "$dsc") names"
done < <(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]* [0-9]* //p' "$dsc")
font=$(ls "$dist"/wine-tahoma-font_*.tar.gz 2>/dev/null) || fail "dist/ lacks the source of the font"
tar -tzf "$font" | grep -q '/fonts/tahoma.sfd$' || fail "the font's source lacks tahoma.sfd: $(tar -tzf "$font")"
ls "$dist" | grep -q '^wine_' && fail "dist/ holds Wine's whole source: $(ls "$dist")"
(cd "$dist" && sha256sum --quiet --check SHA256SUMS) || fail "SHA256SUMS does not match the files"
[ "$(grep -c . "$dist/SHA256SUMS")" -eq $(($(ls "$dist" | wc -l) - 1)) ] || fail "SHA256SUMS does not cover every file"
zipped=$(python3 -c 'import sys, zipfile; print(" ".join(zipfile.ZipFile(sys.argv[1]).namelist()))' \
    "$dist/varnok-$version-windows-x64.zip")
[ "$zipped" = "varnok.exe README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt" ] || fail "the zip holds $zipped"
tar -tzf "$dist/varnok-$version.tar.gz" | grep -x "varnok-$version/scripts/release" >/dev/null || fail "the source lacks scripts/release"
grep -q "^Installed-Build-Depends:" "$dist/varnok-$version.buildinfo" || fail "the buildinfo names no packages"
grep -q "^ g++-12:amd64 (= " "$dist/varnok-$version.buildinfo" || fail "the buildinfo does not name the compiler, g++-12"
echo "the release holds what it should: $(ls "$dist" | paste -sd' ')"

# A release that cannot fetch a source: a cache with Qt built but no source in it, and a
# mirror that does not answer.
mkdir -p "$work/cache"
ln -s "$prefix" "$work/cache/"
echo "deb-src http://127.0.0.1:9/debian bookworm main" >"$work/nowhere.list"
(cd "$dist" && sha256sum -- *) >"$work/before"
VARNOK_CACHE=$work/cache VARNOK_APT_SOURCES=$work/nowhere.list release no-source && fail "released without Qt's source"
expect_in no-source "could not fetch the list of Debian's sources, to fetch qt6-base"
(cd "$dist" && sha256sum -- *) | cmp -s - "$work/before" || fail "the failed release changed the earlier dist/"
[ -e "$clone/dist.part" ] && fail "the failed release left dist.part behind"
echo "a release that could not fetch Qt's source said so and left the earlier dist/ as it was"

# Folders that are not a whole release.
mkdir "$work/partial"
release no-sums --verify "$work/partial" && fail "verified a folder without SHA256SUMS"
expect_in no-sums "has no SHA256SUMS"
cp "$dist"/* "$work/partial/"
rm "$work/partial/varnok-$version.tar.gz"
printf 'x' >>"$work/partial/varnok_${version}_amd64.deb"
release partial --verify "$work/partial" && fail "verified a folder with a file missing and one changed"
expect_in partial "missing: varnok-$version.tar.gz"
expect_in partial "changed: varnok_${version}_amd64.deb"
echo "refused: a folder without SHA256SUMS, a file missing, a file changed, each named"

# Made again from the release's own files, elsewhere: every file the same but the zip, which
# is changed here as a forged one would be, SHA256SUMS made again to match it. Elsewhere is
# another kind of file system than the build tree's: a tmpfs mounted in the test's own mount
# namespace or, where none can be made, a folder on a file system of another kind that is
# already there (a chroot's /tmp is one).
verify_in() {
    local elsewhere=$1 files
    mkdir "$elsewhere/tmp" "$elsewhere/downloaded"
    cp "$dist"/* "$elsewhere/downloaded/"
    python3 - "$elsewhere/downloaded/varnok-$version-windows-x64.zip" <<'FORGE'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "a") as z:
    z.writestr("extra.txt", "not made by the release\n")
FORGE
    files=$(cut -c67- "$elsewhere/downloaded/SHA256SUMS")
    (cd "$elsewhere/downloaded" && sha256sum -- $files >SHA256SUMS)
    echo "verifying on $(stat -f -c %T "$elsewhere")"
    cd "$clone" && TMPDIR=$elsewhere/tmp CXXFLAGS=-O0 CPPFLAGS=-DFORGED LDFLAGS=-Wl,--build-id=sha1 GZIP=-1 \
        CMAKE_TOOLCHAIN_FILE=/nonexistent.cmake CMAKE_BUILD_TYPE=Debug scripts/release --verify "$elsewhere/downloaded"
}
verify_on_tmpfs() {
    mount -t tmpfs -o size=2g varnok-verify "$work/elsewhere" || return 2
    verify_in "$work/elsewhere"
}
# A folder on a file system of another kind than the build tree's, with room for a release.
other_file_system() {
    local dir
    for dir in "${TMPDIR:-/tmp}" /tmp /dev/shm /var/tmp; do
        [ -d "$dir" ] && [ -w "$dir" ] && [ "$(stat -f -c %T "$dir")" != "$(stat -f -c %T "$work")" ] &&
            [ "$(df --output=avail -k "$dir" | tail -n 1)" -gt 2000000 ] && mktemp -d "$dir/varnok-verify.XXXX" && return
    done
    return 1
}
mkdir "$work/elsewhere"
export -f verify_in verify_on_tmpfs
export dist version
started=$SECONDS
if [ -z "$no_namespace" ]; then
    "${mount_ns[@]}" bash -c verify_on_tmpfs >"$work/verify.log" 2>&1
    status=$?
    [ $status -eq 2 ] && grep -q "mount" "$work/verify.log" && { cat "$work/verify.log"; fail "could not mount a tmpfs to verify on"; }
else
    elsewhere=$(other_file_system) ||
        fail "no mount namespace of the test's own can be made (${no_namespace:-unshare failed}), and no folder on another kind of file system than $(stat -f -c %T "$work") has 2 GB free"
    trap 'rm -rf "$work" "$elsewhere"' EXIT
    (verify_in "$elsewhere") >"$work/verify.log" 2>&1
    status=$?
fi
cat "$work/verify.log"
[ $status -ne 0 ] || fail "the verify passed a changed zip"
grep -q "^verifying on " "$work/verify.log" || fail "the release was not verified"
grep -q "^verifying on $(stat -f -c %T "$work")\$" "$work/verify.log" && fail "the release was verified on the file system it was made on"
said() { awk -v word="$1" -v file="$2" '$1 == word && $2 == file { found = 1 } END { exit !found }' "$work/verify.log"; }
said DIFFERS "varnok-$version-windows-x64.zip" || fail "the changed zip was not found out"
grep -q "extra.txt" "$work/verify.log" || fail "the verify did not show how the zip differs"
for file in $(cut -c67- "$dist/SHA256SUMS"); do
    [ "$file" = "varnok-$version-windows-x64.zip" ] || said same "$file" || fail "$file was not made again the same"
done
echo "verified in $((SECONDS - started)) s: every file made again the same, byte for byte, but the zip changed on purpose"

cp -r "$dist" "$out"
echo "PASS: the release is whole, made again the same elsewhere, and refuses what it should"
