#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Where its clipboard keeper cannot take the copied code over, the program says so as it
# ends, and it says nothing where the keeper could. The program runs from a folder of its
# own, beside a stand-in keeper that takes the text and gives each case's answer.
# Usage: keeper_answers.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/../support/desktop.sh"
open_session
mkdir "$work/bin"
cp "$1" "$work/bin/varnok"
program=$work/bin/varnok

# The keeper's answer ("-" for none at all, "missing" for no keeper, "managed" for no keeper
# where a clipboard manager runs, which Qt hands the text to), and what the program then says
# on its standard error (nothing where the text was taken over).
cases=(
    "kept|"
    "manager|"
    "failed|varnok: the copied text leaves the clipboard with the program: varnok-clipboard could not take the clipboard"
    "-|varnok: the copied text leaves the clipboard with the program: varnok-clipboard did not answer"
    "missing|varnok: the copied text leaves the clipboard with the program: there is no varnok-clipboard to keep it"
    "managed|"
)

stand_in_keeper() {
    local keeper=$work/bin/varnok-clipboard
    rm -f "$keeper" "$work/handed"
    [ "$1" = missing ] || [ "$1" = managed ] && return
    printf '#!/bin/sh\ncat >%q\n' "$work/handed" >"$keeper"
    [ "$1" = - ] || printf 'echo %s\n' "$1" >>"$keeper"
    chmod +x "$keeper"
}

# Copies 2560 ("Бензопила" and "Лазер") and ends the program with Ctrl+Q.
copy_and_quit() {
    local main
    run_program "$program" >"$work/program.log" 2>&1
    app_pid=$!
    main=$(find_window "$main_title")
    activate "$main"
    select_code_2560
    click_copy "$main"
    wait_clipboard 2560 || fail "the clipboard holds '$(clipboard)'"
    press ctrl+q
    expect_exit 0
}

manager=
for case in "${cases[@]}"; do
    answer=${case%%|*} expected=${case#*|}
    stand_in_keeper "$answer"
    [ "$answer" = managed ] && start_clipboard_manager
    copy_and_quit
    [ -n "$manager" ] && kill "$manager"
    if [ "$answer" != missing ] && [ "$answer" != managed ]; then
        [ "$(cat "$work/handed" 2>/dev/null)" = 2560 ] || fail "the keeper answering '$answer' was handed '$(cat "$work/handed" 2>/dev/null)'"
    fi
    said=$(grep -F 'clipboard with the program' "$work/program.log")
    [ "$said" = "$expected" ] || fail "with the keeper answering '$answer' the program said '$said', expected '$expected'"
done
echo "PASS: the program said why the code left the clipboard where its keeper failed, gave no answer or was missing, and nothing where it or a clipboard manager took the code"
