#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's test command as a newcomer runs it, before anything else: on a freshly made
# Debian of this machine's release, which has no Python, in a clean clone, as root. Asked for
# a build it does not have, it must get as far as saying so, having installed what it runs on.
# Usage: clean_debian_check.sh SOURCE_DIR BUILD_DIR
. "$(dirname "$0")/debian_root.sh" "$2"
. "$(dirname "$0")/source_tree.sh"

# A clone, with the tree's changes not yet committed over it.
git -c safe.directory="*" clone --quiet "$1" "$root/home/project"
copy_source_tree "$1" "$root/home/project"
[ ! -e "$root/usr/bin/python3" ] || fail "the freshly made Debian has Python already: nothing to show"
status=0
in_root nice -n 19 bash -c 'cd /home/project && ./check no-such-build' >"$work/check.log" 2>&1 || status=$?
[ "$status" -eq 2 ] && grep -q "^./check: no preset 'no-such-build'" "$work/check.log" ||
    { tail -n 20 "$work/check.log"; fail "./check on a freshly made Debian ended with status $status, not at its own word"; }
echo "./check on a freshly made Debian without Python installed what it runs on: $(tail -n 1 "$work/check.log")"
