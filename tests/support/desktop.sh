# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests, the packaging tests and the benchmarks: a private X server
# to run the program in, and a user's hands on it: keys, clicks on the main window's controls
# and its menu, and the clipboard. Sourcing it only defines (the windows' layout among it);
# nothing starts until asked.

# Debian's tools, which scripts/deps installs, before anything a caller's PATH finds first:
# pyenv's python3 shim, for one, takes 0.4 s to start, ten times Debian's python3, and a screen
# test starts a Python for every capture it reads.
PATH=/usr/bin:/bin:$PATH
source "$(dirname "${BASH_SOURCE[0]}")/fail.sh"

# The windows as Unit1.ui and Unit2.ui lay them out: main_title, main_client_height,
# main_BitBtn1_x and the like, authors_title... (tests/e2e/layout.py).
laid_out=$(python3 "$(dirname "${BASH_SOURCE[0]}")/../e2e/layout.py" shell) ||
    { echo "could not read the windows' layout" >&2; exit 1; }
eval "$laid_out"

desktop_pids=()

# Runs a command again and again until it succeeds, for at most this many seconds, so that a
# test waits for what it needs as long as that takes and no longer. Returns 1 when the time
# is up. A function given as the command runs in this shell and may leave what it found in
# a variable. Usage: wait_for SECONDS COMMAND [ARGS...]
# Every 50 ms; a command that reads the screen, which costs a capture and a Python, is run
# with poll=0.2 set instead, as one of the tests running beside it would otherwise starve.
wait_for() {
    local deadline=$(($(now_us) + $1 * 1000000))
    shift
    until "$@"; do
        (($(now_us) < deadline)) || return 1
        sleep "${poll:-0.05}"
    done
}
# Microseconds since the epoch; the decimal sign of EPOCHREALTIME follows the locale.
now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }

# Starts a private X server, with a window manager if asked, and exports its DISPLAY. Options
# after those are the server's own.
# Usage: start_x FOLDER [openbox] [XVFB-OPTION...]   (FOLDER receives the display number and
#   the server's log)
start_x() {
    local folder=$1 manager=
    shift
    [ "${1:-}" = openbox ] && manager=openbox && shift
    # -noreset: what a test sets on the server (keyboard layout, resources) outlives its client.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset "$@" 3>"$folder/display" 2>"$folder/x.log" &
    desktop_pids+=($!)
    wait_for 10 test -s "$folder/display" || { echo "the X server did not start" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$folder/display")"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    if [ -n "$manager" ]; then
        # Its cache (a log of sessions) in the scratch folder, not the user's.
        XDG_CACHE_HOME=$folder openbox --sm-disable >/dev/null 2>&1 &
        desktop_pids+=($!)
        wait_for 10 window_manager_runs || { echo "openbox did not start" >&2; return 1; }
        openbox_has_started "$folder" || { echo "openbox showed no window in 10 s" >&2; return 1; }
    fi
}

# Openbox says it runs before it has ended starting. A window mapped in between can stay
# unshown until another event reaches openbox: under load one start in thirty left a test's
# first window unmapped until the test gave up, and a change to a root window's property
# showed it at once. So a window of its own is shown first, the root window being touched
# while it waits, and closed again: openbox then handles every window as it comes.
openbox_has_started() {
    local probe status=0
    xmessage -geometry +0+0 -name openbox-probe probe >"$1/probe.log" 2>&1 &
    probe=$!
    wait_for 10 touched_root_shows openbox-probe || status=1
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    xprop -root -remove _VARNOK_TOUCH || true
    wait_for 10 not_shown openbox-probe || status=1
    return $status
}
touched_root_shows() { xprop -root -f _VARNOK_TOUCH 8s -set _VARNOK_TOUCH 1 && window_titled "$1"; }
not_shown() { ! window_titled "$1"; }

# A window manager says it has taken the screen by this property of the root window, which
# openbox sets once it redirects the windows' requests to itself.
window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Stops what start_x started.
stop_x() {
    [ ${#desktop_pids[@]} -eq 0 ] || kill "${desktop_pids[@]}" 2>/dev/null
    desktop_pids=()
}

# Waits for what a test started in the background, once told to end, to have ended; what has
# not within 10 s is named and killed, so that a server stuck on its way out cannot hold a
# passed test until CTest's timeout.
reap() {
    if ! wait_for 10 no_job_runs; then
        echo "still running 10 s after being told to end, so killed: $(jobs -r)" >&2
        kill -KILL $(jobs -rp) 2>/dev/null
    fi
    wait 2>/dev/null
}
no_job_runs() { [ -z "$(jobs -rp)" ]; }

# A scenario's own desktop: a scratch folder ($work) and an X server with a window manager, or
# with none if "bare" is asked, all of it stopped and removed when the scenario ends, with the
# program it started ($app_pid; under Wine, everything in its prefix), what it added to
# desktop_pids, and Windows' dpi if it set one. Options after "bare" are the X server's.
# Usage: open_session [bare [XVFB-OPTION...]]
open_session() {
    work=$(mktemp -d)
    app_pid=
    trap close_session EXIT
    if [ "${1:-}" = bare ]; then
        start_x "$work" "${@:2}" || fail "the X server did not start"
    else
        start_x "$work" openbox || fail "the X server did not start"
    fi
}
close_session() {
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null
    [ -n "${wine_dpi_set:-}" ] && in_wine reg delete "$wine_desktop" /v LogPixels /f >/dev/null 2>&1
    [[ ${program:-} == *.exe ]] && wineserver -k 2>/dev/null
    stop_x
    reap
    rm -rf "$work"
}

# The window with exactly this title; waits for it to be shown. A minute is a guard against a
# window that never comes, not a measure of speed: beside builds from nothing, CI once saw four
# Wine programs at once take longer than 20 s to show theirs. A wait that long is said.
find_window() {
    local started
    started=$(now_us)
    wait_for 60 window_titled "$1" || fail "no window titled '$1' in 60 s"
    (($(now_us) - started < 20000000)) ||
        echo "'$1' took $((($(now_us) - started) / 1000000)) s to show" >&2
    echo "$found"
}

# Sets $found to a shown window with exactly this title, if there is one now. The search walks
# the whole tree of windows, and one that goes meanwhile (Wine makes and drops several)
# ends it with an X error: that search found nothing, and the next one is asked again.
window_titled() {
    found=$(xdotool search --onlyvisible --name "$(title_pattern "$1")" 2>/dev/null | head -n1)
    [ -n "$found" ]
}
# What X has of windows with exactly this title, shown or not, for a failure to say: none, or
# each with its state (a window mapped but never shown is "IsUnMapped").
windows_titled() {
    local id ids
    ids=$(xdotool search --name "$(title_pattern "$1")" 2>/dev/null)
    [ -n "$ids" ] || { echo "X has no window titled '$1'"; return; }
    for id in $ids; do echo "window $id: $(xwininfo -id "$id" | sed -n 's/^ *Map State: //p')"; done | paste -sd ';'
}
# The pattern xdotool search --name takes for exactly this title.
title_pattern() { echo "^$(printf '%s' "$1" | sed 's/[][\.*^$]/\\&/g')\$"; }

# Where a window's client area is on the screen, and its size: "X Y WIDTH HEIGHT".
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { if (h != "") print x, y, w, h; else exit 1 }'
}

# Where a window's client area is on the screen, as "x,y".
place_of() {
    local x y
    read -r x y _ < <(geometry_of "$1")
    echo "$x,$y"
}
placed_at() { [ "$(place_of "$1")" = "$2" ]; }
placed_elsewhere() { ! placed_at "$1" "$2"; }

title_of() { xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }

# Gives a window the keyboard, as a click on its title bar does, and waits until it takes
# keys: under Wine, once Windows has made it its foreground window (WINE_FOREGROUND names
# the program that says which that is), a moment after X has given it the focus.
activate() {
    xdotool windowactivate --sync "$1"
    [[ ${program:-} == *.exe ]] || return 0
    wait_for 10 wine_foreground_is "$(title_of "$1")" ||
        fail "Windows did not give '$(title_of "$1")' the keyboard, but $(foreground_said); $(x_focus)"
}
# Where X has the keyboard, and the window manager's active window: what a failure says.
x_focus() {
    local focus
    focus=$(xdotool getwindowfocus 2>&1)
    echo "X's focus is on $focus '$(xdotool getwindowname "$focus" 2>&1)', the active window $(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')"
}
wine_foreground_is() { ask_foreground && [ "$foreground" = "$1" ]; }
# Sets $foreground to the title of Windows' foreground window ('' for the desktop's), as the
# program that asks Windows says it in a line. Fails when it said no whole line, which is no
# answer of Windows'; what it and Wine said then, and its status, are kept for a failure to
# show. Its status alone says nothing: Wine may kill a program that has ended (run_program).
ask_foreground() {
    foreground_status=0
    WINEDEBUG=-all,err+all in_wine "${WINE_FOREGROUND:?the program that names the foreground window}" \
        >"$work/foreground.said" 2>"$work/foreground.log" || foreground_status=$?
    foreground=$(tr -d '\r' <"$work/foreground.said")
    foreground_heard
}
foreground_heard() { [ -s "$work/foreground.said" ] && [ -z "$(tail -c 1 "$work/foreground.said")" ]; }
# Windows' foreground window as the last ask found it, for a failure: its title, or why Windows
# was not heard.
foreground_said() {
    if foreground_heard; then
        echo "'$foreground'"
    else
        echo "no answer: $(basename "$WINE_FOREGROUND") said '$foreground' and ended with status $foreground_status ($(tr -d '\r' <"$work/foreground.log" | tail -n 5 | paste -sd ';'))"
    fi
}

# Runs a Windows program of the scenario's own under Wine, in the locale the program under
# test is given (program_locale, if the scenario sets one): each Wine process sets the
# prefix's regional settings to its own locale's, which the program reads at each tick.
in_wine() {
    if [ -n "${program_locale:-}" ]; then
        LC_ALL=$program_locale wine "$@"
    else
        wine "$@"
    fi
}

# A checksum of the picture of the main window's time, which changes each second: its label's
# place as laid out, on to the window's edge, where a longer time goes. On a screen scaled by
# SCALE (1 if none is given) the window and every place in it are that much larger.
# Usage: time_on_screen WINDOW [SCALE]
time_on_screen() {
    local height
    read -r _ _ _ height < <(geometry_of "$1")
    xwd -id "$1" -silent | python3 "$(dirname "${BASH_SOURCE[0]}")/../e2e/pixels.py" "$(awk -v s="${2:-1}" -v h="$height" \
        -v x="$main_Label1_x" -v y="$main_Label1_y" -v high="$main_Label1_height" -v w="$main_client_width" \
        -v client="$main_client_height" 'BEGIN { printf "%d,%d,%d,%d", x * s, h - client * s + y * s, (w - x) * s, high * s }')"
}
# Waits until the main window shows another time than now; returns 1 if it does not within
# 3 s. Once it has, the window has been drawn. Changes come from its first drawing, its
# labels' first filling ("Loading..." until then) and then each tick: the third change at
# the latest is between two times. Usage: wait_clock_change WINDOW [SCALE]
wait_clock_change() { poll=0.2 wait_for 3 time_shown_other "$1" "$(time_on_screen "$1" "${2:-1}")" "${2:-1}"; }
time_shown_other() { [ "$(time_on_screen "$1" "$3")" != "$2" ]; }

# A checksum of what the user sees of the main window, all of it but the clock's labels, which
# tick: left of the labels, and above them. Two lines.
look_of() {
    local menu
    menu=$(menu_height "$1")
    xwd -id "$1" -silent | python3 "$(dirname "${BASH_SOURCE[0]}")/../e2e/pixels.py" \
        "0,0,$main_Label1_x,$((menu + main_client_height))" \
        "$main_Label1_x,0,$((main_client_width - main_Label1_x)),$((menu + main_Label1_y))"
}

# Windows' display dpi in the Wine prefix, for the programs started after it, until the
# session ends: close_session takes the setting away again, also where a timeout ends the
# scenario. "$work/reg.log" holds reg's output, which a failure shows. Usage: wine_dpi DPI
wine_desktop='HKCU\Control Panel\Desktop'
wine_dpi() {
    trap 'exit 1' TERM INT
    wine_dpi_set=1
    local started status=0
    started=$(now_us)
    # With Wine's own errors, which the tests otherwise silence, for a failure to show.
    WINEDEBUG=-all,err+all in_wine reg add "$wine_desktop" /v LogPixels /t REG_DWORD /d "$1" /f \
        >"$work/reg.log" 2>&1 || status=$?
    ((status == 0)) ||
        fail "Wine took no dpi (status $status after $((($(now_us) - started) / 1000)) ms): $(tail -n 10 "$work/reg.log")"
    wineserver -w
}

# Keys and clicks need no pause after them: the X server hands a program its input in the
# order it was made, so what comes next (more input, or a wait for what it did) follows it.
press() { xdotool key --delay 30 "$@"; }

# A left click at a point of a window, from its top-left corner, menu bar included.
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# The height of the main window's menu bar: all of the window above its laid-out client area.
menu_height() {
    local height
    read -r _ _ _ height < <(geometry_of "$1")
    echo $((height - main_client_height))
}

# A left click at a point of the main window's client area as it is laid out, below the menu.
click_client() { click_at "$1" "$2" $(($(menu_height "$1") + $3)); }
# A left click in the middle of a control of the main window, by its name.
click_control() {
    local x=main_$2_x y=main_$2_y width=main_$2_width height=main_$2_height
    click_client "$1" $((${!x} + ${!width} / 2)) $((${!y} + ${!height} / 2))
}

click_code() { click_control "$1" BitBtn1; } # "Код"
click_copy() { click_control "$1" BitBtn2; } # "Буфер"

# A left click on the menu bar of the main window, at this many pixels from its left.
click_bar() { click_at "$1" "$2" $(($(menu_height "$1") / 2)); }
click_menu() { click_bar "$1" 20; }    # "Меню"
click_authors() { click_bar "$1" 70; } # "Авторы"

# A visible window of the program other than those given, the first of which is one of its
# own: a drop-down just opened.
new_window() {
    wait_for 10 unknown_window "$@" || fail "no new window opened"
    echo "$found"
}

# Sets $found to a visible window of the program other than those given, if there is one. The
# program is the process of the first window given (under Wine not $app_pid, which starts it).
unknown_window() {
    local id k known pid
    pid=$(xdotool getwindowpid "$1" 2>/dev/null) || return 1
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        known=0
        for k in "$@"; do [ "$id" = "$k" ] && known=1; done
        [ $known -eq 0 ] && { found=$id; return 0; }
    done
    return 1
}

# Whether a window is shown now, or is not.
shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
hidden() { ! shown "$1"; }

# A mouse click on item k (from 0) of a drop-down of n items of equal height, which then
# closes; or with "hover" the pointer only rests on it.
click_item() {
    local id=$1 k=$2 n=$3 x y w h
    read -r x y w h < <(geometry_of "$id")
    xdotool mousemove $((x + w / 3)) $((y + h * (2 * k + 1) / (2 * n)))
    [ "${4:-click}" = hover ] && return
    xdotool click 1
    # Until it has closed, the drop-down holds the pointer, and a click meant for a window
    # under it would close it instead.
    wait_for 10 hidden "$id" || fail "the drop-down stayed open after its item was clicked"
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

# From the program's start, by keyboard: "Бензопила" (which has the focus) and "Лазер" ticked,
# "Код" pressed, and Shift+Tab back into the code box, which selects the code: 2560, ready to
# be copied.
select_code_2560() {
    press space $(printf 'Tab %.0s' $(seq 10)) space # "Бензопила", on to "Лазер"
    press Tab Tab Tab space shift+Tab                # "Пушка SBC", the code box, "Код"; the code
}

clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }

# Waits until the clipboard holds this text; returns 1 if it never does.
wait_clipboard() { wait_for 10 clipboard_holds "$1"; }
clipboard_holds() { [ "$(clipboard)" = "$1" ]; }

# Copies this text as another program does, which goes on serving it until the desktop ends.
copy_text() {
    printf '%s' "$1" | xclip -quiet -selection clipboard >/dev/null 2>&1 &
    desktop_pids+=($!)
}

# A clipboard manager's stand-in, which owns CLIPBOARD_MANAGER as one does until the desktop
# ends or $manager, its process, is killed.
start_clipboard_manager() {
    python3 "$(dirname "${BASH_SOURCE[0]}")/../e2e/own_selection.py" CLIPBOARD_MANAGER >"$work/manager" &
    manager=$!
    desktop_pids+=($!)
    wait_for 10 grep -qs owned "$work/manager" || fail "the stand-in for a clipboard manager did not start"
}

# Has the programs started after it tell the accessibility bus what they show, as they do for
# a screen reader; ends the scenario where the desktop's session has no such bus.
use_accessibility_bus() {
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
        { echo "no accessibility bus: run ./check to install what the tests need" >&2; exit 1; }
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# The clipboard keeper started from this path that serves this display, if one runs: its pid.
keeper_serving() {
    local pid
    for pid in $(pgrep -f "^$1\$"); do
        if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "DISPLAY=$DISPLAY"; then echo "$pid"; fi
    done
}

# Starts the program with these arguments, in the background: a Windows program under Wine,
# in the prefix that WINEPREFIX names.
run_program() {
    if [[ $1 == *.exe ]]; then
        # Through Windows' `start /wait`, whose exit status is the program's own exit code. Wine
        # kills the Unix process of a program that has not gone a second after it ended (its
        # wineserver's SIGKILL timer), which a busy machine can miss; that process's status is
        # then 137, whatever the program's was.
        wine start /wait /unix "$@" &
    else
        "$@" &
    fi
}

# Ends the program at once, not as a user ends it: under Wine, everything in its prefix, as
# the program itself is not a child of this shell.
stop_program() {
    kill "$app_pid" 2>/dev/null
    [[ ${program:-} == *.exe ]] && wineserver -k 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
}

ended() { ! kill -0 "$1" 2>/dev/null; }
# What a process is doing, for a failure: running, or asleep and where in the kernel.
process_state() { echo "$(sed -n 's/^State:\t//p' "/proc/$1/status" 2>/dev/null), in $(cat "/proc/$1/wchan" 2>/dev/null)"; }

# Waits for process $app_pid to end and checks its exit status. A minute is a guard against a
# program that never ends, not a measure of speed: under ASan, beside the other suites on two
# cores, a program took longer than 10 s to end after its window had gone. A wait that long is
# said.
expect_exit() {
    local status=0 started waited
    started=$(now_us)
    wait_for 60 ended "$app_pid" || fail "the program did not end in 60 s: $(process_state "$app_pid")"
    waited=$((($(now_us) - started) / 1000000))
    ((waited < 10)) || echo "the program took $waited s to end" >&2
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
}
