#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/qt-windows serves a Qt only to the source it was built from: its place in the cache
# follows the bytes of the .dsc and of every file the .dsc names, not the version they claim
# or the folder they are in. A source that Debian's signed index does not name is refused
# before anything is built or kept, so verifying someone else's release leaves the cache as it
# was for the next release. The sources here are small stand-ins; no Qt is built.
# Usage: qt_source_key.sh SOURCE_DIR
set -uo pipefail
qt_windows=$1/scripts/qt-windows
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VARNOK_CACHE=$work/cache
source "$(dirname "$0")/../support/fail.sh"

# FOLDER: a source package of qt6-base 6.4.2+dfsg-10 in it, unsigned, whose one tarball holds
# the text given.
source_in() {
    mkdir -p "$1"
    printf '%s' "$2" >"$1/qt6-base_6.4.2+dfsg.orig.tar.xz"
    local sum size
    sum=$(sha256sum <"$1/qt6-base_6.4.2+dfsg.orig.tar.xz" | cut -d' ' -f1)
    size=$(stat -c %s "$1/qt6-base_6.4.2+dfsg.orig.tar.xz")
    printf '%s\n' "Format: 3.0 (quilt)" "Source: qt6-base" "Version: 6.4.2+dfsg-10" "Checksums-Sha256:" \
        " $sum $size qt6-base_6.4.2+dfsg.orig.tar.xz" >"$1/qt6-base_6.4.2+dfsg-10.dsc"
}
prefix_of() { "$qt_windows" --dsc "$1/qt6-base_6.4.2+dfsg-10.dsc" --prefix; }

source_in "$work/a" "Qt as Debian published it"
source_in "$work/a-elsewhere" "Qt as Debian published it"
source_in "$work/b" "Qt as Debian published iT"
a=$(prefix_of "$work/a") || fail "no place for source a"
[ "$(prefix_of "$work/a-elsewhere")" = "$a" ] || fail "the same source in another folder has another place"
[ "$(prefix_of "$work/b")" != "$a" ] || fail "a source one byte different has the same place: $a"
echo "the same bytes share a Qt; one byte more or less does not"

# Only the .dsc, its tarball gone: no place, as no source.
rm "$work/a-elsewhere/qt6-base_6.4.2+dfsg.orig.tar.xz"
prefix_of "$work/a-elsewhere" >"$work/missing.log" 2>&1 && fail "a .dsc without its tarball was given a place"
grep -q "qt6-base_6.4.2+dfsg.orig.tar.xz, which qt6-base_6.4.2+dfsg-10.dsc names, is not beside it" "$work/missing.log" ||
    fail "a missing tarball was not named: $(cat "$work/missing.log")"

# Source b taken as built: asked for a, it does not serve, whatever it is called.
b=$(prefix_of "$work/b")
mkdir -p "$b"
echo "built from source b" >"$b/built-by-varnok"
# What the cache holds but the index of Debian's sources, which the check reads.
cached() { (cd "$VARNOK_CACHE" && find . -path ./apt -prune -o -print | sort); }
cached >"$work/before"
"$qt_windows" --dsc "$work/a/qt6-base_6.4.2+dfsg-10.dsc" >"$work/a.log" 2>&1 && fail "source a, which Debian did not publish, was taken: $(cat "$work/a.log")"
grep -q "$b" "$work/a.log" && fail "the Qt of source b was given for source a"
grep -q "is not a source package as Debian published it" "$work/a.log" || fail "a source Debian did not publish was not refused: $(cat "$work/a.log")"
cached | diff "$work/before" - || fail "refusing a source changed the cache"
echo "a source Debian did not publish is refused, nothing built or kept, and another source's Qt not served"
