#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# A test of a Debian root cut short, while apt installs in its root what the README's start
# command needs, leaves nothing of it behind. Killed as CTest's time-out kills (SIGKILL, here
# only to its wrapper and unshare): at once no process of it runs, the commands in the root
# (run under env -i) included, and nothing it mounted is mounted, so nothing deletes through
# it. Told to end by SIGTERM, as a CI's time-out or a kill ends it: within a minute the same,
# its work folder gone, and that of the killed one too.
# Usage: debian_root_ended.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source "$(dirname "$0")/../support/desktop.sh"
[ "$(id -u)" -eq 0 ] || { echo "skipped: making a Debian system takes root"; exit 77; }
# In a chroot no mount namespace can be made private, and a test killed there leaves its mounts:
# what this holds cannot hold there.
unshare --mount --propagation private true 2>/dev/null ||
    { echo "skipped: no private mount namespace can be made here (a chroot?)"; exit 77; }
here=$(dirname "$0")
log=$(mktemp)
test_pid=
trap '[ -z "$test_pid" ] || kill -TERM "$test_pid" 2>/dev/null; wait; rm -f "$log"' EXIT
said() { sed 's/^/   /' "$log"; }

# Starts the clean-root test as tests/CMakeLists.txt runs it ($test_pid), its wrapper's unshare
# ($unshare) and the test's first process ($first) found, and its PID namespace ($namespace).
# ... and waits until apt runs in its root, the root's /proc mounted.
until_apt_runs() {
    start_test "$@"
    wait_for 600 running_in_root 'apt-get\|dpkg\|http' || fail "apt did not run in the test's root in 10 minutes: $(said)"
    mounted_in_test /proc || fail "the test had not mounted its root's /proc: $(cat "/proc/$first/mounts")"
}
start_test() {
    "$here/own_namespaces.sh" bash "$here/clean_debian_start.sh" "$1" "$2" >"$log" 2>&1 &
    test_pid=$!
    wait_for 10 first_found || fail "the test started nothing: $(said)"
    namespace=$(readlink "/proc/$first/ns/pid")
}
first_found() {
    unshare=$(cat "/proc/$test_pid/task/$test_pid/children" 2>/dev/null) && unshare=${unshare// /} && [ -n "$unshare" ] &&
        first=$(cat "/proc/$unshare/task/$unshare/children" 2>/dev/null) && first=${first// /} && [ -n "$first" ]
}
in_namespace() { # the test's running processes: PID NAME ROOT
    local pid
    for pid in $(ls -l /proc/[0-9]*/ns/pid 2>/dev/null | awk -v ns="$namespace" '$NF == ns { split($(NF - 2), p, "/"); print p[3] }'); do
        echo "$pid $(ps -o comm= -p "$pid") $(readlink "/proc/$pid/root")"
    done
}
# One of the programs named at work in the root, whose folder is then the test's ($work).
running_in_root() { # NAME-PATTERN
    work=$(in_namespace | sed -n "s#^[0-9]* \\($1\\) \\(/.\\+\\)\$#\\2#p" | head -n1)
    [ -n "$work" ] || { kill -0 "$test_pid" 2>/dev/null || fail "the test ended before $1 ran in its root: $(said)"; return 1; }
    work=$(dirname "$work")
}
namespace_ended() { [ -z "$(in_namespace)" ]; }
mounted_in_test() { grep -qF " $work/root$1 " <(sed 's/\\040/ /g' "/proc/$first/mounts"); }
# Nothing of the test runs or is mounted, here or, as its namespace has ended, anywhere.
nothing_left() { # WHAT-ENDED-IT
    local left pid mounted
    left=$(in_namespace)
    for pid in $(ps -e -o pid=); do
        case $(readlink "/proc/$pid/root" 2>/dev/null) in "$work"/*) left+=$'\n'"$pid $(ps -o comm= -p "$pid") in the root" ;; esac
    done
    [ -z "$left" ] || fail "left running after $1: $left"
    mounted=$(sed 's/\\040/ /g' /proc/mounts | grep -F " $work/")
    [ -z "$mounted" ] || fail "left mounted after $1: $mounted"
}

until_apt_runs "$1" "$2"
killed=$work
kill -KILL "$test_pid" "$unshare"
wait_for 2 namespace_ended || fail "the test's processes went on after its wrapper was killed: $(in_namespace)"
nothing_left "SIGKILL"
echo "killed while apt ran in its root: at once nothing of it runs or is mounted"

until_apt_runs "$1" "$2"
running=$(in_namespace)
kill -TERM "$test_pid"
wait_for 60 ended "$test_pid" || fail "the test went on a minute after SIGTERM: $(in_namespace)"
wait "$test_pid"
status=$?
test_pid=
[ $status -eq 143 ] || fail "the test ended with status $status, expected 143 (SIGTERM): $(said)"
nothing_left SIGTERM
[ ! -e "$work" ] || fail "left behind after SIGTERM: $work"
[ ! -e "$killed" ] || fail "the killed test's work folder was not removed by the next test: $killed"
echo "told to end while apt ran in its root, the test ended with nothing left of it running, mounted or on disk, and the killed one's folder was removed; it ran:"
sed 's/^/   /' <<<"$running"
