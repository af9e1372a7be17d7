# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts, through tests/support/desktop.sh or alone: fail says what failed, with
# the program's output if "$work/program.log" has any, and stops the script, also when the
# failure is found inside a command substitution such as main=$(find_window ...), which would
# otherwise stop only that subshell.
trap 'exit 1' USR1
fail() {
    echo "FAIL: $*" >&2
    [ -s "${work:-}/program.log" ] && sed 's/^/program: /' "$work/program.log" >&2
    [ "$BASHPID" = "$$" ] || kill -s USR1 "$$"
    exit 1
}
