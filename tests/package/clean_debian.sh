#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package on a clean Debian of this machine's release, or of the later suite given
# (trixie, Debian 13, for a package built on Debian 12): apt installs the package and resolves what it
# needs; the installed program then shows its window on an X server of this machine's, and
# the code it copies there stays on the clipboard after it ends, served by the package's
# clipboard keeper until another program copies something.
# The package is built as a packager builds it, with dpkg-buildpackage, from the files of the
# source tree, changes not yet committed included; its tests run in package.debian-build.
# Usage: clean_debian.sh SOURCE_DIR BUILD_DIR [SUITE]
[ "$(. /etc/os-release && echo "$VERSION_CODENAME")" != "${3:-}" ] ||
    { echo "skipped: this machine is $3 itself, which package.clean-debian tests"; exit 77; }
. "$(dirname "$0")/debian_root.sh" "$2" "${3:-}"
. "$(dirname "$0")/source_tree.sh"

copy_source_tree "$1" "$work/package/varnok"
(cd "$work/package/varnok" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage --build=binary --no-sign --build-profiles=nocheck) \
    >"$work/package.log" 2>&1 || { tail -n 20 "$work/package.log"; fail "dpkg-buildpackage failed"; }
deb=$(ls "$work"/package/varnok_*_amd64.deb)
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1 || { tail -n 20 "$work/install.log"; exit 1; }
echo "installed: $(in_root dpkg-query -W varnok)"

shows_window "$work/program.log" /usr/bin/varnok || fail "the installed program showed no window" # with what it said
main=$found
xdotool windowfocus --sync "$main"
# From "Бензопила" into the code box, Ctrl+A, then "Код", the code selected, "Буфер", Ctrl+Q.
press $(printf 'Tab %.0s' $(seq 12)) ctrl+a Tab space shift+Tab Tab Tab space ctrl+q
expect_exit 0
wait_clipboard 16380 || fail "after the installed program ended the clipboard holds '$(clipboard)'"
installed_keeper=$(in_root dpkg -L varnok | grep '/varnok-clipboard$')
keeper=$(keeper_serving "$installed_keeper")
[ -n "$keeper" ] || fail "no keeper serves the clipboard: none started from $installed_keeper"
copy_text other
wait_for 5 ended "$keeper" || fail "the keeper goes on after another program took the clipboard"
echo "the installed program started on a clean Debian $(. "$root/etc/os-release" && echo "$VERSION_ID"), and its copied code outlived it, served by $installed_keeper"
