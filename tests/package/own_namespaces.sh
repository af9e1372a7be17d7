#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test that mounts, as the tests of a Debian root do, in a PID and a mount namespace of
# its own, so that whatever way it ends, nothing of it is left: the kernel ends every process
# of a PID namespace with its first, whatever they did to their session or environment (a
# command in a chroot runs under env -i), and a mount made in a private mount namespace ends
# with it and is never seen outside, so nothing outside can delete through it (the X server's
# sockets bound into a root). The test sees itself as process 1 ($$ is 1).
# Told to end (INT, TERM, HUP), this passes it to the test, which ends what it runs and cleans
# up; a test that has not ended in 30 s is killed, and its namespaces with it. Without root
# (without which those tests are skipped) the test runs as it is.
# Usage: own_namespaces.sh COMMAND [ARGS...]
set -uo pipefail
[ "$(id -u)" -eq 0 ] || exec "$@"
namespaces=(--pid --fork --kill-child --mount --propagation private --mount-proc)
# In a chroot, whose / is no mount point, no mount namespace can be made private: there the
# test has a PID namespace alone, and its mounts are its own to undo, as it does however it
# ends but by SIGKILL.
if ! unshare --mount --propagation private true 2>/dev/null; then
    echo "own_namespaces.sh: no private mount namespace can be made here (a chroot?): a PID namespace alone" >&2
    namespaces=(--pid --fork --kill-child)
fi
unshare "${namespaces[@]}" -- "$@" &
unshare=$!

# The test's first process: unshare's only child.
first() { cat "/proc/$unshare/task/$unshare/children" 2>/dev/null; }
ended() { ! kill -0 "$unshare" 2>/dev/null; }
pass_on() { # SIGNAL STATUS
    local test deadline=$((SECONDS + 30))
    trap '' INT TERM HUP
    test=$(first)
    [ -z "$test" ] || kill -"$1" $test 2>/dev/null
    until ended || ((SECONDS >= deadline)); do sleep 0.1; done
    if ! ended; then
        echo "own_namespaces.sh: the test had not ended 30 s after $1; killed" >&2
        test=$(first)
        [ -z "$test" ] || kill -KILL $test 2>/dev/null
    fi
    wait "$unshare" 2>/dev/null
    exit "$2"
}
trap 'pass_on INT 130' INT
trap 'pass_on TERM 143' TERM
trap 'pass_on HUP 129' HUP
wait "$unshare"
