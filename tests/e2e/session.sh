# Sourced by the end-to-end scenarios: starts a private X server with a window manager, then
# the program in it, and stops them all when the scenario ends. Helpers drive the program
# with real input and read the real clipboard.
set -uo pipefail

program=$1
for tool in Xvfb openbox xdotool xclip xprop; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run ./check to install what the tests need" >&2; exit 1; }
done

work=$(mktemp -d)
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
    [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/program.log" ] && sed 's/^/program: /' "$work/program.log" >&2
    exit 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/x.log" &
x_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "the X server did not start"
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
sleep 0.3

"$program" >"$work/program.log" 2>&1 &
app_pid=$!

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

# A left click at a point of the window's client area, below the menu bar if it has one.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.15
}

client_height() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p'; }

# The program's visible windows other than those given: a drop-down that has just opened.
new_window() {
    local id known
    for _ in $(seq 40); do
        for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
            known=0
            for k in "$@"; do [ "$id" = "$k" ] && known=1; done
            [ $known -eq 0 ] && { echo "$id"; return; }
        done
        sleep 0.05
    done
    fail "no new window opened"
}

# A mouse click on item k (from 0) of a drop-down of n items of equal height.
click_item() {
    local id=$1 k=$2 n=$3 x y w h
    eval "$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *\([0-9]*\)/x=\1/p; s/.*Absolute upper-left Y: *\([0-9]*\)/y=\1/p; s/.*Width: *\([0-9]*\)/w=\1/p; s/.*Height: *\([0-9]*\)/h=\1/p')"
    xdotool mousemove $((x + w / 3)) $((y + h * (2 * k + 1) / (2 * n)))
    sleep 0.3
    [ "${4:-click}" = hover ] || xdotool click 1
    sleep 0.15
}

clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }

# Waits for the program to end and checks its exit status.
expect_exit() {
    local status=0 n
    for n in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$app_pid" 2>/dev/null && fail "the program did not end"
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
}
