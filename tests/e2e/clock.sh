#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Under the regional setting given, the labels under the code box show the time and the date
# as that setting writes them, and then a later time, read the way a screen reader reads
# them. The C library's own `date` under the same setting is the judge.
# Run inside a D-Bus session of its own: own_dbus_session.sh clock.sh PROGRAM LOCALE
locale=$2
here=$(dirname "$0")
export LC_ALL=$locale
before_program() { use_accessibility_bus; }
source "$here/session.sh"

main=$(find_window "$main_title")

# Reads the labels as a screen reader does, into $time and $date, and succeeds when they are
# what `date` writes under the same setting for the second of the reading or the one before:
# the clock changes its labels each second.
labels_show_now() {
    local from to t labels
    from=$(date +%s)
    mapfile -t labels < <(/usr/bin/python3 "$here/read_labels.py" "$app_pid" "$main_title" 2>"$work/read.err")
    to=$(date +%s)
    [ ${#labels[@]} -eq 2 ] || return 1
    time=${labels[0]} date=${labels[1]}
    for ((t = from - 1; t <= to; t++)); do
        [ "$time" = "$(date -d "@$t" +%X)" ] && [ "$date" = "$(date -d "@$t" +%x)" ] && return 0
    done
    return 1
}
# The same, at another time than the one given: the clock goes on.
labels_show_later() { labels_show_now && [ "$time" != "$1" ]; }

time= date=
poll=0.2 wait_for 20 labels_show_now ||
    fail "under $locale the labels read '$time' and '$date'; date says '$(date +%X)' and '$(date +%x)' $(tail -n 3 "$work/read.err")"
first=$time
poll=0.2 wait_for 20 labels_show_later "$first" ||
    fail "under $locale the labels read '$time' and '$date' after '$first'; date says '$(date +%X)' and '$(date +%x)'"

press ctrl+q
expect_exit 0
echo "PASS: under $locale the clock read '$first', then '$time' and '$date'"
