#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# What ./check starts is ended with it however it went: a command run by scripts/reaper starts
# a server that goes into the background in a session of its own (its parent ended, as a Wine
# server and Qt's detached programs do), a command under env -i (as in a chroot) and one that
# ignores SIGTERM; scripts/reaper --end names each, and none runs after it.
set -uo pipefail
source "$(dirname "$0")/../support/fail.sh"
reaper=$(cd "$(dirname "$0")/../.." && pwd)/scripts/reaper
work=$(mktemp -d)
trap 'cut -d" " -f1 "$work/pids" | xargs -r kill -KILL 2>/dev/null; rm -rf "$work"' EXIT
: >"$work/pids"
cat >"$work/run.sh" <<'RUN'
pids=$1
setsid sh -c 'sleep 600 & echo "$! in the background" >>"$1"' _ "$pids" &
env -i sh -c 'sleep 600 & echo "$! under env -i" >>"$1"; wait' _ "$pids" &
sh -c 'trap "" TERM; sleep 600 & echo "$! ignoring SIGTERM" >>"$1"; wait' _ "$pids" &
for _ in $(seq 100); do [ "$(grep -c . "$pids")" -lt 3 ] || break; sleep 0.1; done
daemon=$(sed -n 's/ in the background$//p' "$pids")
# Once the shell that started it has ended.
for _ in $(seq 100); do [ "$(ps -o ppid= -p "$daemon" | tr -d ' ')" = $$ ] && break; sleep 0.1; done
echo "the command is $$; the server in the background's parent is $(ps -o ppid= -p "$daemon" | tr -d ' ')"
"$2" --end $$ 1
RUN
"$reaper" bash "$work/run.sh" "$work/pids" "$reaper" >"$work/out" 2>&1 || fail "scripts/reaper --end failed: $(cat "$work/out")"
cat "$work/out"
[ "$(grep -c . "$work/pids")" -eq 3 ] || fail "the command did not start its three processes"
grep -qE '^the command is ([0-9]+); the server in the background.s parent is \1$' "$work/out" ||
    fail "the server in the background did not come back to the command when its parent ended"
while read -r pid how; do
    grep -q "^   still running, and ended: sleep ($pid)\$" "$work/out" || fail "the process $how was not named as ended"
    ! kill -0 "$pid" 2>/dev/null || fail "the process $how runs on: $(ps -o pid,ppid,sid,stat,cmd -p "$pid")"
done <"$work/pids"
echo "each process the command started, however it left, was named and ended"
