# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmarks: builds the program and the minimal window in the project's own
# build tree, and gives them a session bus and a display: the ones at hand, or a private
# D-Bus session and Xvfb when there are none.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps" bench
source "$root/tests/support/desktop.sh"

# Like a desktop session, the benchmark has a session bus, which Qt connects to as a window
# is shown. Without one, libdbus starts dbus-launch from every program that connects, about
# 10 ms of each start here that no desktop pays.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
cmake --preset default >/dev/null
cmake --build --preset default --target varnok minimal-window >/dev/null
program=$root/build/default/varnok
minimal=$root/build/default/bench/minimal-window

work=$(mktemp -d)
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_x
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# Timed on the display at hand, or on a private one with no window manager.
[ -n "${DISPLAY:-}" ] || start_x "$work"
unset QT_QPA_PLATFORM

# Starts a program in the background and waits until it shows a window; sets $started.
start() {
    "$@" >/dev/null 2>&1 &
    started=$!
    pids+=("$started")
    timeout 10 xdotool search --sync --onlyvisible --pid "$started" >/dev/null
}

# Resident memory of a process, in kB.
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
