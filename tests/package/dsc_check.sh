#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/dsc-check takes a Debian source package only as the archive's signed index of
# sources names it. Debian's own Qt source passes, and says who uploaded it. A .dsc changed and
# signed again by a key of the uploaders' keyring (a keyring of the test's own), which
# dscverify alone accepts, is refused; so are a source with a tarball changed or missing, and
# one of a version the index does not name.
# Usage: dsc_check.sh SOURCE_DIR
set -uo pipefail
check=$1/scripts/dsc-check
source "$(dirname "$0")/../support/fail.sh"
folder=$("$1/scripts/qt-windows" --source 2>/dev/null) || fail "could not fetch Qt's source"
dsc=$(basename "$(echo "$folder"/*.dsc)")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$check" "$folder/$dsc" >"$work/genuine.log" 2>&1 || fail "Debian's own $dsc was refused: $(cat "$work/genuine.log")"
# Its uploader said, whichever way: a stable update (Debian 13's Qt) is signed by no key of it.
grep -qE "^named by Debian's signed index of sources, with every file beside it; (signed by .* of Debian's keyring|its uploader's key is not in Debian's keyring, as for a stable update)$" "$work/genuine.log" ||
    fail "Debian's own $dsc: not said what vouches for it: $(cat "$work/genuine.log")"

# An uploader of the test's own, whose keyring stands for debian-keyring.
export GNUPGHOME=$work/gnupg
mkdir -m 700 "$GNUPGHOME"
gpg --batch --quiet --passphrase '' --quick-gen-key "A Debian developer <developer@example.com>" ed25519 sign never 2>/dev/null ||
    fail "could not make a test key"
gpg --batch --export developer@example.com >"$work/uploaders.gpg"
export VARNOK_UPLOADER_KEYRINGS=$work/uploaders.gpg

# NAME MESSAGE CHANGE: a copy of the source, changed by the command given in its folder, is
# refused with the message given.
refused() {
    rm -rf "$work/$1"
    cp -r "$folder" "$work/$1"
    (cd "$work/$1" && eval "$3") || fail "$1: could not change the copy"
    "$check" "$work/$1/$(cd "$work/$1" && ls *.dsc)" >"$work/$1.log" 2>&1 && fail "$1: taken: $(cat "$work/$1.log")"
    grep -qF -- "$2" "$work/$1.log" || fail "$1: not \"$2\": $(cat "$work/$1.log")"
}
# The .dsc's text, its Maintainer changed, signed anew by the test's uploader.
signed_again() {
    sed -n '/^-----BEGIN PGP SIGNATURE-----/q; /^-----BEGIN PGP SIGNED MESSAGE-----/,/^$/d; p' "$dsc" |
        sed 's/^Maintainer: Debian Qt/Maintainer: Debian Qu/' | gpg --batch --quiet --clearsign --local-user developer@example.com >"$dsc.new" &&
        mv "$dsc.new" "$dsc"
}
export -f signed_again
export dsc
refused signed-by-an-uploader "$dsc is not the file the index names" signed_again
# The fixture is what dscverify alone accepts: a good signature of a keyring's key, and every
# file beside it as its .dsc names it.
(cd "$work/signed-by-an-uploader" && HOME=$work dscverify --no-conf --no-default-keyrings --keyring "$work/uploaders.gpg" "$dsc") \
    >"$work/dscverify.log" 2>&1 || fail "dscverify refused the source signed again: $(cat "$work/dscverify.log")"
orig=$(cd "$folder" && ls *.orig.tar.*)
refused orig-changed "$orig is not the file the index names" "printf x >>$orig"
refused orig-missing "$orig, which the index names, is not beside it" "rm $orig"
refused other-version "Debian's index names no qt6-base 0.1-1" "sed 's/^Version: .*/Version: 0.1-1/' $dsc >qt6-base_0.1-1.dsc && rm $dsc"
echo "Debian's own source passes; signed again by an uploader, changed, cut short or of another version, it is refused"
