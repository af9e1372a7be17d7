#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A packager's own folder for helper programs: built with another CMAKE_INSTALL_LIBEXECDIR,
# relative or absolute, installed into a staging folder and started from there, the program
# finds its clipboard keeper where it was installed: the copied code outlives it, served by
# that keeper (tests/e2e/clipboard_after_exit.sh). Compiled through the tests' compiler cache,
# which has all but the file told the folder: the tree lies beside BUILD_DIR, as deep in the
# clone as it is, so that every other file is compiled there as in BUILD_DIR. One tree serves
# both folders: told the second, it compiles that one file again and links.
# Usage: libexec_dir.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source "$(dirname "$0")/../support/fail.sh"
source_dir=$1 work=$(dirname "$2")

tree=$work/libexec
# Builds the program with this prefix and folder for helpers and installs it, under DESTDIR if
# one is given. Usage: install_with NAME PREFIX LIBEXECDIR [DESTDIR]
install_with() {
    local log=$work/libexec-$1.log
    {
        cmake -S "$source_dir" -B "$tree" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_CXX_COMPILER_LAUNCHER="$source_dir/scripts/ccache" \
            -DCMAKE_INSTALL_PREFIX="$2" -DCMAKE_INSTALL_LIBEXECDIR="$3" &&
            nice -n 19 cmake --build "$tree" --target varnok varnok-clipboard &&
            DESTDIR=${4:-} cmake --install "$tree"
    } >"$log" 2>&1 || { tail -n 20 "$log"; fail "building and installing with $3 failed; the log is $log"; }
}

# Starts the installed program and copies the code: the keeper named must keep it.
# Usage: keeps WHAT PROGRAM KEEPER NAME
keeps() {
    local log=$work/libexec-$4.run.log
    [ -x "$3" ] || fail "with $1 no keeper was installed at $3"
    bash "$source_dir/tests/e2e/clipboard_after_exit.sh" "$2" "$3" >"$log" 2>&1 ||
        { cat "$log"; fail "the program installed with $1 did not have its keeper keep the code"; }
    echo "with $1 the program at $2 had the keeper at $3 keep the code"
}

# What an earlier run built or installed must not pass for this run's.
rm -rf "$tree" "$work/libexec-relative-root" "$work/libexec-absolute-root"
# Relative, as Debian's own (lib/x86_64-linux-gnu): the way from the program's folder.
root=$work/libexec-relative-root
install_with relative /opt/varnok lib/elsewhere "$root"
keeps "CMAKE_INSTALL_LIBEXECDIR=lib/elsewhere" "$root/opt/varnok/bin/varnok" \
    "$root/opt/varnok/lib/elsewhere/varnok/varnok-clipboard" relative
# Absolute: that very path, so the staging folder is the prefix itself.
root=$work/libexec-absolute-root
install_with absolute "$root" "$root/elsewhere"
keeps "an absolute CMAKE_INSTALL_LIBEXECDIR" "$root/bin/varnok" "$root/elsewhere/varnok/varnok-clipboard" absolute
echo "PASS: started from where it was installed, the program found its keeper in a packager's folder"
