#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The package built as Debian and a packager build it: dpkg-buildpackage -b -us -uc in a clean
# clone, with no profile and no option. It builds, runs the tests that need no display (the
# core's and the windows' on Qt's offscreen platform, but none of those that need a display),
# makes the package, and leaves the clone as clean as it found it.
# Usage: debian_build.sh SOURCE_DIR
set -uo pipefail
source "$(dirname "$0")/../support/fail.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git -c safe.directory="*" clone --quiet "$1" "$work/varnok" || fail "could not clone $1"
(cd "$work/varnok" && env -u DEB_BUILD_OPTIONS -u DEB_BUILD_PROFILES dpkg-buildpackage -b -us -uc) >"$work/build.log" 2>&1 ||
    { tail -n 30 "$work/build.log"; fail "dpkg-buildpackage -b -us -uc failed"; }
ls "$work"/varnok_*_amd64.deb >/dev/null 2>&1 || fail "no package was made: $(ls "$work")"
grep -q '^100% tests passed, 0 tests failed out of [1-9]' "$work/build.log" || fail "the build ran no tests, or not all passed"
for test in weapons. window.MainWindowTest window.MenuTest program.NoDisplay; do
    grep -qE "Test +#[0-9]+: $test" "$work/build.log" || fail "the build did not run $test"
done
grep -qE 'Test +#[0-9]+: (e2e|package|windows)\.' "$work/build.log" && fail "the build ran a test that needs a display or a desktop"
left=$(git -C "$work/varnok" status --porcelain --untracked-files=all)
[ -z "$left" ] || fail "the build left the clone changed: $left"
echo "dpkg-buildpackage -b -us -uc built the package in a clean clone, ran $(sed -n 's/^100% tests passed, 0 tests failed out of //p' "$work/build.log") tests, and left the clone clean"
