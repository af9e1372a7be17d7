# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that need a freshly made Debian 12, as a newcomer's machine would be.
# The root is made once per build tree with debootstrap and kept as a tarball
# (debian_root_tarball.sh), so that every test unpacks an untouched copy of its own; the packages apt downloads into a copy are kept
# beside the tarball, so that the next copy does not download them again. Two tests take turns
# only to make the tarball and to take or keep packages, and otherwise run side by side. Needs
# root and the network: without root the test is skipped (77). Run through own_namespaces.sh,
# so that nothing it starts or mounts outlives it, however it ends.
# Usage: . debian_root.sh BUILD_DIR [SUITE]   (sets $work, a scratch folder, and $root, the copy; of
# this machine's Debian, unless another suite is given)
set -euo pipefail
suite=${2:-$(. /etc/os-release && echo "$VERSION_CODENAME")}
source "$(dirname "${BASH_SOURCE[0]}")/../support/desktop.sh"
[ "$(id -u)" -eq 0 ] || { echo "skipped: making a Debian system takes root"; exit 77; }
[ $$ -eq 1 ] || { echo "$0 mounts: run it in namespaces of its own, with $(dirname "${BASH_SOURCE[0]}")/own_namespaces.sh" >&2; exit 2; }

# Whether anything is mounted in a folder; /proc/mounts writes a space in a path as \040.
mounted_under() {
    dir=$1/ awk 'function path(s) { gsub(/\\040/, " ", s); gsub(/\\011/, "\t", s); gsub(/\\012/, "\n", s); gsub(/\\134/, "\\", s); return s }
        index(path($2), ENVIRON["dir"]) == 1 { found = 1 } END { exit !found }' /proc/mounts
}

cache=$1/debian-root
mkdir -p "$cache/archives/partial"
exec 9>"$cache/lock"
flock 9
# The work folder of a test cut short (killed, its clean-up never run) is removed by the next
# test, once nothing is mounted in it. A test holds its folder's lock while it runs.
for stale in "$cache"/work.*; do
    [ -d "$stale" ] && flock -n "$stale/in-use" true 2>/dev/null || continue
    if mounted_under "$stale"; then
        echo "left in place: $stale, a work folder of a test cut short, as something is mounted in it" >&2
    else
        rm -rf --one-file-system "$stale"
    fi
done
# Beside the kept packages, so that a copy takes them as links, not copies.
work=$(mktemp -d "$cache/work.XXXX")
exec 8>"$work/in-use"
flock 8
flock -u 9
root=$work/root
mounts=()

# Ends everything else the test started first, so that nothing writes in the root any more:
# the test is the first process of its namespace, and kill -1 reaches every other one of it.
# Unmounts next: a test cut short may not be given the time to do the rest.
finish() {
    local i
    [ $$ -ne 1 ] || kill -KILL -- -1 2>/dev/null || true
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null || true; done
    keep_packages
    wait 2>/dev/null || true
    # A folder bound into the root (the X server's sockets) would be deleted through its mount.
    if mounted_under "$work"; then
        echo "$work is still mounted; left in place" >&2
    else
        rm -rf --one-file-system "$work"
    fi
}
trap finish EXIT
trap "exit 1" INT TERM

mount_in_root() { # SOURCE FOLDER-IN-ROOT [mount options...]
    mkdir -p "$root$2"
    mount "${@:3}" "$1" "$root$2"
    mounts+=("$root$2")
}

# The packages apt downloaded into this copy, kept for the next one.
keep_packages() {
    [ -d "$root/var/cache/apt/archives" ] || return 0
    flock 9
    find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -n -l {} "$cache/archives/" \;
    flock -u 9
}

"$(dirname "${BASH_SOURCE[0]}")/debian_root_tarball.sh" "$1" "$suite"
# One test at a time takes its copy and the kept packages.
exec 9>"$cache/lock"
flock 9
mkdir "$root"
tar -C "$root" -xf "$cache/$suite.tar"
find "$cache/archives" -maxdepth 1 -name '*.deb' -exec cp -l {} "$root/var/cache/apt/archives/" \;
flock -u 9
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The copy is thrown away at the end: dpkg need not wait for every file it writes to reach the disk.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
mount_in_root proc /proc -t proc

# Runs a command as root inside the copy, with a login's bare environment and no display. In
# the background, waited for: a signal to the test is handled at once, not once it has ended.
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" &
    wait $!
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
    wait_for 20 window_titled "$main_title"
}
