#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window maximised as a user does it: with the maximise button of the title bar that
# the window manager draws. Maximised, the window fills the screen and is painted all over, its
# controls in the corner and the rest in the window's colour; restored with the same button, it
# has its laid-out size again; made larger by the window manager, it is painted all over too.
# That is under Wine, as on Windows. On X11 the program's size hints fix the window at its
# laid-out size (least and most), so the window manager offers no maximise: there the scenario
# checks those hints, and would maximise too the day it is offered; and as a window manager that
# ignores the hints would, it makes the window larger, which must be painted all over as well.
# Usage: maximise.sh PROGRAM
here=$(cd "$(dirname "$0")" && pwd)
source "$here/session.sh"

main=$(find_window "$main_title")
activate "$main"

# The title bar's buttons, as openbox draws them: iconify, maximise, close at its right end.
click_maximise() {
    local left right top x y width
    read -r left right top _ < <(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r x y width _ < <(geometry_of "$main")
    xdotool mousemove $((x + width + right - 27)) $((y - top / 2)) click 1
}

size_of() {
    local width height
    read -r _ _ width height < <(geometry_of "$main")
    echo "${width}x$height"
}

other_size() { [ "$(size_of)" != "$1" ]; }

# Waits until the window has another size than the one given; prints it.
resized_from() {
    wait_for 5 other_size "$1" || fail "the window kept its size $1"
    size_of
}

# Painted all over, within the time a window takes to be drawn: right of and below the
# laid-out client area (under the menu bar, at the top left) everything has the window's
# colour, which shows right of the "Код" button. What is 30 pixels or more down the window is
# below its menu bar; 30 more past the client area's height, below the client area too.
painted() {
    xwd -id "$main" -silent >"$work/maximised.xwd" || return 1
    PYTHONPATH=$here python3 - "$work/maximised.xwd" >"$work/painted" <<'CHECK'
import sys
import layout
from xwd import Picture
picture = Picture.read(sys.argv[1])
code = layout.MAIN.control("BitBtn1")
ground = picture.rgb(code.x + code.width + 3, 30)
outside = [(x, y) for y in range(30, picture.height, 3) for x in range(layout.MAIN.client_width + 5, picture.width, 3)]
outside += [(x, y) for y in range(30 + layout.MAIN.client_height + 30, picture.height, 3) for x in range(0, picture.width, 3)]
wrong = [(x, y) for x, y in outside if picture.rgb(x, y) != ground]
if wrong:
    print(f"{len(wrong)} of {len(outside)} pixels outside the controls are not the window's colour "
          f"{ground}, the first at {wrong[0]}: {picture.rgb(*wrong[0])}")
    sys.exit(1)
CHECK
}

# Makes the window larger, as a user's Alt+right-drag in openbox does, and checks that it is
# painted all over at that size.
make_larger() {
    xdotool windowsize "$main" $((${laid_out%x*} + 200)) $((${laid_out#*x} + 150))
    larger=$(resized_from "$laid_out")
    poll=0.2 wait_for 5 painted ||
        fail "made larger to $larger $1, the window is not painted all over: $(cat "$work/painted")"
}

laid_out=$(size_of)
if ! xprop -id "$main" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MAXIMIZE_HORZ; then
    [[ $program == *.exe ]] && fail "the window manager offers no maximise for the Windows program's window"
    # What the program does for that on X11: its size hints hold the window at its laid-out size.
    hints=$(xprop -id "$main" WM_NORMAL_HINTS)
    least=$(sed -n 's/.*program specified minimum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")
    most=$(sed -n 's/.*program specified maximum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")
    [ "$least" = "$laid_out" ] && [ "$most" = "$laid_out" ] ||
        fail "the window manager offers no maximise, but the window's size hints do not fix it at $laid_out: $hints"
    shown "$main" || fail "the window is not shown"
    # A window manager that ignores the hints gives the window the size it is asked for: with
    # openbox gone, the X server itself does.
    kill "${desktop_pids[1]}" && wait "${desktop_pids[1]}"
    make_larger "with no window manager to hold it to its size hints"
    xdotool windowfocus --sync "$main" # no window manager gives it the keyboard back
    press ctrl+q
    expect_exit 0
    echo "PASS (X11, no maximise here): the window's size hints fix it at $laid_out, least and most, so the window manager offers no maximise; made larger to $larger all the same, painted all over"
    exit 0
fi

click_maximise
maximised=$(resized_from "$laid_out")
poll=0.2 wait_for 5 painted || fail "maximised to $maximised, the window is not painted all over: $(cat "$work/painted")"
click_maximise
restored=$(resized_from "$maximised")
[ "$restored" = "$laid_out" ] || fail "restored, the window is $restored, laid out $laid_out"
# Wine gives the window manager no size limits for the window.
make_larger "by the window manager"
press ctrl+q
expect_exit 0
echo "PASS: maximised from the title bar to $maximised, painted all over; restored to $laid_out; made larger by the window manager to $larger, painted all over"
