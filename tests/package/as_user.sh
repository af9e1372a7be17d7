#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The package tests of ./check default as a user without root runs them, on this machine whose
# packages are installed: a copy of the source tree, owned by the machine's account nobody,
# with a home and a TMPDIR of its own, is configured, built and tested as that user; no test
# fails (those that take root, or a Qt for Windows the user has not built, are skipped, saying
# so). And the README's ./start run first with sudo builds the program as the user, whose own
# ./start then works; a tree a root's run made is named, with what to do, in one line.
# Run as root, which can become another user; a user's own run is that test already (77).
# Usage: as_user.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source "$(dirname "$0")/../support/fail.sh"
. "$(dirname "$0")/source_tree.sh"
[ "$(id -u)" -eq 0 ] || { echo "skipped: run as a user already, who cannot become another"; exit 77; }
id nobody >/dev/null 2>&1 || { echo "skipped: this machine has no account nobody to run as"; exit 77; }
setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null ||
    { echo "skipped: no user but root can run a program here (its / is closed to them)"; exit 77; }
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

# ./start with no display, as root by sudo for the user (SUDO_UID as sudo sets it), or as the user.
start() { # LOG as-root|as-user
    local status=0
    if [ "$2" = as-root ]; then
        (cd "$work/varnok" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM SUDO_UID="$(id -u nobody)" \
            SUDO_GID="$(id -g nobody)" SUDO_USER=nobody ./start) >"$work/$1" 2>&1 || status=$?
    else
        as_user env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ./start >"$work/$1" 2>&1 || status=$?
    fi
    [ $status -eq 1 ] || { tail -n 20 "$work/$1"; fail "./start $2 ended with status $status, expected 1"; }
}
start sudo-start.log as-root
tail -n 1 "$work/sudo-start.log" | grep -q "Run ./start from a desktop session" ||
    { tail -n 20 "$work/sudo-start.log"; fail "./start by sudo did not build the program"; }
owners=$(find "$work/varnok/build" "$work/home" -not -user nobody -printf '%u %p\n' | head -n 5)
[ -z "$owners" ] || fail "./start by sudo left files the user does not own: $owners"
start start.log as-user
tail -n 1 "$work/start.log" | grep -q "Run ./start from a desktop session" ||
    { tail -n 20 "$work/start.log"; fail "the user's ./start after one by sudo did not build the program"; }
chown -R root:root "$work/varnok/build/program"
start start-root-tree.log as-user
[ "$(grep -c . "$work/start-root-tree.log")" -eq 1 ] && grep -q "build/program was made by root.*sudo rm -rf build/program" "$work/start-root-tree.log" ||
    fail "the user's ./start in a tree root made did not say in one line what to do: $(cat "$work/start-root-tree.log")"
echo "./start by sudo built and left the program as the user's, whose own ./start works; in a tree root made it says: $(cat "$work/start-root-tree.log")"
