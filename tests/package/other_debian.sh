#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on the other Debian as on this one: in a freshly made root of the suite given
# (trixie, Debian 13, beside Debian 12's ./check; bookworm beside Debian 13's), from a clone of
# the source tree with its changes not yet committed, scripts/deps installs what the tests
# need, and the default build is made and its tests run, as ./check default does. Left out
# there are the tests that make a Debian root of their own (the root made here is already
# one, and this machine's tests make them), and reprotest, which builds the package twice.
# Built from nothing and at the lowest priority, as the other builds in a clean root.
# Usage: other_debian.sh SOURCE_DIR BUILD_DIR SUITE
[ "$(. /etc/os-release && echo "$VERSION_CODENAME")" != "$3" ] ||
    { echo "skipped: this machine is $3 itself, whose tests ./check runs here"; exit 77; }
. "$(dirname "$0")/debian_root.sh" "$2" "$3"
. "$(dirname "$0")/source_tree.sh"

# A clone, as the tests that lint the tree read it through git, with the tree's changes over it.
git -c safe.directory="*" clone --quiet "$1" "$root/home/project"
copy_source_tree "$1" "$root/home/project"
# As a machine has them: its devices, and a /tmp of its own for the X servers' sockets.
mount_in_root /dev /dev --rbind --make-rslave
mount_in_root tmpfs /tmp -t tmpfs
left_out='^package\.(debian-root|debian-root-ended|clean-debian|clean-debian-start|clean-debian-check|clean-debian-13|reprotest|debian-12|debian-13)$'

# Runs a step in the project's folder in the root, at the lowest priority, with this run's
# mark, so that ./check ends what is still running there when it ends. Usage: in_project LOG COMMAND
in_project() {
    in_root ${VARNOK_CHECK_RUN:+VARNOK_CHECK_RUN=$VARNOK_CHECK_RUN} nice -n 19 \
        bash -c "cd /home/project && $2" >"$work/$1.log" 2>&1
}
# git, as a newcomer's machine has it, having cloned the project: the tree is read through it.
in_project git 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends git' ||
    { tail -n 20 "$work/git.log"; fail "git could not be installed in $3"; }
in_project deps 'scripts/deps test' || { tail -n 20 "$work/deps.log"; fail "scripts/deps test failed in $3"; }
echo "installed there: Qt $(in_root dpkg-query -W -f='${Version}' qt6-base-dev)"
in_project build 'cmake --preset default && cmake --build --preset default' ||
    { tail -n 30 "$work/build.log"; fail "the default build failed in $3"; }
if ! in_project tests "ctest --preset default -E '$left_out'"; then
    # What each failed test said, then which they were.
    awk '/^ *[0-9]+\/[0-9]+ Test +#/ { shown = /\*\*\*(Failed|Timeout|Exception)/ } /^ +Start +[0-9]+:/ { next } shown && !/^QWARN/' "$work/tests.log" |
        head -n 200
    sed -n '/^The following tests FAILED:/,$p' "$work/tests.log"
    fail "the default tests failed in $3"
fi
grep -E '^[0-9]+% tests passed|^Total Test time' "$work/tests.log"
echo "the default build and its tests pass in a freshly made $3"
