#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the check of both windows as Windows draws them on a private X server, with Windows
# set to the dpi given, as its display settings do, and back to 96 after.
# Usage: forms.sh FORMS-CHECK [DPI]   (WINEPREFIX set)
source "$(dirname "$0")/../support/desktop.sh"
program=$1 dpi=${2:-96}
open_session bare
wine_dpi "$dpi"
wine "$program" "$dpi" | tr -d '\r' | tee "$work/said"
status=${PIPESTATUS[0]}
# Wine kills the Unix process of a program that has not gone a second after it ended (its
# wineserver's SIGKILL timer), which a busy machine can miss: status 137 after the check's
# last line is Wine's, and that line is the verdict.
last=$(tail -n1 "$work/said")
if [ "$status" -eq 137 ] && [[ $last == "done: "* ]]; then
    [ "$last" = "done: 0 problems" ]
    exit
fi
exit "$status"
