#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the freshly made Debian 12 that the packaging tests each take a copy of, unless it is
# made already: debootstrap's minimal system, from the same mirror and suites as this machine's
# so that both install the same versions; given another suite (trixie: Debian 13), that Debian,
# from the same mirror. Kept as a tarball in the project's cache, where every checkout on the
# machine finds it, and made again once it is a week old, so that it is no older than a user's
# newly installed Debian would be by more than Debian's week of updates.
# Run by the tests that need it, and before them as a test of its own, so that they need not
# take turns.
# Usage: debian_root_tarball.sh BUILD_DIR [SUITE]   (this machine's Debian if none; the tests find the tarball as
# BUILD_DIR/debian-root/SUITE.tar)
set -euo pipefail
suite=${2:-$(. /etc/os-release && echo "$VERSION_CODENAME")}
[ "$(id -u)" -eq 0 ] || { echo "skipped: making a Debian system takes root"; exit 77; }
mirror=$(sed -n 's/^URIs: *\(http[^ ]*debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1)
mirror=${mirror:-http://deb.debian.org/debian}
kept=${VARNOK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/varnok}/debian-root
# This machine's suites (bookworm, bookworm-updates, bookworm-security) as the root's, in the
# tarball's name with the mirror: a root made with other sources is made again, as one made
# on Debian 13 before the suites were renamed, which said trixie in a Debian 12 root.
sources=$(sed "s/\\<$(. /etc/os-release && echo "$VERSION_CODENAME")\\>/$suite/g" /etc/apt/sources.list.d/debian.sources 2>/dev/null) ||
    sources=
tarball=$kept/$suite-$(printf '%s\n' "$mirror" "$sources" | sha256sum | cut -c1-12).tar
mkdir -p "$1/debian-root" "$kept"
exec 9>"$kept/lock"
flock 9

if [ -z "$(find "$tarball" -mtime -7 2>/dev/null)" ]; then
    fresh=$kept/fresh
    # debootstrap mounts /proc and /sys in the root it makes; if it was killed there, they are
    # still mounted, and nothing may be deleted through them.
    { grep -o " $fresh/[^ ]*" /proc/mounts || true; } | sort -r | xargs -r -n1 umount -l
    rm -rf --one-file-system "$fresh"
    debootstrap --variant=minbase "$suite" "$fresh" "$mirror" >"$kept/debootstrap.log" 2>&1 ||
        { tail -n 20 "$kept/debootstrap.log"; echo "debootstrap failed; its log is $kept/debootstrap.log"; exit 1; }
    if [ -n "$sources" ]; then
        printf '%s\n' "$sources" >"$fresh/etc/apt/sources.list.d/debian.sources"
        rm -f "$fresh/etc/apt/sources.list"
    fi
    rm -rf "$fresh"/var/cache/apt/archives/*.deb
    tar -C "$fresh" -cf "$tarball.part" . && mv "$tarball.part" "$tarball"
    rm -rf --one-file-system "$fresh"
    echo "made a Debian $suite root in $tarball"
else
    echo "a Debian $suite root made $(date -r "$tarball" '+%F %R') is in $tarball"
fi
ln -sfn "$tarball" "$1/debian-root/$suite.tar"
