#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a Wayland desktop: Weston, its X11 backend nested in a private X server,
# which gives it a seat for real input, with XWayland beside it. Started as a desktop starts
# it, the program runs through XWayland and asks for its laid-out place; with
# QT_QPA_PLATFORM=wayland it runs natively. Either way: "Бензопила" and "Лазер" ticked by
# keyboard, "Код", Shift+Tab, "Буфер": the Wayland clipboard holds 2560. Then the main window
# is maximised with its title bar's button and restored, and the program goes on. The authors
# window, a dialog, is never maximised: natively, where Qt draws its title bar with a maximise
# button all the same, that button leaves it where it is, at its size. Ctrl+Q ends the program
# with status 0.
# Usage: wayland.sh PROGRAM xwayland|native
set -uo pipefail
source "$(dirname "$0")/../support/desktop.sh"
program=$1 mode=$2
for tool in Xvfb weston weston-debug Xwayland wl-paste xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run ./check to install what the tests need" >&2; exit 1; }
done

open_session bare
export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=wayland-varnok
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --debug --backend=x11-backend.so --socket="$WAYLAND_DISPLAY" --xwayland --width=1000 --height=700 \
    --no-config >"$work/weston.log" 2>&1 &
desktop_pids+=($!)
wait_for 20 grep -q 'xserver listening on display' "$work/weston.log"
xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
[ -n "$xwayland" ] || { cat "$work/weston.log" >&2; fail "Weston did not start with XWayland"; }
weston_x=$DISPLAY # input goes to Weston's window on the outer X server

# Where Weston shows the inside of a window of the program, below its title bar:
# "x1 y1 x2 y2".
place_on_weston() {
    timeout 5 weston-debug scene-graph 2>/dev/null |
        awk -v title="$1" 'index($0, "window '\''" title "'\''") { found = 1; next }
            found && /opaque:/ { gsub(/[][(),>:-]/, " "); print $2, $3, $4, $5; exit }'
}
wait_for_window() {
    wait_for 20 weston_shows "$1" || fail "Weston shows no window titled '$1'"
    echo "$place"
}
# Sets $place to where Weston shows the window, if it does.
weston_shows() {
    place=$(place_on_weston "$1")
    [ -n "$place" ]
}
# Where the maximise button is on a window's title bar: the one Qt draws on Wayland, or
# Weston's own for XWayland windows; both have it second from the right.
maximise_button() {
    read -r x1 y1 x2 _ <<<"$1"
    if [ "$mode" = native ]; then echo $((x2 - 38)) $((y1 - 15)); else echo $((x2 - 45)) $((y1 - 13)); fi
}
# Weston's X11 backend follows the pointer by the steps between motion events and takes its
# true place only when the pointer enters Weston's window; now and then the two part, and a
# click lands elsewhere (seen: on the panel's terminal launcher). So each click enters the
# window anew, from a point of the X screen outside Weston's 1000 x 700 window. Where Weston
# has its pointer shows nowhere to be waited for: the pauses give it time to follow.
click_on_weston() {
    DISPLAY=$weston_x xdotool mousemove 1020 760 sleep 0.1 mousemove "$1" "$2" sleep 0.2 click 1
}
# Through XWayland, the window Weston activates gets the keyboard when Weston tells XWayland
# so, apart from the keys it sends; natively, the two come in order.
wait_keyboard_on() {
    [ "$mode" = native ] && return
    wait_for 10 has_x11_focus "$1" || fail "the window did not get the keyboard"
}
not_on_weston() { ! weston_shows "$1"; }
has_x11_focus() { [ "$(DISPLAY=$xwayland xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }

if [ "$mode" = native ]; then
    # Qt says which states Weston gave the windows, for the dialog's to be read.
    QT_LOGGING_RULES=qt.qpa.wayland.debug=true QT_QPA_PLATFORM=wayland DISPLAY=$xwayland "$program" >"$work/program.log" 2>&1 &
else
    env -u QT_QPA_PLATFORM DISPLAY=$xwayland "$program" >"$work/program.log" 2>&1 &
fi
app_pid=$!
main=$(wait_for_window "$main_title")

# A window of XWayland's is there before Weston shows it.
x11_window=$(DISPLAY=$xwayland xdotool search --name "$(title_pattern "$main_title")" 2>/dev/null | head -n1)
if [ "$mode" = native ]; then
    [ -z "$x11_window" ] || fail "asked to run natively, the program opened its window through XWayland"
else
    [ -n "$x11_window" ] || fail "the program did not run through XWayland"
    hints=$(DISPLAY=$xwayland xprop -id "$x11_window" WM_NORMAL_HINTS)
    grep -q "user specified location: $main_left, $main_top" <<<"$hints" || fail "the main window did not ask for its place: $hints"
fi

export DISPLAY=$weston_x
wait_keyboard_on "$x11_window"
select_code_2560
press Tab Tab space # "Код", "Буфер"
wayland_clipboard_holds() { [ "$(timeout 5 wl-paste --no-newline 2>/dev/null)" = "$1" ]; }
wait_for 10 wayland_clipboard_holds 2560 ||
    fail "the Wayland clipboard holds '$(timeout 5 wl-paste --no-newline 2>/dev/null)'"

# Where Weston shows the window once it has left the place given and settled, waiting for the
# program to draw itself anew there; nothing if it stays. A busy machine shows the window
# moved before it is resized: a place that has not lasted 0.3 s is not yet where it goes.
moved_from() {
    wait_for 10 weston_settled_elsewhere "$1" "$2" && echo "$place"
}
weston_settled_elsewhere() {
    weston_shows "$1" && [ "$place" != "$2" ] || return 1
    local seen=$place
    sleep 0.3
    weston_shows "$1" && [ "$place" = "$seen" ]
}

# Maximised with its title bar's button, then restored, the program going on all the while.
maximise_and_restore() {
    local title=$1 place maximised restored
    place=$(wait_for_window "$title")
    click_on_weston $(maximise_button "$place")
    maximised=$(moved_from "$title" "$place")
    ended "$app_pid" && fail "maximising '$title' ended the program"
    [ -n "$maximised" ] || fail "'$title' was not maximised from $place"
    click_on_weston $(maximise_button "$maximised")
    restored=$(moved_from "$title" "$maximised")
    ended "$app_pid" && fail "restoring '$title' ended the program"
    [ -n "$restored" ] || fail "'$title' was not restored from $maximised"
    echo "'$title' at $place, maximised to $maximised, restored to $restored"
}

maximise_and_restore "$main_title"
read -r x1 y1 _ y2 <<<"$(place_on_weston "$main_title")"
menu=$((y2 - y1 - main_client_height))
click_on_weston $((x1 + 70)) $((y1 + menu / 2)) # "Авторы"
# Weston's own title bar offers a dialog no maximise button; the one Qt draws always does, and
# there Weston answers the button with the maximised state, which the dialog asks back from.
# Its place afterwards is the one it had, once it has settled: the same for 0.3 s.
settled_at() {
    weston_shows "$1" && [ "$place" = "$2" ] || return 1
    sleep 0.3
    weston_shows "$1" && [ "$place" = "$2" ]
}
authors=$(wait_for_window "$authors_title")
if [ "$mode" = native ]; then
    click_on_weston $(maximise_button "$authors")
    wait_for 10 grep -q 'Applied pending xdg_toplevel configure event:.*WindowMaximized' "$work/program.log" ||
        fail "Weston did not answer the dialog's maximise button"
    wait_for 10 settled_at "$authors_title" "$authors" ||
        fail "the dialog's maximise button left '$authors_title' at $place, not at $authors"
    ended "$app_pid" && fail "the dialog's maximise button ended the program"
    echo "'$authors_title' at $authors, maximise asked and answered, back at $place"
fi

click_on_weston $((x1 + 250)) $((y1 + menu / 2)) # the main window, on its menu bar past the entries
wait_keyboard_on "$x11_window"
press ctrl+q
# Its window still shown means the keys went to another window.
wait_for 10 not_on_weston "$main_title" ||
    fail "Ctrl+Q did not close the program's window in 10 s: it is still shown, at $place$([ -s "$work/program.log" ] &&
        echo "; the program said: $(tail -n 5 "$work/program.log" | paste -sd ';')")"
expect_exit 0
echo "PASS ($mode): 2560 on the Wayland clipboard, the main window maximised and restored, the dialog never maximised, Ctrl+Q ended the program"
