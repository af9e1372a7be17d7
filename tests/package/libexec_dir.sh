#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A packager's own folder for helper programs: configured with another CMAKE_INSTALL_LIBEXECDIR,
# relative or absolute, the clipboard keeper is installed there and the program is told the
# way there from its own folder. Only configured, not built: the program follows the way it is
# told at run time as every installed program does, which package.clean-debian proves with the
# Debian package's own layout.
# Usage: libexec_dir.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1 work=$2/libexec-elsewhere
mkdir -p "$work"
fail() {
    echo "FAIL: $*"
    exit 1
}

# Configures a tree with the folder given; sets $told (the way the program is told, from its
# own folder) and $installed (where the keeper is installed, under the prefix).
configure() {
    local tree=$work/$1 log=$work/$1.log
    rm -rf "$tree"
    cmake -S "$source_dir" -B "$tree" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/opt/varnok \
        -DCMAKE_INSTALL_LIBEXECDIR="$2" >"$log" 2>&1 || { tail -n 20 "$log"; fail "configuring with $2 failed"; }
    told=$(python3 -c 'import json, sys
for unit in json.load(open(sys.argv[1])):
    if unit["file"].endswith("ClipboardKeeper_xcb.cpp"):
        print(unit["command"].split("-DVARNOK_KEEPER_INSTALLED=")[1].split()[0].strip("\\\"\x27"))' \
        "$tree/compile_commands.json")
    installed=$(sed -n 's|.*file(INSTALL DESTINATION "\([^"]*\)" TYPE EXECUTABLE FILES "[^"]*/varnok-clipboard").*|\1|p' \
        "$tree/cmake_install.cmake")
}

for libexec in lib/elsewhere /usr/lib/elsewhere; do
    configure "$(basename "$libexec")-$([[ $libexec == /* ]] && echo absolute || echo relative)" "$libexec"
    expected=${libexec}/varnok
    [[ $libexec == /* ]] || expected='${CMAKE_INSTALL_PREFIX}/'$expected
    [ "$installed" = "$expected" ] || fail "with $libexec the keeper is installed in '$installed', not $expected"
    # Where the program looks, from /opt/varnok/bin (an absolute way is taken as it is), and
    # where the keeper is.
    if [[ $told == /* ]]; then looks=$told; else looks=$(realpath -m "/opt/varnok/bin/$told"); fi
    keeper=$(realpath -m "${installed/'${CMAKE_INSTALL_PREFIX}'//opt/varnok}/varnok-clipboard")
    [ "$looks" = "$keeper" ] || fail "with $libexec the program looks for its keeper at $looks ($told), installed at $keeper"
    echo "with CMAKE_INSTALL_LIBEXECDIR=$libexec the keeper is installed at $keeper, where the program looks ($told)"
done
echo "PASS: the program is told where its keeper is installed, in a packager's folder too"
