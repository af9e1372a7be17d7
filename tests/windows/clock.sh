#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The clock on Windows reads the user's regional settings, which Wine takes from the locale
# it runs in: the helper prints how the window's clock writes three instants under ru_RU and
# en_US, which must be the formats Windows (here, Wine) has for them. Then the program itself,
# under ru_RU, shows its clock ticking.
# Usage: clock.sh PROGRAM HELPER   (WINEPREFIX and LOCPATH set)
program=$1 helper=$2
here=$(cd "$(dirname "$0")" && pwd)
expected_ru_RU=$'12:57:05 15.12.2026\n09:05:07 04.03.2026\n00:00:00 01.01.2027'
expected_en_US=$'12:57:05 PM 12/15/2026\n9:05:07 AM 3/4/2026\n12:00:00 AM 1/1/2027'
for locale in ru_RU en_US; do
    written=$(LC_ALL=$locale.UTF-8 wine "$helper" | tr -d '\r')
    expected=expected_$locale
    [ "$written" = "${!expected}" ] || { printf 'FAIL: under %s the clock writes\n%s\nexpected\n%s\n' "$locale" "$written" "${!expected}"; exit 1; }
done

# Wine, started above without a display, must not go on serving the program without one.
wineserver -k 2>/dev/null
export LC_ALL=ru_RU.UTF-8
source "$here/../e2e/session.sh"
main=$(find_window "$main_title")
# Three changes on screen, the last of them at least from one time to the next.
for _ in 1 2 3; do
    wait_clock_change "$main" || fail "the time shown did not change in 3 s"
done
activate "$main"
press ctrl+q
expect_exit 0
echo "PASS: the clock writes Wine's ru_RU and en_US formats, and the window's time ticks"
