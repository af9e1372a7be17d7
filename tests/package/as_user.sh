#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The package tests of ./check default as a user without root runs them, on this machine whose
# packages are installed: a copy of the source tree, owned by the machine's account nobody,
# with a home and a TMPDIR of its own, is configured, built and tested as that user; no test
# fails (those that take root, or a Qt for Windows the user has not built, are skipped, saying
# so).
# Run as root, which can become another user; a user's own run is that test already (77).
# Usage: as_user.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source "$(dirname "$0")/../fail.sh"
. "$(dirname "$0")/source_tree.sh"
[ "$(id -u)" -eq 0 ] || { echo "skipped: run as a user already, who cannot become another"; exit 77; }
id nobody >/dev/null 2>&1 || { echo "skipped: this machine has no account nobody to run as"; exit 77; }
work=$(mktemp -d "$2/as-user.XXXX")
trap 'rm -rf "$work"' EXIT
# A clone of the user's own, as the tests that copy a source tree ask git for its files.
copy_source_tree "$1" "$work/varnok"
git -C "$work/varnok" init --quiet && git -C "$work/varnok" add -A &&
    git -C "$work/varnok" -c user.name=test -c user.email=test@example.com commit --quiet -m "The tree tested" ||
    fail "could not make a clone of the source tree"
mkdir "$work/home" "$work/tmp"
chown -R nobody:nogroup "$work"
chmod 755 "$work"
# The build folder's path, above the copy, must be one the user can pass.
dir=$2
while [ "$dir" != / ]; do
    [ "$(stat -c %a "$dir")" != 700 ] || { echo "skipped: nobody cannot reach $2 ($dir is root's alone)"; exit 77; }
    dir=$(dirname "$dir")
done
as_user() {
    (cd "$work/varnok" && setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all \
        env HOME="$work/home" TMPDIR="$work/tmp" XDG_CACHE_HOME= VARNOK_CACHE= USER=nobody LOGNAME=nobody "$@")
}
# Of the tree, the package tests take only what is installed: the program and its keeper.
as_user bash -c 'cmake --preset default && nice cmake --build --preset default --target varnok varnok-clipboard' >"$work/build.log" 2>&1 ||
    { tail -n 20 "$work/build.log"; fail "the user could not build the default tree"; }
as_user ctest --preset default -L package -j2 >"$work/test.log" 2>&1
status=$?
grep -E '^ *[0-9]+/[0-9]+ Test|tests passed|FAILED|^\s+[0-9]+ - ' "$work/test.log"
[ $status -eq 0 ] || { sed -n '/\*\*\*Failed/,/^ *[0-9]*\/[0-9]* Test/p' "$work/test.log" | head -n 60; fail "a package test failed as a user"; }
echo "the package tests pass as a user without root"
