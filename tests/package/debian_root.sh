# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that need a freshly made Debian 12, as a newcomer's machine would be.
# The root is made once per build tree with debootstrap and kept as a tarball, so that every
# test unpacks an untouched copy of its own; the packages apt downloads into a copy are kept
# beside the tarball, so that the next copy does not download them again. Needs root and the
# network: without root the test is skipped (77).
# Usage: . debian_root.sh BUILD_DIR   (sets $work, a scratch folder, and $root, the copy)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../desktop.sh"
[ "$(id -u)" -eq 0 ] || { echo "skipped: making a Debian system takes root"; exit 77; }

cache=$1/debian-root
work=$(mktemp -d)
root=$work/root
mounts=()
pids=()

finish() {
    local i
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_x
    wait 2>/dev/null || true
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null || true; done
    # A folder bound into the root (the X server's sockets) would be deleted through its mount.
    if grep -q " $work/" /proc/mounts; then
        echo "$work is still mounted; left in place" >&2
    else
        rm -rf "$work"
    fi
}
trap finish EXIT
trap "exit 1" INT TERM

mount_in_root() { # SOURCE FOLDER-IN-ROOT [mount options...]
    mkdir -p "$root$2"
    mount "${@:3}" "$1" "$root$2"
    mounts+=("$root$2")
}

# The same mirror and suites as this machine's, so that both install the same versions.
make_root_tarball() {
    local mirror fresh=$cache/fresh
    mirror=$(sed -n 's/^URIs: *\(http[^ ]*debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1)
    rm -rf "$fresh"
    debootstrap --variant=minbase bookworm "$fresh" "${mirror:-http://deb.debian.org/debian}" >"$cache/debootstrap.log" 2>&1 ||
        { tail -n 20 "$cache/debootstrap.log"; return 1; }
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        cp /etc/apt/sources.list.d/debian.sources "$fresh/etc/apt/sources.list.d/"
        rm -f "$fresh/etc/apt/sources.list"
    fi
    rm -rf "$fresh"/var/cache/apt/archives/*.deb
    tar -C "$fresh" -cf "$cache/bookworm.tar.part" . && mv "$cache/bookworm.tar.part" "$cache/bookworm.tar"
    rm -rf "$fresh"
}

mkdir -p "$cache/archives/partial"
# Only one test at a time makes the tarball or runs apt over the kept packages.
exec 9>"$cache/lock"
flock 9
[ -f "$cache/bookworm.tar" ] || make_root_tarball
mkdir "$root"
tar -C "$root" -xf "$cache/bookworm.tar"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount_in_root "$cache/archives" /var/cache/apt/archives --bind
mount_in_root proc /proc -t proc

# Runs a command as root inside the copy, with a login's bare environment and no display.
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# Starts a program of the copy on an X server of this machine ($app_pid) and waits until it
# shows the program's main window ($found). Usage: shows_window LOG PROGRAM [ARGS...]
shows_window() {
    local log=$1
    shift
    start_x "$work"
    mount_in_root /tmp/.X11-unix /tmp/.X11-unix --bind
    chroot "$root" /usr/bin/env -i HOME=/root DISPLAY="$DISPLAY" "$@" >"$log" 2>&1 &
    app_pid=$!
    pids+=($!)
    wait_for 20 window_titled "Varnok - [Qeb]"
}
