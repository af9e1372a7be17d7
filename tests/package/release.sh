#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/release as a maintainer and as a checker run it. The committed project is cloned and
# released; the release holds the files it should, with their checksums. A release whose
# source cannot be fetched fails, saying so, and leaves the earlier dist/ whole. Copies of the
# release that are not whole, or whose Qt source is not Debian's, are refused before anything
# is built, naming the file. Then the release is checked as someone who downloaded it would,
# with scripts/release --verify from a checkout of a later commit, in another folder on another
# kind of file system than the build tree's (a tmpfs of its own, or in a chroot one already
# there), and with a caller's compiler flags that must change nothing: the release's own
# recipe makes every file again the same, byte for byte. A zip forged with SHA256SUMS to match
# is made again and found out. A tree with uncommitted changes and a missing tool are refused
# with a message. The release is left in OUT for the tests that look into it.
# Usage: release.sh SOURCE_DIR OUT
set -uo pipefail
source="$1" out="$2"
rm -rf "$out" # a release of an earlier run is not this one's
mkdir -p "$(dirname "$out")"
work=$(mktemp -d "$(dirname "$out")/release-test.XXXX")
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../fail.sh"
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
for file in SHA256SUMS "varnok_${version}_amd64.buildinfo" "varnok-$version-windows-x64.zip" "varnok-$version.tar.gz" \
    "varnok_${version}_amd64.deb"; do
    [ -f "$dist/$file" ] || fail "dist/ lacks $file"
done
dsc=$(ls "$dist"/qt6-base_*.dsc 2>/dev/null) || fail "dist/ lacks the source of Qt"
while read -r part; do
    [ -f "$dist/$part" ] || fail "dist/ lacks $part, which $(basename "$dsc") names"
done < <(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]* [0-9]* //p' "$dsc")
font=$(ls "$dist"/wine-fonts_*.tar.gz 2>/dev/null) || fail "dist/ lacks the source of the fonts"
# Each font the zip's notices say varnok.exe carries has its FontForge source in the archive,
# whose README names it.
carried=$(python3 -c 'import re, sys, zipfile
notices = zipfile.ZipFile(sys.argv[1]).read("THIRD-PARTY-NOTICES.txt").decode()
print(" ".join(sorted(set(re.findall(r"\b\w+\.ttf\b", notices)))))' "$dist/varnok-$version-windows-x64.zip")
[ -n "$carried" ] || fail "the zip's notices name no font that varnok.exe carries"
listing=$(tar -tzf "$font") && readme=$(tar -xzOf "$font" --wildcards '*/README.txt') ||
    fail "the fonts' source is not an archive with a README.txt: $(tar -tzf "$font" 2>&1)"
for ttf in $carried; do
    sfd=fonts/${ttf%.ttf}.sfd
    grep -q "/$sfd\$" <<<"$listing" || fail "the fonts' source lacks $sfd, of $ttf: $listing"
    grep -qF "$sfd" <<<"$readme" || fail "the fonts' source's README does not name $sfd"
done
ls "$dist" | grep -q '^wine_' && fail "dist/ holds Wine's whole source: $(ls "$dist")"
(cd "$dist" && sha256sum --quiet --check SHA256SUMS) || fail "SHA256SUMS does not match the files"
[ "$(grep -c . "$dist/SHA256SUMS")" -eq $(($(ls "$dist" | wc -l) - 1)) ] || fail "SHA256SUMS does not cover every file"
zipped=$(python3 -c 'import sys, zipfile; print(" ".join(zipfile.ZipFile(sys.argv[1]).namelist()))' \
    "$dist/varnok-$version-windows-x64.zip")
[ "$zipped" = "varnok.exe README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt" ] || fail "the zip holds $zipped"
tar -tzf "$dist/varnok-$version.tar.gz" | grep -x "varnok-$version/scripts/release" >/dev/null || fail "the source lacks scripts/release"
buildinfo=$dist/varnok_${version}_amd64.buildinfo
grep -q "^Installed-Build-Depends:" "$buildinfo" || fail "the buildinfo names no packages"
for tool in g++-12 g++-mingw-w64-x86-64-posix debhelper; do
    grep -q "^ $tool (= " "$buildinfo" || fail "the buildinfo does not name $tool, which the release was built with"
done
for file in "varnok_${version}_amd64.deb" "varnok-$version-windows-x64.zip"; do
    grep -q "^ $(sha256sum <"$dist/$file" | cut -d' ' -f1) [0-9]* $file\$" "$buildinfo" || fail "the buildinfo does not record $file"
done
echo "the release holds what it should: $(ls "$dist" | paste -sd' ')"

# A release that cannot fetch a source: a cache without it, and a mirror that does not answer.
mkdir -p "$work/cache"
echo "deb-src http://127.0.0.1:9/debian bookworm main" >"$work/nowhere.list"
(cd "$dist" && sha256sum -- *) >"$work/before"
VARNOK_CACHE=$work/cache VARNOK_APT_SOURCES=$work/nowhere.list release no-source && fail "released without Qt's source"
expect_in no-source "could not fetch the list of Debian's sources, to fetch qt6-base"
(cd "$dist" && sha256sum -- *) | cmp -s - "$work/before" || fail "the failed release changed the earlier dist/"
[ -e "$clone/dist.part" ] && fail "the failed release left dist.part behind"
echo "a release that could not fetch Qt's source said so and left the earlier dist/ as it was"

# Folders that are not a whole release, or whose sources are not Debian's: each refused before
# anything is built, naming the file. NAME MESSAGE FORGERY...: a copy of the release, forged by
# the commands given, run in it.
resum() { sha256sum -- $(ls | grep -vx SHA256SUMS) >SHA256SUMS; }
forge_zip() {
    python3 -c 'import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "a") as z: z.writestr("extra.txt", "not made by the release\n")' "varnok-$version-windows-x64.zip"
}
# One byte of the file given changed, in its middle, its length kept.
flip_byte() {
    python3 -c 'import sys
data = bytearray(open(sys.argv[1], "rb").read()); data[len(data) // 2] ^= 1
open(sys.argv[1], "wb").write(data)' "$1"
}
drop_line() { grep -v " $1\$" SHA256SUMS >SHA256SUMS.new && mv SHA256SUMS.new SHA256SUMS; }
export -f resum forge_zip flip_byte drop_line
refused() {
    local name=$1 message=$2
    shift 2
    mkdir "$work/$name"
    cp "$dist"/* "$work/$name/"
    (cd "$work/$name" && eval "$*") || fail "$name: could not forge the copy"
    release "$name" --verify "$work/$name" && fail "$name: verified: $(cat "$work/$name.log")"
    expect_in "$name" "$message"
    grep -q "^release: making varnok" "$work/$name.log" && fail "$name: refused only after building: $(cat "$work/$name.log")"
    rm -rf "${work:?}/$name"
}
dsc_name=$(basename "$dsc")
orig_name=$(cd "$dist" && ls qt6-base_*.orig.tar.xz)
refused no-sums "has no SHA256SUMS" 'rm SHA256SUMS'
refused sums-emptied "unlisted: varnok-$version-windows-x64.zip is not named in SHA256SUMS" ': >SHA256SUMS; forge_zip'
refused line-missing "unlisted: varnok_${version}_amd64.deb is not named in SHA256SUMS" "drop_line varnok_${version}_amd64.deb"
refused zip-unlisted "unlisted: varnok-$version-windows-x64.zip is not named in SHA256SUMS" "drop_line varnok-$version-windows-x64.zip; forge_zip"
refused extra-file "extra: extra.exe is not a file a release makes" 'echo MZ >extra.exe; resum'
refused file-missing "missing: varnok_${version}_amd64.deb, which a release of varnok $version holds" "rm varnok_${version}_amd64.deb; resum"
refused file-changed "changed: varnok_${version}_amd64.deb is not the file SHA256SUMS names" "printf x >>varnok_${version}_amd64.deb"
refused dsc-changed "BAD signature" "sed -i 's/^Maintainer: Debian Qt/Maintainer: Debian Qu/' $dsc_name; resum"
refused orig-changed "$orig_name" "flip_byte $orig_name; resum"
expect_in orig-changed "is not a source package as Debian published it"
echo "refused before building: a folder without SHA256SUMS, one emptied, a line missing, the zip unlisted, an extra file, a file missing, a file changed, the .dsc or Qt's tarball changed with SHA256SUMS to match"

# Made again from the release's own files, elsewhere, by its own recipe: from a checkout of a
# later commit whose recipe would make another zip, every file is the same. Elsewhere is
# another kind of file system than the build tree's: a tmpfs mounted in the test's own mount
# namespace or, where none can be made, a folder on a file system of another kind that is
# already there (a chroot's /tmp is one).
git -c safe.directory="*" clone --quiet "$clone" "$work/later" || fail "could not clone $clone"
sed -i 's/compresslevel=9/compresslevel=1/' "$work/later/scripts/zip-release.py"
echo "A line that the released README.txt does not have." >>"$work/later/resources/windows/README.txt.in"
git -C "$work/later" -c user.name=test -c user.email=test@example.com commit --quiet -am "A later recipe" ||
    fail "could not commit in $work/later"
verify_in() {
    local elsewhere=$1
    mkdir "$elsewhere/tmp" "$elsewhere/downloaded"
    cp "$dist"/* "$elsewhere/downloaded/"
    echo "verifying on $(stat -f -c %T "$elsewhere")"
    cd "$work/later" && TMPDIR=$elsewhere/tmp CXXFLAGS=-O0 CPPFLAGS=-DFORGED LDFLAGS=-Wl,--build-id=sha1 GZIP=-1 \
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
[ $status -eq 0 ] || fail "the release, verified by its own recipe, was not made again the same"
grep -q "^verifying on " "$work/verify.log" || fail "the release was not verified"
grep -q "^verifying on $(stat -f -c %T "$work")\$" "$work/verify.log" && fail "the release was verified on the file system it was made on"
grep -q "verifying with the recipe in varnok-$version.tar.gz" "$work/verify.log" || fail "the checkout's recipe was used, not the release's"
said() { awk -v word="$1" -v file="$2" '$1 == word && $2 == file { found = 1 } END { exit !found }' "$work/verify.log"; }
made_again=("varnok-$version-windows-x64.zip" "varnok_${version}_amd64.deb" $(cd "$dist" && ls wine-fonts_*))
for file in "${made_again[@]}"; do
    said same "$file" || fail "$file was not made again the same"
done
said same "varnok_${version}_amd64.buildinfo" || said matches "varnok_${version}_amd64.buildinfo" ||
    fail "the build record made again is not the release's"
made_again+=("varnok_${version}_amd64.buildinfo")
for file in SHA256SUMS "varnok-$version.tar.gz" $(cd "$dist" && ls qt6-base_*); do
    said checked "$file" || fail "$file was not checked"
done
grep -q "${#made_again[@]} files made again and compared, " "$work/verify.log" || fail "the verify did not say how many files it made again"
echo "verified in $((SECONDS - started)) s by the release's own recipe: every file made again the same, byte for byte"

# A zip forged and listed in SHA256SUMS to match: made again, it is found out, and shown.
mkdir "$work/forged"
cp "$dist"/* "$work/forged/"
(cd "$work/forged" && forge_zip && resum)
release forged --verify "$work/forged" && fail "the verify passed a forged zip: $(cat "$work/forged.log")"
said() { awk -v word="$1" -v file="$2" '$1 == word && $2 == file { found = 1 } END { exit !found }' "$work/forged.log"; }
said DIFFERS "varnok-$version-windows-x64.zip" || fail "the forged zip was not found out: $(cat "$work/forged.log")"
expect_in forged "extra.txt"
expect_in forged "1 of the ${#made_again[@]} files made again differ"
echo "a forged zip, listed to match, was found out and shown"

cp -r "$dist" "$out"
echo "PASS: the release is whole, made again the same elsewhere by its own recipe, and refuses what it should"
