#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a scenario in a Wine prefix of its own for as long as it runs: the one CTest gave it
# (resource "wineprefix", its id N: the prefix BASE-N), or else BASE-1, once no other scenario
# uses it. A scenario stops everything Wine runs in its prefix when it ends, and the screen
# scenarios set Windows' dpi there: two at once in one prefix would meet.
# Usage: in_prefix.sh BASE COMMAND [ARGS...]
set -euo pipefail
base=$1
shift
group=${CTEST_RESOURCE_GROUP_0_WINEPREFIX:-id:1,slots:1}
id=${group#id:}
export WINEPREFIX=$base-${id%%,*}
[ -f "$WINEPREFIX/system.reg" ] || { echo "no Wine prefix at $WINEPREFIX: windows.wine-prefix.* make them" >&2; exit 1; }
exec 8>"$WINEPREFIX.in-use"
flock 8
exec "$@"
