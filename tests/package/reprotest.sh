#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, and the zip beside it where the Qt for Windows is built, are the same,
# byte for byte, however the machine they are built on differs: reprotest builds them twice
# with dpkg-buildpackage from the source tree, the second time varying all it can here (the
# build path, the environment, the time, the kernel, the locale, the time zone, the umask, the
# number of processors, the host name, the order a folder lists its files in, the home folder,
# the search path, ASLR) and compares what they made. One variation cannot run: building as
# another user needs an account for it, and a test adds none to this machine; and in a chroot
# the host name is not varied either (below).
# Usage: reprotest.sh SOURCE_DIR
set -uo pipefail
. "$(dirname "$0")/source_tree.sh"
source_dir=$1
work=$(mktemp -d)
# reprotest's server hangs or fails at once with a TMPDIR whose path holds a space or a $:
# such a TMPDIR is not given to it.
if [[ $work == *[!A-Za-z0-9._/+-]* ]]; then
    rm -rf "$work"
    export TMPDIR=/tmp
    work=$(mktemp -d)
fi
trap 'rm -rf "$work"' EXIT
[ "$(id -u)" -eq 0 ] || { echo "skipped: the host name and file order variations take root"; exit 77; }

copy_source_tree "$source_dir" "$work/varnok"
build='DEB_BUILD_OPTIONS="nocheck parallel=2" dpkg-buildpackage --build=binary --no-sign --build-profiles=nocheck'
artifacts='../*.deb'
qt=$("$source_dir/scripts/qt-windows" --built 2>/dev/null) || qt=
if [ -n "$qt" ]; then
    build="VARNOK_QT_WINDOWS_PREFIX=$qt ${build%nocheck}pkg.varnok.windows,nocheck"
    artifacts='../*.deb ../*.zip'
else
    echo "Qt for Windows is not built (scripts/deps windows): only the Debian package is compared"
fi
vary=+all,-user_group
# reprotest sets the host name in a user namespace of the build's own, which the kernel refuses
# to a process in a chroot, as in a freshly made Debian root.
if ! unshare -r --uts true 2>/dev/null; then
    echo "not varied: the host name, as this machine refuses the build a user namespace of its own (a chroot)"
    vary+=,-domain_host
fi
(cd "$work/varnok" && reprotest --verbosity 1 --store-dir="$work/made" --min-cpus=2 --vary="$vary" \
    -s . "$build" "$artifacts" -- null) >"$work/reprotest.log" 2>&1
status=$?
grep -E '^(INFO|WARNING|ERROR):reprotest|^Reproduction|^No differences|^[0-9a-f]{64} ' "$work/reprotest.log"
if [ $status -ne 0 ] || ! grep -q '^Reproduction successful' "$work/reprotest.log"; then
    # What the build said before reprotest gave up, or diffoscope's report of what differs.
    sed -n '/^Traceback/q; p' "$work/reprotest.log" | grep -v '^perl: warning\|^\s*L[A-Z_]* = \|^\[' | tail -n 40
    grep -A 40 '^--- ' "$work/reprotest.log" | head -n 60
    echo "FAIL: reprotest found the builds differ, or could not build (exit $status)"
    exit 1
fi
for kind in deb ${qt:+zip}; do
    grep -qE "^[0-9a-f]{64} .*\.$kind\$" "$work/reprotest.log" || { echo "FAIL: reprotest compared no .$kind"; exit 1; }
done
echo "the same, byte for byte, built twice with everything varied that can be here: $artifacts"
