#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test on a private X server whose Xft.dpi resource says the given dpi, as a
# desktop set to a larger scale does; the test is told the scale to expect.
# Usage: x_resource_dpi.sh DPI TEST [ARGS...]
set -uo pipefail
source "$(dirname "$0")/../support/desktop.sh"
dpi=$1
shift
work=$(mktemp -d)
trap 'stop_x; rm -rf "$work"' EXIT
start_x "$work" || exit 1
echo "Xft.dpi: $dpi" | xrdb -nocpp -merge || fail "xrdb could not set Xft.dpi"
HIGH_DPI_SCALE=$(awk -v dpi="$dpi" 'BEGIN { print dpi / 96 }') QT_QPA_PLATFORM=xcb "$@"
