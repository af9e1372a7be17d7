#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package is the same, byte for byte, wherever it is built: dpkg-buildpackage builds
# it in a folder whose path is plain, and again in one whose path holds a space, which
# dpkg-buildflags leaves out of its map of the build path, with a TMPDIR whose path holds a
# space and a $. (CMake builds in no folder whose path holds a ; or a $, and finds no Qt with a
# TMPDIR whose path holds a ; or a quote.)
# Usage: build_path.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source "$(dirname "$0")/../support/fail.sh"
. "$(dirname "$0")/source_tree.sh"
work=$(mktemp -d "$2/build-path.XXXX")
trap 'rm -rf "$work"' EXIT
build() { # FOLDER [VARIABLE=VALUE...]
    local folder=$1
    shift
    copy_source_tree "$SOURCE_DIR" "$folder/varnok"
    (cd "$folder/varnok" && env "$@" DEB_BUILD_OPTIONS="nocheck parallel=2" dpkg-buildpackage --build=binary --no-sign) \
        >"$folder/package.log" 2>&1 || { tail -n 20 "$folder/package.log"; echo "dpkg-buildpackage failed in $folder"; return 1; }
}
export SOURCE_DIR=$1
plain=$work/plain spaced="$work/with space"
mkdir -p "$plain" "$spaced/tmp \$HOME"
build "$plain" &
build "$spaced" TMPDIR="$spaced/tmp \$HOME" || fail "could not build in '$spaced'"
wait $! || fail "could not build in $plain"
debs=("$plain"/varnok_*_amd64.deb "$spaced"/varnok_*_amd64.deb)
[ ${#debs[@]} -eq 2 ] && [ -f "${debs[0]}" ] && [ -f "${debs[1]}" ] || fail "the builds made no package: ${debs[*]}"
if ! cmp -s "${debs[@]}"; then
    command -v diffoscope >/dev/null && diffoscope --text - "${debs[@]}" | head -n 40
    fail "the package built in '$spaced' is not the one built in $plain"
fi
echo "the same package, byte for byte, built in $plain and in '$spaced': $(sha256sum <"${debs[0]}" | cut -c1-16)"
