#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The buildinfo of a release names each package installed with its own architecture: where
# i386 is enabled beside amd64, as it is for Wine, libc6 of each is a package of its own, and a
# package's dependency is of its own architecture. Read from a small dpkg database; and two
# buildinfos that differ in more than their packages' versions are told apart from those that
# do not.
# Usage: buildinfo_architectures.sh SOURCE_DIR
set -uo pipefail
buildinfo=$1/scripts/buildinfo.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# NAME ARCHITECTURE VERSION [DEPENDS]: one installed package, as dpkg records it.
package() {
    printf 'Package: %s\nStatus: install ok installed\nMaintainer: Someone <someone@example.com>\nArchitecture: %s\nVersion: %s\n' "$1" "$2" "$3"
    [ "$2" = all ] || echo "Multi-Arch: same"
    [ -z "${4:-}" ] || printf 'Depends: %s\n' "$4"
    printf 'Description: %s\n\n' "$1"
}
mkdir -p "$work/dpkg/info" "$work/dpkg/updates" "$work/files"
printf 'amd64\ni386\n' >"$work/dpkg/arch"
{
    package libc6 amd64 2.36-9+deb12u15
    package libc6 i386 2.36-9+deb12u14
    package libgcc-s1 i386 12.2.0-14 "libc6 (>= 2.35)"
    package g++ amd64 4:12.2.0-3 "libc6 (>= 2.34)"
    package wine32 i386 8.0~repack-4 "libc6 (>= 2.34), libgcc-s1 (>= 4.2)"
    package fonts-wine all 8.0~repack-4
    package unrelated i386 1.0 "libc6"
} >"$work/dpkg/status"
echo "made" >"$work/files/varnok.exe"

write() {
    python3 "$buildinfo" write "$1" --source varnok --version 1.0.0.2 --commit "$2" --epoch 1 --qt qt \
        --files "$work/files" --admindir "$work/dpkg" -- g++ wine32 fonts-wine 2>"$work/write.log" ||
        fail "buildinfo.py write failed: $(cat "$work/write.log")"
}
write "$work/made.buildinfo" 0123
named=$(sed -n '/^Installed-Build-Depends:/,/^[^ ]/s/^ \([^ ]*\) (= \([^)]*\)).*/\1 \2/p' "$work/made.buildinfo")
expected="fonts-wine:all 8.0~repack-4
g++:amd64 4:12.2.0-3
libc6:amd64 2.36-9+deb12u15
libc6:i386 2.36-9+deb12u14
libgcc-s1:i386 12.2.0-14
wine32:i386 8.0~repack-4"
[ "$named" = "$expected" ] || fail "the buildinfo names, with their architectures:
$named
where it should name:
$expected"
echo "each package named with its own architecture, and only those needed"

# Another version of a package installed: said, and no failure. Another commit: a failure.
sed 's/^ libc6:i386 (= [^)]*)/ libc6:i386 (= 2.36-9+deb12u13)/' "$work/made.buildinfo" >"$work/other-packages.buildinfo"
python3 "$buildinfo" compare "$work/other-packages.buildinfo" "$work/made.buildinfo" >"$work/compare.log" ||
    fail "a buildinfo that differs only in a package's version was taken for another: $(cat "$work/compare.log")"
grep -q "libc6:i386: 2.36-9+deb12u14 here, 2.36-9+deb12u13 in the release" "$work/compare.log" ||
    fail "the other version was not said: $(cat "$work/compare.log")"
write "$work/other-commit.buildinfo" 4567
python3 "$buildinfo" compare "$work/other-commit.buildinfo" "$work/made.buildinfo" >"$work/compare.log" &&
    fail "a buildinfo of another commit was taken for the same: $(cat "$work/compare.log")"
echo "a package of another version is said; another commit fails"
