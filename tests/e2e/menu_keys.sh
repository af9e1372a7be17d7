#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu by keyboard, as a screen reader user reaches it: Alt pressed and released alone
# puts the focus on "Меню"; Enter, Right, Down and Enter choose "Подрывника", and "Буфер"
# then copies 10632. F10 and Right reach "Авторы", and Enter shows "CopyRight". F10 and Esc
# leave the bar for the control that had the focus. Each item the keys reach is shown, and
# announced on the accessibility bus. Ctrl+Q ends the program with status 0.
# Run inside a D-Bus session of its own: own_dbus_session.sh menu_keys.sh PROGRAM
# A Windows program runs under Wine, which has no way to the accessibility bus: there what
# the keys do is checked on the screen, not what a screen reader hears.
here=$(dirname "$0")
[[ $1 == *.exe ]] || before_program() { use_accessibility_bus; }
source "$here/session.sh"

main=$(find_window "$main_title")
if [[ $program == *.exe ]]; then
    announced() { :; }
else
    /usr/bin/python3 "$here/focus_events.py" "$app_pid" >"$work/focus" 2>&1 &
    listener=$!
    trap 'kill $listener 2>/dev/null; close_session' EXIT
    wait_for 10 grep -q listening "$work/focus" || fail "the screen reader's stand-in did not start"

    # Waits until the screen reader has heard of this focus, given as "role: name".
    announced() {
        wait_for 5 grep -qxF "$1" "$work/focus" || fail "'$1' was not announced; heard: $(tr '\n' '|' <"$work/focus")"
        : >"$work/focus"
    }
fi

look() { look_of "$main"; }
looks() { [ "$(look)" = "$1" ]; }
# The window's look once it has stopped changing: the same in two pictures a moment apart.
settled_look() {
    poll=0.2 wait_for 5 look_settles || fail "the main window did not stop changing"
    echo "$settled"
}
look_settles() {
    local first
    first=$(look)
    sleep 0.1
    settled=$(look)
    [ "$first" = "$settled" ]
}

# Presses keys and waits until the window shows what they did, and until a screen reader
# has heard of the focus they gave, as "role: name".
press_seen() {
    local heard=$1 before
    shift
    before=$(settled_look)
    press "$@"
    wait_for 5 not_looks "$before" || fail "the window shows nothing of $*"
    announced "$heard"
}
not_looks() { ! looks "$1"; }

# Keys reach the window once the focus moves when asked: on to the next box and back.
activate "$main"
press_seen "check box: $main_CheckBox2_text" Tab       # "Второй кольт"
press_seen "check box: $main_CheckBox1_text" shift+Tab # "Бензопила"
press_seen "menu item: $main_N1_text" alt              # "Меню"
press Return                             # "Меню" opens on "Дать комплект для..."
drop=$(new_window "$main")
press Right                              # its kits open
new_window "$main" "$drop" >/dev/null
press Down Down Down Return              # "Подрывника"
press $(printf 'Tab %.0s' $(seq 13)) space # from "Бензопила", where the focus went back, to "Код"
press shift+Tab Tab Tab space             # the code selected, then "Буфер"
wait_clipboard 10632 || fail "after the kit chosen by keyboard the clipboard holds '$(clipboard)'"

press_seen "menu item: $main_N10_text" F10 Right # "Авторы"
press Return
find_window "$authors_title" >/dev/null

# Esc gives the window back as it was before F10: the bar as it was, the focus on "Буфер".
activate "$main"
[ -f "$work/focus" ] && : >"$work/focus"
before=$(settled_look)
press_seen "menu item: $main_N1_text" F10
press Escape
announced "push button: $main_BitBtn2_text" # "Буфер"
wait_for 5 looks "$before" || fail "after F10 and Esc the window does not look as before"

press ctrl+q
expect_exit 0
if [[ $program == *.exe ]]; then
    echo "PASS: Alt and F10 reach the menu, a kit and \"Авторы\" are chosen by keyboard, Esc gives the window back"
else
    echo "PASS: Alt and F10 reach the menu, each item is announced, Esc goes back to \"Буфер\""
fi
