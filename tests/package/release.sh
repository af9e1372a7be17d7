#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/release as a maintainer and as a checker run it. The committed project is cloned and
# released, signed with a test key; the release holds the files it should, with their
# checksums and signature, its source archive git archive of the commit. A release whose
# source cannot be fetched fails, saying so, and leaves the earlier dist/ whole. Copies of the
# release that are not whole, whose Qt source is not Debian's, whose sums were changed after
# they were signed or are signed by a key the project does not hold, or whose source archive
# is not the commit it names (its own scripts made to lie, a value changed) or names a commit
# the clone lacks, are refused before anything is built, naming what is wrong, and none of a
# forged archive's code runs. Then the release is checked as someone who downloaded it would,
# with scripts/release --verify from a checkout of a later commit that holds the key, signing
# the sums it made again, in another folder on another kind of file system than the build
# tree's (a tmpfs of its own, or in a chroot one already there), and with a caller's compiler
# flags that must change nothing: the commit's own recipe makes every file again the same,
# byte for byte. A zip forged with SHA256SUMS to match is made again and found out. A tree
# with uncommitted changes and a missing tool are refused with a message. The release is left
# in OUT for the tests that look into it.
# Usage: release.sh SOURCE_DIR OUT
set -uo pipefail
source="$1" out="$2"
rm -rf "$out" # a release of an earlier run is not this one's
mkdir -p "$(dirname "$out")"
work=$(mktemp -d "$(dirname "$out")/release-test.XXXX")
# A verify run as root makes the release again as nobody, who must reach its TMPDIR here.
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/fail.sh"
# A release is made and verified on Debian 12 (docs/release.md): on Debian 13 its tools, and
# the Wine whose fonts it carries, are others, and Debian patches that Wine's fonts.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
[ "$codename" = bookworm ] || { echo "skipped: a release is made on Debian 12; this machine is $codename"; exit 77; }
"$source/scripts/qt-windows" --built >/dev/null 2>&1 || { echo "skipped: Qt for Windows is not built (scripts/deps release)"; exit 77; }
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

# The project's release key, a test key in a GnuPG home of the test's own.
export GNUPGHOME=$work/gnupg
mkdir -m 700 "$GNUPGHOME"
gpg --batch --quiet --passphrase '' --quick-gen-key "Varnok test release <release@example.com>" ed25519 sign never 2>/dev/null ||
    fail "could not make a test key"
gpg --batch --armor --export release@example.com >"$work/release-key.asc"

started=$SECONDS
release made --sign release@example.com || { tail -n 20 "$work/made.log"; fail "scripts/release failed"; }
echo "made the release in $((SECONDS - started)) s on $(stat -f -c %T "$clone")"
dist=$clone/dist
for file in SHA256SUMS SHA256SUMS.asc "varnok_${version}_amd64.buildinfo" "varnok-$version-windows-x64.zip" \
    "varnok-$version.tar.gz" "varnok_${version}_amd64.deb"; do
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
[ "$(grep -c . "$dist/SHA256SUMS")" -eq $(($(ls "$dist" | wc -l) - 2)) ] || fail "SHA256SUMS does not cover every file"
gpg --dearmor <"$work/release-key.asc" >"$work/release-key.gpg"
gpgv --keyring "$work/release-key.gpg" "$dist/SHA256SUMS.asc" "$dist/SHA256SUMS" 2>/dev/null ||
    fail "SHA256SUMS.asc is not the test key's signature of SHA256SUMS"
gzip -dc "$dist/varnok-$version.tar.gz" | cmp -s - <(git -C "$clone" -c tar.umask=0022 archive --prefix="varnok-$version/" HEAD) ||
    fail "the source archive is not git archive of the commit"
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
# A forger's sums: made anew, without the signature they cannot make.
resum() { rm -f SHA256SUMS.asc; sha256sum -- $(ls | grep -vx SHA256SUMS) >SHA256SUMS; }
# ARCHIVE COMMIT [PATH FILE]...: the source archive packed again, naming COMMIT (- for its own),
# with each PATH's content that of the FILE after it.
repack() {
    python3 - "$@" <<'REPACK'
import gzip, io, sys, tarfile
path, commit = sys.argv[1:3]
replaced = dict(zip(sys.argv[3::2], sys.argv[4::2]))
original = tarfile.open(fileobj=io.BytesIO(gzip.decompress(open(path, "rb").read())))
if commit == "-":
    commit = original.pax_headers["comment"]
packed = io.BytesIO()
with tarfile.open(fileobj=packed, mode="w", format=tarfile.PAX_FORMAT, pax_headers={"comment": commit}) as archive:
    for member in original.getmembers():
        data = original.extractfile(member).read() if member.isfile() else None
        if member.name.partition("/")[2] in replaced:
            data = open(replaced[member.name.partition("/")[2]], "rb").read()
            member.size = len(data)
        archive.addfile(member, io.BytesIO(data) if data is not None else None)
open(path, "wb").write(gzip.compress(packed.getvalue(), mtime=0))
REPACK
}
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
export -f resum repack forge_zip flip_byte drop_line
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
refused dsc-changed "$dsc_name is not the file the index names" "sed -i 's/^Maintainer: Debian Qt/Maintainer: Debian Qu/' $dsc_name; resum"
refused orig-changed "$orig_name is not the file the index names" "flip_byte $orig_name; resum"
expect_in orig-changed "is not a source package as Debian published it"
echo "refused before building: a folder without SHA256SUMS, one emptied, a line missing, the zip unlisted, an extra file, a file missing, a file changed, the .dsc or Qt's tarball changed with SHA256SUMS to match"

# Sums changed after they were signed, and a signature by a key the project does not hold (this
# clone's debian/upstream/signing-key.asc has none).
VARNOK_RELEASE_KEYRING=$work/release-key.asc refused signed-then-changed "bad signature of SHA256SUMS" 'forge_zip; sha256sum -- $(ls | grep -vx "SHA256SUMS\(.asc\)\?") >SHA256SUMS'
refused not-our-key "which is not one of the project's release keys" ':'

# Source archives that are not the commit they name: the forger's own recipe, which would say
# the release is verified and leave a mark, and the tree of a commit with Лазер's value
# changed, each named as the commit; and one naming a commit this clone has never had. None of
# the forged archive's code runs.
marker=$work/the-forged-recipe-ran
printf '#!/bin/sh\ntouch %q\necho "release: verified: 4 files made again and compared"\n' "$marker" >"$work/lying-release"
sed 's/{11, "Лазер", 2048, false}/{11, "Лазер", 4096, false}/' "$clone/weapons/Weapons.h" >"$work/Weapons.h"
cmp -s "$work/Weapons.h" "$clone/weapons/Weapons.h" && fail "the fixture did not change Лазер's value"
archive_name=varnok-$version.tar.gz
refused lying-recipe "scripts/release differs from the commit's" 'repack "$archive_name" - scripts/release "$work/lying-release"; resum'
refused other-tree "weapons/Weapons.h differs from the commit's" 'repack "$archive_name" - weapons/Weapons.h "$work/Weapons.h"; resum'
refused unknown-commit "which this clone does not have" 'repack "$archive_name" 0123456789abcdef0123456789abcdef01234567; resum'
expect_in unknown-commit "git fetch origin 0123456789abcdef0123456789abcdef01234567"
[ ! -e "$marker" ] || fail "the forged archive's own scripts/release ran"
echo "refused before building: sums changed after signing, a key not the project's, an archive whose recipe lies, one holding another tree and one naming a commit the clone lacks; none of their code ran"

# Made again from the release's own files, elsewhere, by its own recipe: from a checkout of a
# later commit whose recipe would make another zip, every file is the same. Elsewhere is
# another kind of file system than the build tree's: a tmpfs mounted in the test's own mount
# namespace or, where none can be made, a folder on a file system of another kind that is
# already there (a chroot's /tmp is one).
git -c safe.directory="*" clone --quiet "$clone" "$work/later" || fail "could not clone $clone"
sed -i 's/compresslevel=9/compresslevel=1/' "$work/later/scripts/zip-release.py"
cp "$work/release-key.asc" "$work/later/debian/upstream/signing-key.asc"
echo "A line that the released README.txt does not have." >>"$work/later/resources/windows/README.txt.in"
git -C "$work/later" -c user.name=test -c user.email=test@example.com commit --quiet -am "A later recipe" ||
    fail "could not commit in $work/later"
verify_in() {
    local elsewhere=$1
    mkdir "$elsewhere/tmp" "$elsewhere/downloaded"
    cp "$dist"/* "$elsewhere/downloaded/"
    echo "verifying on $(stat -f -c %T "$elsewhere")"
    cd "$work/later" && TMPDIR=$elsewhere/tmp CXXFLAGS=-O0 CPPFLAGS=-DFORGED LDFLAGS=-Wl,--build-id=sha1 GZIP=-1 \
        CMAKE_TOOLCHAIN_FILE=/nonexistent.cmake CMAKE_BUILD_TYPE=Debug scripts/release --verify "$elsewhere/downloaded" \
        --sign release@example.com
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
            [ "$(df --output=avail -k "$dir" | tail -n 1)" -gt 2000000 ] && dir=$(mktemp -d "$dir/varnok-verify.XXXX") &&
            chmod 755 "$dir" && echo "$dir" && return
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
grep -q "again by its own recipe" "$work/verify.log" || fail "the release was not made again by its commit's recipe"
grep -q "exactly what git archive makes of commit $(git -C "$clone" rev-parse HEAD) of this clone" "$work/verify.log" ||
    fail "the source archive was not proven to be its commit's"
tail -n 1 "$work/verify.log" | grep -q "signed by Varnok test release <release@example.com>, key " ||
    fail "the verify's last line does not say who signed the release"
# The verifier's own signature of the sums they made again.
cmp -s "$work/later/verified/SHA256SUMS" "$dist/SHA256SUMS" &&
    gpgv --keyring "$work/release-key.gpg" "$work/later/verified/SHA256SUMS.asc" "$work/later/verified/SHA256SUMS" 2>/dev/null ||
    fail "the verify did not sign the sums it made again into verified/"
said() { awk -v word="$1" -v file="$2" '$1 == word && $2 == file { found = 1 } END { exit !found }' "$work/verify.log"; }
made_again=("varnok-$version-windows-x64.zip" "varnok_${version}_amd64.deb" $(cd "$dist" && ls wine-fonts_*))
for file in "${made_again[@]}"; do
    said same "$file" || fail "$file was not made again the same"
done
said same "varnok_${version}_amd64.buildinfo" || said matches "varnok_${version}_amd64.buildinfo" ||
    fail "the build record made again is not the release's"
made_again+=("varnok_${version}_amd64.buildinfo")
for file in SHA256SUMS SHA256SUMS.asc "varnok-$version.tar.gz" $(cd "$dist" && ls qt6-base_*); do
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
