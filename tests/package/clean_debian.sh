#!/usr/bin/env bash
# The Debian package on a clean Debian 12: apt installs the package and resolves what it
# needs; the installed program then shows its window on an X server of this machine's.
# Usage: clean_debian.sh BUILD_DIR
. "$(dirname "$0")/debian_root.sh" "$1"

(cd "$work" && cpack --config "$1/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/varnok_*_amd64.deb)
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1 || { tail -n 20 "$work/install.log"; exit 1; }
echo "installed: $(in_root dpkg-query -W varnok)"

if ! shows_window "$work/program.log" /usr/bin/varnok; then
    cat "$work/program.log"
    echo "the installed program showed no window"
    exit 1
fi
echo "the installed program started on a clean Debian 12"
