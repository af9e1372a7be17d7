#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/deps installs what debian/control names for the sets asked, each a build profile,
# and nothing else; as a user who cannot be root, it says what is missing and how to install
# it, and fails. Here a copy of the tree whose control names two packages no machine has, one
# for the tests and one for the benchmarks, is asked for each set as such a user.
# Usage: deps.sh SOURCE_DIR
set -uo pipefail
source "$(dirname "$0")/../support/fail.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -p "$work/tree/scripts" "$work/tree/debian"
cp "$1/scripts/deps" "$1/scripts/qt-windows" "$work/tree/scripts/"
sed 's/^Build-Depends: /Build-Depends: varnok-test-only-missing <pkg.varnok.check>, varnok-bench-only-missing <pkg.varnok.bench>, /' \
    "$1/debian/control" >"$work/tree/debian/control"
grep -q varnok-test-only-missing "$work/tree/debian/control" || fail "the fixture's control names no missing package"
# As a user who is not root and has no sudo: a user who may use it finds one that refuses.
mkdir "$work/no-sudo"
printf '#!/bin/sh\necho "sudo: a password is required" >&2\nexit 1\n' >"$work/no-sudo/sudo"
chmod 755 "$work/no-sudo" "$work/no-sudo/sudo"
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups env PATH="$work/no-sudo:/usr/sbin:/usr/bin:/sbin:/bin" HOME="$work")
    "${as_user[@]}" true 2>/dev/null || { echo "skipped: no user but root can run a program here (its / is closed to them)"; exit 77; }
else
    as_user=(env PATH="$work/no-sudo:$PATH")
fi

while read -r sets missing; do
    [ "$sets" != - ] || sets=
    "${as_user[@]}" "$work/tree/scripts/deps" ${sets//,/ } </dev/null >"$work/log" 2>&1
    status=$?
    if [ "$missing" = - ]; then
        [ $status -eq 0 ] || fail "scripts/deps ${sets:-(no set)} failed, though nothing it needs is missing: $(cat "$work/log")"
    else
        [ $status -eq 1 ] || fail "scripts/deps $sets ended with $status, not 1: $(cat "$work/log")"
        for package in ${missing//,/ }; do
            grep -q "missing: .*$package" "$work/log" || fail "scripts/deps $sets did not name $package: $(cat "$work/log")"
        done
        grep -q "apt-get build-dep -P " "$work/log" || fail "scripts/deps $sets did not say how to install them: $(cat "$work/log")"
    fi
done <<'SETS'
- -
test varnok-test-only-missing
bench varnok-bench-only-missing
test,bench varnok-test-only-missing,varnok-bench-only-missing
SETS
echo "scripts/deps asks for what each set names in debian/control, and says how to install it"
