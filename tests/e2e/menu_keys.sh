#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu by keyboard, as a screen reader user reaches it: Alt pressed and released alone
# puts the focus on "Меню"; Enter, Right, Down and Enter choose "Подрывника", and "Буфер"
# then copies 10632. F10 and Right reach "Авторы", and Enter shows "CopyRight". F10 and Esc
# leave the bar for the control that had the focus, and so does a click elsewhere in the window.
# Each item the keys reach is announced on the accessibility bus and shown: the bar, read off
# the screen, shows the entry the keyboard is on as such (bar_entry.py), and after Esc or the
# click it is as it was. Ctrl+Q ends the program with status 0.
# Run inside a D-Bus session of its own: own_dbus_session.sh menu_keys.sh PROGRAM
# A Windows program runs under Wine, which has no way to the accessibility bus: there what
# the keys do is checked on the screen, not what a screen reader hears.
here=$(cd "$(dirname "$0")" && pwd)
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

# The window's picture as the bar is before the keys reach it, for bar_shows to hold it to.
bar_before() { xwd -id "$main" -silent >"$work/bar-before.xwd" || fail "could not capture the window"; }
# Whether the bar shows this entry (0 for "Меню") as the one the keyboard is on, or with none
# given, is as before; what it shows instead is left in $work/bar.said.
bar_shows() {
    xwd -id "$main" -silent >"$work/bar-now.xwd" &&
        python3 "$here/bar_entry.py" "$work/bar-before.xwd" "$work/bar-now.xwd" "$(menu_height "$main")" "$@" \
            >"$work/bar.said"
}
# Waits until the bar shows it; Usage: expect_bar WHEN [ENTRY]
expect_bar() {
    local when=$1
    shift
    poll=0.2 wait_for 5 bar_shows "$@" || fail "$when: $(cat "$work/bar.said")"
}

# Keys reach the window once the focus moves when asked: on to the next box and back.
activate "$main"
press_seen "check box: $main_CheckBox2_text" Tab       # "Второй кольт"
press_seen "check box: $main_CheckBox1_text" shift+Tab # "Бензопила"
settled_look >/dev/null
bar_before
press_seen "menu item: $main_N1_text" alt              # "Меню"
expect_bar "after Alt alone" 0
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
bar_before
press_seen "menu item: $main_N1_text" F10
expect_bar "after F10" 0
press Right
announced "menu item: $main_N10_text"
expect_bar "after F10 and Right" 1
press Left
announced "menu item: $main_N1_text"
expect_bar "after F10, Right and Left" 0
press Escape
announced "push button: $main_BitBtn2_text" # "Буфер"
expect_bar "after Esc"
wait_for 5 looks "$before" || fail "after F10 and Esc the window does not look as before"

# A click elsewhere in the window, on no control (right of "Код"), leaves the bar as Esc does.
press F10
announced "menu item: $main_N1_text"
expect_bar "after F10 again" 0
click_client "$main" $((main_BitBtn1_x + main_BitBtn1_width + 3)) $((main_BitBtn1_y + 5))
announced "push button: $main_BitBtn2_text"
expect_bar "after a click elsewhere"
wait_for 5 looks "$before" || fail "after F10 and a click elsewhere the window does not look as before"

press ctrl+q
expect_exit 0
if [[ $program == *.exe ]]; then
    echo "PASS: Alt and F10 reach the menu, a kit and \"Авторы\" are chosen by keyboard, Esc gives the window back"
else
    echo "PASS: Alt and F10 reach the menu, each item is announced, Esc goes back to \"Буфер\""
fi
