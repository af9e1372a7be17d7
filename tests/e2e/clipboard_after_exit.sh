#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The copied code outlives the program: "Бензопила" and "Лазер" ticked, "Код", the code
# selected, "Буфер", Ctrl+Q; the clipboard still gives 2560.
# - On an X11 desktop with no clipboard manager, what serves it then is the program's keeper,
#   which holds nothing but its connection to the X server, and which ends as soon as another
#   program takes the clipboard. Where a clipboard manager runs, the keeper leaves it alone.
# - On Windows Qt hands the text to the system when the program ends; under Wine the
#   clipboard lives on while any Windows program runs, as the level editor would: Notepad.
# Usage: clipboard_after_exit.sh PROGRAM [KEEPER]
keeper_program=${2:-}
source "$(dirname "$0")/session.sh"
here=$(cd "$(dirname "$0")" && pwd)

main=$(find_window "$main_title")
if [[ $program == *.exe ]]; then
    wine notepad >/dev/null 2>&1 &
    editor=$!
    trap 'kill $editor 2>/dev/null; close_session' EXIT
    # Notepad takes the keyboard as it starts: once it has, it is given back.
    activate "$(find_window "Untitled - Notepad")"
fi
activate "$main"
select_code_2560
click_copy "$main"
# Under Wine, reading the clipboard has Wine keep a copy of its own, which would outlive the
# program whatever the program did at its end: there the code is read only after the end.
[[ $program == *.exe ]] || wait_clipboard 2560 || fail "the clipboard holds '$(clipboard)' before the end"
press ctrl+q
expect_exit 0

wait_clipboard 2560 || fail "after the program ended the clipboard holds '$(clipboard)'"
if [[ $program == *.exe ]]; then
    echo "PASS: 2560 stayed on the clipboard after the program ended"
    exit 0
fi

# The process's open descriptors, one a line, as what they lead to.
descriptors() { ls -l "/proc/$1/fd" | awk 'NR > 1 { print $NF }'; }
# Whether the process holds nothing but one socket, its connection to the X server.
holds_only_x_connection() {
    local held
    held=$(descriptors "$1")
    [ "$(wc -l <<<"$held")" -eq 1 ] && [[ $held == socket:* ]]
}

keeper=$(keeper_serving "$keeper_program")
[ -n "$keeper" ] || fail "no keeper serves the clipboard"
holds_only_x_connection "$keeper" || fail "the keeper holds more than its connection to the X server: $(descriptors "$keeper")"

# A request timed before the keeper took the clipboard is refused; one timed then is served.
paste_at() { python3 "$here/convert_selection.py" CLIPBOARD "$@"; }
taken=$(paste_at TIMESTAMP 0)
[[ $taken =~ ^[0-9]+$ ]] || fail "the keeper gave the time it took the clipboard as '$taken'"
[ "$(paste_at UTF8_STRING $((taken - 1)))" = refused ] || fail "the keeper served a request timed before it took the clipboard"
[ "$(paste_at UTF8_STRING "$taken")" = 2560 ] || fail "the keeper refused a request timed when it took the clipboard"

copy_text other
wait_for 5 ended "$keeper" || fail "the keeper goes on after another program took the clipboard"
wait_clipboard other || fail "the other program's text is not on the clipboard"

# Where the kernel cannot close all inherited descriptors at once (before Linux 5.9), the
# keeper closes them one by one: here close_range fails as it does there, and a file is left
# open for the keeper to inherit. (LeakSanitizer cannot work in a traced process.)
printf 2560 | ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    strace -qq -o /dev/null -e trace=close_range -e inject=close_range:error=ENOSYS "$keeper_program" \
    >"$work/answer" 7<"$0" &
wait_for 10 test -s "$work/answer" && [ "$(cat "$work/answer")" = kept ] ||
    fail "with close_range failing the keeper answered '$(cat "$work/answer")'"
keeper=$(keeper_serving "$keeper_program")
[ -n "$keeper" ] && holds_only_x_connection "$keeper" ||
    fail "with close_range failing the keeper holds more than its connection to the X server: $(descriptors "$keeper")"
copy_text other
wait_for 5 ended "$keeper" || fail "the keeper goes on after another program took the clipboard"

# A clipboard manager runs: the keeper says so, takes nothing and ends.
start_clipboard_manager
printf 2560 | "$keeper_program" >"$work/answer" &
keeper=$!
wait_for 5 ended "$keeper" || fail "with a clipboard manager the keeper answered '$(cat "$work/answer")' and went on"
[ "$(cat "$work/answer")" = "manager" ] || fail "with a clipboard manager the keeper answered '$(cat "$work/answer")'"
[ "$(clipboard)" = "other" ] || fail "with a clipboard manager the keeper took the clipboard"
echo "PASS: 2560 outlived the program, served by a keeper that held one socket, refused early requests and went when 'other' was copied"
