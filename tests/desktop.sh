# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests, the packaging tests and the benchmarks: a private X server
# to run the program in, and a user's hands on it: keys, clicks on the main window's controls
# and its menu, and the clipboard. Sourcing it only defines; nothing starts until asked.

desktop_pids=()

# Starts a private X server, with a window manager if asked, and exports its DISPLAY.
# Usage: start_x FOLDER [openbox]   (FOLDER receives the display number and the server's log)
start_x() {
    # -noreset: what a test sets on the server (keyboard layout, resources) outlives its client.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$1/display" 2>"$1/x.log" &
    desktop_pids+=($!)
    for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.05; done
    [ -s "$1/display" ] || { echo "the X server did not start" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$1/display")"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    if [ "${2:-}" = openbox ]; then
        openbox --sm-disable >/dev/null 2>&1 &
        desktop_pids+=($!)
        sleep 0.3
    fi
}

# Stops what start_x started.
stop_x() {
    [ ${#desktop_pids[@]} -eq 0 ] || kill "${desktop_pids[@]}" 2>/dev/null
    desktop_pids=()
}

# A scenario's own desktop: a scratch folder ($work) and an X server with a window manager,
# all of it stopped and removed when the scenario ends, with the program it started
# ($app_pid; under Wine, everything in its prefix).
open_session() {
    work=$(mktemp -d)
    app_pid=
    trap close_session EXIT
    start_x "$work" openbox || fail "the X server did not start"
}
close_session() {
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null
    [[ ${program:-} == *.exe ]] && wineserver -k 2>/dev/null
    stop_x
    wait 2>/dev/null
    rm -rf "$work"
}

# The window with exactly this title; waits for it to be shown.
find_window() {
    local id
    id=$(timeout 10 xdotool search --sync --onlyvisible --name "^$(printf '%s' "$1" | sed 's/[][\.*^$]/\\&/g')\$" | head -n1)
    [ -n "$id" ] || fail "no window titled '$1'"
    echo "$id"
}

# Where a window's client area is on the screen, as "x,y".
place_of() { xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *\([0-9-]*\)/\1/p; s/.*Absolute upper-left Y: *\([0-9-]*\)/\1/p' | paste -sd,; }

title_of() { xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }

press() { xdotool key --delay 30 "$@"; sleep 0.1; }

# A left click at a point of a window, from its top-left corner, menu bar included.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.15
}

client_height() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p'; }

# The height of the main window's menu bar: all of the window above its 117-pixel client area.
menu_height() { echo $(($(client_height "$1") - 117)); }

# A left click at a point of the main window's client area as it is laid out, below the menu.
click_client() { click_at "$1" "$2" $(($(menu_height "$1") + $3)); }

click_code() { click_client "$1" $((216 + 36)) 12; }      # "Код", 73 × 25 at 216,0
click_copy() { click_client "$1" $((216 + 36)) $((24 + 12)); } # "Буфер", 73 × 25 at 216,24

# A left click on the menu bar of the main window, at this many pixels from its left.
click_bar() { click_at "$1" "$2" $(($(menu_height "$1") / 2)); }
click_menu() { click_bar "$1" 20; }    # "Меню"
click_authors() { click_bar "$1" 70; } # "Авторы"

# The visible windows of process $app_pid other than those given: a drop-down just opened.
new_window() {
    local id known
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
            known=0
            for k in "$@"; do [ "$id" = "$k" ] && known=1; done
            [ $known -eq 0 ] && { echo "$id"; return; }
        done
        sleep 0.05
    done
    fail "no new window opened"
}

# A mouse click on item k (from 0) of a drop-down of n items of equal height, or with "hover"
# the pointer only rests on it.
click_item() {
    local id=$1 k=$2 n=$3 x y w h
    eval "$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *\([0-9]*\)/x=\1/p; s/.*Absolute upper-left Y: *\([0-9]*\)/y=\1/p; s/.*Width: *\([0-9]*\)/w=\1/p; s/.*Height: *\([0-9]*\)/h=\1/p')"
    xdotool mousemove $((x + w / 3)) $((y + h * (2 * k + 1) / (2 * n)))
    sleep 0.3
    [ "${4:-click}" = hover ] || xdotool click 1
    sleep 0.15
}

# "Меню" → "Дать комплект для..." → kit K with the mouse: 0 "Штурмовика", 1 "Снайпера",
# 2 "Защитника", 3 "Подрывника". Usage: choose_kit MAIN-WINDOW K
choose_kit() {
    local drop kits
    click_menu "$1"
    drop=$(new_window "$1")
    click_item "$drop" 0 4 hover
    kits=$(new_window "$1" "$drop")
    click_item "$kits" "$2" 4
}

clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }

# Starts the program with these arguments, in the background: a Windows program under Wine,
# in the prefix that WINEPREFIX names.
run_program() {
    if [[ $1 == *.exe ]]; then
        wine "$@" &
    else
        "$@" &
    fi
}

# Waits for process $app_pid to end and checks its exit status.
expect_exit() {
    local status=0
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$app_pid" 2>/dev/null && fail "the program did not end"
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
}

# Says what failed, with the program's output if "$work/program.log" has any, and stops the
# script, also when the failure is found inside a command substitution such as
# main=$(find_window ...), which would otherwise stop only that subshell.
trap 'exit 1' USR1
fail() {
    echo "FAIL: $*" >&2
    [ -s "${work:-}/program.log" ] && sed 's/^/program: /' "$work/program.log" >&2
    [ "$BASHPID" = "$$" ] || kill -s USR1 "$$"
    exit 1
}
