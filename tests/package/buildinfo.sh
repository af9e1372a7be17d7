#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The build record of a release, made by dpkg-genbuildinfo from debian/control, on a machine
# with i386 enabled beside amd64, as it is for Wine: a package installed for both (libc6, in
# two versions) is named as the build used it, amd64's, and nothing of i386 that the build did
# not need. And scripts/buildinfo-compare, which --verify runs, tells a record made again on
# another day with other versions installed from one of other files. The dpkg database is a
# small one of the test's own.
# Usage: buildinfo.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/fail.sh"

# NAME ARCHITECTURE VERSION [DEPENDS]: one installed package, as dpkg records it.
package() {
    printf 'Package: %s\nStatus: install ok installed\nMaintainer: Someone <someone@example.com>\nArchitecture: %s\nVersion: %s\n' "$1" "$2" "$3"
    [ "$2" = all ] || echo "Multi-Arch: same"
    [ -z "${4:-}" ] || printf 'Depends: %s\n' "$4"
    printf 'Description: %s\n\n' "$1"
}
mkdir -p "$work/dpkg/info" "$work/dpkg/updates" "$work/varnok/debian"
printf 'amd64\ni386\n' >"$work/dpkg/arch"
{
    package libc6 amd64 2.36-9+deb12u15
    package libc6 i386 2.36-9+deb12u14
    package libgcc-s1 i386 12.2.0-14 "libc6 (>= 2.35)"
    package wine32 i386 8.0~repack-4 "libc6 (>= 2.34), libgcc-s1 (>= 4.2)"
    package g++ amd64 4:12.2.0-3 "libc6 (>= 2.34)"
    package cmake amd64 3.25.1-1 "libc6 (>= 2.34)"
    package fonts-wine all 8.0~repack-4
} >"$work/dpkg/status"
cp "$source_dir/debian/control" "$source_dir/debian/changelog" "$work/varnok/debian/"
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
echo "made" >"$work/varnok_${version}_amd64.deb"
echo "varnok_${version}_amd64.deb utils optional" >"$work/varnok/debian/files"

(cd "$work/varnok" && dpkg-genbuildinfo --build=binary --admindir="$work/dpkg" -O"$work/made.buildinfo") \
    >"$work/genbuildinfo.log" 2>&1 || fail "dpkg-genbuildinfo failed: $(cat "$work/genbuildinfo.log")"
named=$(sed -n '/^Installed-Build-Depends:/,/^[^ ]/s/^ \([^ ]*\) (= \([^)]*\)).*/\1 \2/p' "$work/made.buildinfo")
expected="cmake 3.25.1-1
fonts-wine 8.0~repack-4
g++ 4:12.2.0-3
libc6 2.36-9+deb12u15"
[ "$named" = "$expected" ] || fail "the build record names:
$named
where it should name:
$expected"
echo "with i386 beside amd64, the build record names libc6 as the build used it, and nothing of i386"

# Another day, another version of a package: said, and no failure. Another file made: a failure.
compare() { "$source_dir/scripts/buildinfo-compare" "$1" "$work/made.buildinfo" >"$work/compare.log"; }
sed -e 's/^ libc6 (= [^)]*)/ libc6 (= 2.36-9+deb12u13)/' -e 's/^Build-Date: .*/Build-Date: Tue, 15 Dec 2026 12:00:00 +0000/' \
    "$work/made.buildinfo" >"$work/other-day.buildinfo"
compare "$work/other-day.buildinfo" || fail "a record that differs only in when and with what was taken for another: $(cat "$work/compare.log")"
grep -q "libc6: 2.36-9+deb12u15 here, 2.36-9+deb12u13 in the release" "$work/compare.log" ||
    fail "the other version was not said: $(cat "$work/compare.log")"
sed 's/^\( [0-9a-f]\{64\}\) \([0-9]*\) varnok_/ 0000000000000000000000000000000000000000000000000000000000000000 \2 varnok_/' \
    "$work/made.buildinfo" >"$work/other-file.buildinfo"
compare "$work/other-file.buildinfo" && fail "a record of another .deb was taken for the same: $(cat "$work/compare.log")"
grep -q "^Checksums-Sha256 differs" "$work/compare.log" || fail "the difference was not named: $(cat "$work/compare.log")"
echo "another day's record with another version is said and passes; another file fails"
