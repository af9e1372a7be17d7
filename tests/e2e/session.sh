# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scenarios: starts a private X server with a window manager, then
# the program in it (given as the first argument), and stops them all when the scenario ends. The helpers that drive the
# program with real input and read the real clipboard are tests/desktop.sh's.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/desktop.sh"

program=$1
for tool in Xvfb openbox xdotool xclip xprop; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run ./check to install what the tests need" >&2; exit 1; }
done

open_session
# A scenario may set the desktop up before the program starts, in a function of this name.
declare -F before_program >/dev/null && before_program

run_program "$program" >"$work/program.log" 2>&1
app_pid=$!
