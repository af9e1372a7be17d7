#!/usr/bin/env bash
# The Debian package on a clean Debian 12: a minimal system made with debootstrap, where apt
# installs the package and resolves what it needs; the installed program then shows its
# window on an X server of the host's. Needs root and the network; skipped (77) without root.
# Usage: clean_debian.sh BUILD_DIR
set -euo pipefail
build=$1
[ "$(id -u)" -eq 0 ] || { echo "skipped: making a Debian system takes root"; exit 77; }
work=$(mktemp -d)
root=$work/root
x_pid=
finish() {
    mountpoint -q "$root/tmp/.X11-unix" && umount "$root/tmp/.X11-unix"
    mountpoint -q "$root/proc" && umount "$root/proc"
    [ -n "$x_pid" ] && kill "$x_pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
trap "exit 1" INT TERM

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/varnok_*_amd64.deb)
mirror=$(sed -n 's/^URIs: *\(http[^ ]*debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1)
debootstrap --variant=minbase bookworm "$root" "${mirror:-http://deb.debian.org/debian}" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 20 "$work/debootstrap.log"; exit 1; }
cp "$deb" "$root/tmp/"
chroot "$root" apt-get update -qq
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1 || { tail -n 20 "$work/install.log"; exit 1; }
echo "installed: $(chroot "$root" dpkg-query -W varnok)"

Xvfb -displayfd 3 -nolisten tcp 3>"$work/display" 2>/dev/null &
x_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
display=":$(head -n1 "$work/display")"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
mount -t proc proc "$root/proc"
chroot "$root" env -i DISPLAY="$display" HOME=/root /usr/bin/varnok >"$work/program.log" 2>&1 &
app=$!
if ! DISPLAY=$display timeout 10 xdotool search --sync --name '^Varnok - \[Qeb\]$' >/dev/null; then
    cat "$work/program.log"
    echo "the installed program showed no window"
    exit 1
fi
kill "$app"
wait "$app" 2>/dev/null || true
echo "the installed program started on a clean Debian 12"
