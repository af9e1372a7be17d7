#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the check of both windows as Windows draws them on a private X server, with Windows
# set to the dpi given, as its display settings do, and back to 96 after; with win11, in a
# copy of the prefix in which Wine says it is Windows 11.
# Usage: forms.sh FORMS-CHECK [DPI [win11]]   (WINEPREFIX set)
source "$(dirname "$0")/../support/desktop.sh"
program=$1 dpi=${2:-96} windows=${3:-}

# Windows 11 is Windows 10 from its build 22000 on. Wine says it is the Windows its registry
# names where it is not told a version by name (Debian 12's Wine knows no "win11"); Wine 8
# reads the version as text, Wine 10 as numbers.
as_windows_11() {
    cp -a "$WINEPREFIX" "$work/prefix"
    export WINEPREFIX=$work/prefix
    local key='HKLM\Software\Microsoft\Windows NT\CurrentVersion' value
    for value in 'CurrentVersion REG_SZ 10.0' 'CurrentMajorVersionNumber REG_DWORD 10' \
        'CurrentMinorVersionNumber REG_DWORD 0' 'CurrentBuild REG_SZ 22000' 'CurrentBuildNumber REG_SZ 22000'; do
        set -- $value
        wine reg add "$key" /v "$1" /t "$2" /d "$3" /f >"$work/reg.log" 2>&1 ||
            fail "Wine took no $1: $(tail -n 10 "$work/reg.log")"
    done
    wine reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1 || true
    wineserver -w
}

open_session bare
[ "$windows" != win11 ] || as_windows_11
wine_dpi "$dpi"
wine "$program" "$dpi" $windows | tr -d '\r' | tee "$work/said"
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
