#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's start command as a newcomer runs it: on a freshly made Debian of this machine's release, in a clean
# clone, as root and with no display. It must install only what the program needs, build the
# program, and end by saying there is no display; the program it built then shows its window
# on an X server of this machine's.
# Usage: clean_debian_start.sh SOURCE_DIR BUILD_DIR
. "$(dirname "$0")/debian_root.sh" "$2"

git -c safe.directory="*" clone --quiet "$1" "$root/home/project"
echo "a clean clone of $(git -C "$root/home/project" log -1 --format='%h %s')"

status=0
# Built at the lowest priority, as the other builds from nothing in the tests (tests/CMakeLists.txt).
in_root nice -n 19 bash -c 'cd /home/project && ./start' >"$work/start.log" 2>&1 || status=$?
# A failure of ./start's own, shown with the end of what it said.
start_failed() {
    tail -n 30 "$work/start.log"
    fail "$@"
}
[ "$status" -eq 1 ] || start_failed "./start ended with status $status, expected 1"
tail -n 2 "$work/start.log" | grep -q "there is no display to show its window on" ||
    start_failed "./start did not end with the no-display message"
[ -x "$root/home/project/build/program/varnok" ] || start_failed "./start built no program"
tail -n 2 "$work/start.log"

for package in libgtest-dev googletest clang-format xvfb; do
    if in_root dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
        start_failed "./start installed $package, which only the tests need"
    fi
done

shows_window "$work/program.log" /home/project/build/program/varnok ||
    fail "the program ./start built showed no window" # with what it said
echo "./start built the program on a clean Debian $(. /etc/os-release && echo "$VERSION_ID"), and it shows its window"
