# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that read what a file says: each expect that does not find its text
# says so and sets status to 1, and the test goes on, so that one run names everything that
# is missing. Usage: expect FILE TEXT (on some line of FILE), expect -x FILE LINE (a whole line)
status=0
expect() {
    local whole=
    [ "$1" = -x ] && whole=x && shift
    grep -qF$whole -- "$2" "$1" || { printf 'FAIL: %s does not say %s\n' "$1" "$2"; status=1; }
}
