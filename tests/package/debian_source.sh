#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/debian-source run as root keeps apt's sandbox: apt fetches Debian's lists and Qt's
# source as its own user _apt, though the cache sits in a home _apt cannot enter, and what it
# fetched lands in the cache as root's, with nothing left in the temporary folder, and no hook
# the machine runs after its own apt updates runs. Where _apt
# cannot write into the temporary folder either, the fetch still works, and says it ran as root.
# Usage: debian_source.sh SOURCE_DIR
set -uo pipefail
script=$1/scripts/debian-source
[ "$(id -u)" -eq 0 ] || { echo "skipped: apt keeps a sandbox only when run as root"; exit 77; }
id _apt >/dev/null 2>&1 || { echo "skipped: this machine's apt has no user _apt to fetch as"; exit 77; }
work=$(mktemp -d)
# The fetch runs in a session of its own, to be watched: it is ended with the test, however
# the test ends.
session=
trap '[ -z "$session" ] || kill -- "-$session" 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
source "$(dirname "$0")/../support/fail.sh"
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools) || fail "qt6-base-dev-tools is not installed"
# A home as root's is: nobody else may enter it.
chmod 711 "$work"
setpriv --reuid=_apt --regid="$(id -g _apt)" --clear-groups test -x "$work" ||
    { echo "skipped: _apt cannot enter $work, a folder above it is closed: apt can only fetch as root here"; exit 77; }
mkdir -m 700 "$work/home" "$work/tmp-root-only"
mkdir -m 1777 "$work/tmp"
printf 'APT::Update::Post-Invoke-Success:: "touch %s/hook-ran";\n' "$work" >"$work/apt.conf"
export APT_CONFIG=$work/apt.conf

# TMPDIR NAME: fetches Qt's source into a new cache in the home, and writes into NAME.users
# the user of each of apt's fetching methods seen while it ran.
fetch() {
    local tmp=$1 name=$2
    TMPDIR=$tmp VARNOK_CACHE=$work/home/$name-cache setsid "$script" qt6-base "$version" \
        >"$work/$name.out" 2>"$work/$name.err" &
    session=$!
    local deadline=$((SECONDS + 600))
    while kill -0 "$session" 2>/dev/null; do
        [ $SECONDS -lt $deadline ] || { kill -- "-$session"; fail "$name: no fetch after 600 s"; }
        ps -s "$session" -o user=,args= | awk '$2 ~ "^/usr/lib/apt/methods/" { print $1 }' >>"$work/$name.users"
    done
    wait "$session" || fail "$name: the fetch failed: $(cat "$work/$name.err")"
    session=
    folder=$(cat "$work/$name.out")
    [ -f "$(echo "$folder"/*.dsc)" ] || fail "$name: no .dsc in $folder: $(ls -A "$folder")"
    [ -z "$(find "$work/home/$name-cache" ! -user root)" ] || fail "$name: the cache holds files not root's:
$(find "$work/home/$name-cache" ! -user root | head)"
    [ -z "$(ls -A "$tmp")" ] || fail "$name: left in the temporary folder: $(ls -A "$tmp")"
}

fetch "$work/tmp" sandboxed
grep -qx _apt "$work/sandboxed.users" || fail "apt fetched as $(sort -u "$work/sandboxed.users" | xargs), never as _apt"
said=$(cat "$work/sandboxed.err"; find "$work/home/sandboxed-cache" -name '*.log' -exec cat {} +)
grep -i "unsandboxed\|without its sandbox" <<<"$said" && fail "apt said it fetched without its sandbox"
[ -e "$work/hook-ran" ] && fail "the machine's hook after apt's updates ran on the cache's update"
echo "apt fetched the lists and Qt's source as _apt, into root's cache, and left nothing behind"

fetch "$work/tmp-root-only" unsandboxed
grep -q "apt fetches as root, without its sandbox: its user _apt cannot write into $work/tmp-root-only/" \
    "$work/unsandboxed.err" || fail "a fetch without apt's sandbox did not say so: $(cat "$work/unsandboxed.err")"
echo "where _apt cannot write into TMPDIR, the fetch works as root and says so"
