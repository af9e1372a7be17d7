#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine in the tests' prefix, making the prefix first if there is
# none yet: the emulator through which the tests of the Windows build run.
# Usage: wine.sh PREFIX PROGRAM [ARGS...]
set -euo pipefail
prefix=$1
shift
bash "$(dirname "$0")/prefix.sh" "$prefix" --if-missing >/dev/null
# Wine's errors are kept and a failure says its status and time: a program that Wine could not
# start ends at once with status 1, and says why only as an error.
export WINEPREFIX=$prefix WINEDEBUG=-all,err+all
started=${EPOCHREALTIME//[!0-9]/}
status=0
wine "$@" || status=$?
((status == 0)) ||
    echo "wine.sh: wine $1 ended with status $status after $(((${EPOCHREALTIME//[!0-9]/} - started) / 1000)) ms" >&2
exit "$status"
