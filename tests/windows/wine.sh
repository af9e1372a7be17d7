#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine in the tests' prefix, making the prefix first if there is
# none yet: the emulator through which the tests of the Windows build run.
# Usage: wine.sh PREFIX PROGRAM [ARGS...]
set -euo pipefail
prefix=$1
shift
# Debian 13's Wine 10 aborts at its start ("free(): invalid pointer") whenever TMPDIR is set,
# to any folder: the Wines the tests start get none, as Windows programs take theirs from the
# prefix (the directory's tests, in tests/windows/CMakeLists.txt).
unset TMPDIR
bash "$(dirname "$0")/prefix.sh" "$prefix" --if-missing >/dev/null
# Wine's errors in loading a program are kept, its others not: a program Wine could not start
# ends at once with status 1 and says why only as such an error, while without a display the
# others only say that Windows' desktop could not be made. A failure says its status and time.
export WINEPREFIX=$prefix WINEDEBUG=-all,err+virtual,err+module
started=${EPOCHREALTIME//[!0-9]/}
status=0
wine "$@" || status=$?
((status == 0)) ||
    echo "wine.sh: wine $1 ended with status $status after $(((${EPOCHREALTIME//[!0-9]/} - started) / 1000)) ms" >&2
exit "$status"
