#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A packager's own folder for helper programs: the program configured with another
# CMAKE_INSTALL_LIBEXECDIR and installed finds its clipboard keeper there, so the code it
# copied stays on the clipboard after it ends. The tree it is built in is kept in the build
# folder, so that the next run builds only what changed.
# Usage: libexec_dir.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source "$(dirname "$0")/../desktop.sh"
source_dir=$1 tree=$2/libexec-elsewhere libexec=lib/elsewhere
open_session
log=$2/libexec-elsewhere.log

echo "building the program with CMAKE_INSTALL_LIBEXECDIR=$libexec in $tree (log: $log)"
{
    cmake -S "$source_dir" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
        -DCMAKE_INSTALL_LIBEXECDIR=$libexec &&
        cmake --build "$tree" &&
        cmake --install "$tree" --prefix "$work/prefix"
} >"$log" 2>&1 || { tail -n 20 "$log"; fail "the build or the install failed; its log: $log"; }
keeper=$work/prefix/$libexec/varnok/varnok-clipboard
[ -x "$keeper" ] || fail "no keeper installed at $keeper"

run_program "$work/prefix/bin/varnok" >"$work/program.log" 2>&1
app_pid=$!
main=$(find_window "Varnok - [Qeb]")
activate "$main"
press space $(printf 'Tab %.0s' $(seq 10)) space Tab Tab Tab space shift+Tab # "Бензопила", "Лазер", "Код"
click_copy "$main"
wait_clipboard 2560 || fail "the clipboard holds '$(clipboard)'"
press ctrl+q
expect_exit 0
wait_clipboard 2560 || fail "after the program ended the clipboard holds '$(clipboard)'"
[ -n "$(keeper_serving "$keeper")" ] || fail "the keeper installed at $keeper does not serve the clipboard"
echo "PASS: installed with its helpers in $libexec, the program's copied code was kept by $keeper"
