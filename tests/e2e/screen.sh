#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# What the user sees of both windows at every scale, read off the screen. At each scale the
# real program is started on a private X server, every weapon is ticked and "Код" pressed by
# keyboard, the authors window is opened from the menu, and then a code is typed into the
# code box; both windows are captured as the screen shows them once they have settled, the
# main window's captions with another program's window active, so that no focus frame or
# cursor is drawn on them. screen_ink.py then measures every text's ink
# against its ink at 100 %, the line under the menu bar is held whole, and the focus frame
# the window starts with on "Бензопила" clear of its caption. Both windows must also appear at the same place of the screen at
# every scale. The menu "Меню" is opened and captured too, to see what face menus are drawn in.
# Usage: screen.sh PROGRAM SCALE...   (the first SCALE is the 100 % one the others are held to)
#   SCALE is "plain" (the screen as it is), "factor:F" (Qt's QT_SCALE_FACTOR), "xft:DPI" (the
#   desktop's Xft.dpi) or, for a Windows program under Wine, "dpi:DPI" (Windows' display
#   setting; WINEPREFIX set). SCREENSHOTS=FOLDER keeps the captures there as PNG.
#   DESIGN_WIDTHS names the program, built as the program under test is, that says where the
#   menus' font puts their letters at a scale (tests/DesignWidths.cpp).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/desktop.sh"
program=$1
shift
: "${DESIGN_WIDTHS:?the program that says where the font of the menus puts their letters}"
# The clock in Russian formats: the same length at every time of day. Wine's probes of the
# scenario run in them too (in_wine): one started in another locale turned the clock to
# "10:42:07 AM" halfway through a scale.
program_locale=ru_RU.UTF-8

open_session
# A window of another program, away from the windows, to take the focus from them.
xmessage -geometry +960+700 -name elsewhere "elsewhere" >"$work/elsewhere.log" 2>&1 &
desktop_pids+=($!)
wait_for 20 window_titled "elsewhere" ||
    fail "xmessage showed no window titled 'elsewhere' in 20 s ($(windows_titled elsewhere))$(ended $! && echo "; it ended: $(cat "$work/elsewhere.log")")"
elsewhere=$found
# The pointer left of where any window comes: the X server starts it at the screen's middle,
# which the main window covers at 200 %, and a box under it is drawn as hovered.
xdotool mousemove 20 20

is_active() { [ "$(xdotool getactivewindow 2>&1)" = "$1" ]; }

# Waits until the date is shown too: the time shows 250 ms after the start and changes each
# second, the date shows 1100 ms after the start; the time's third change is later than that.
wait_date_shown() {
    for _ in 1 2 3; do
        wait_clock_change "$1" "$factor" || fail "the time shown did not change"
    done
}

# Sets the screen's scale for the next start of the program, and $factor to it.
scale_to() {
    unset QT_SCALE_FACTOR
    xrdb -remove 2>/dev/null # an Xft.dpi set for the scale before
    case $1 in
    plain) factor=1 ;;
    factor:*) export QT_SCALE_FACTOR=${1#factor:} && factor=$QT_SCALE_FACTOR ;;
    xft:*)
        echo "Xft.dpi: ${1#xft:}" | xrdb -nocpp -merge || fail "xrdb could not set Xft.dpi"
        factor=$(awk -v dpi="${1#xft:}" 'BEGIN { print dpi / 96 }') ;;
    dpi:*)
        wine_dpi "${1#dpi:}"
        factor=$(awk -v dpi="${1#dpi:}" 'BEGIN { print dpi / 96 }') ;;
    *) fail "no such scale: $1" ;;
    esac
}

# Where the menus' font puts the letters of their texts at the scale set, for screen_ink.py to
# hold the screen to; in the program's locale, which picks the fonts as the program's does.
design_widths() {
    if [[ $program == *.exe ]]; then
        in_wine "$DESIGN_WIDTHS" | tr -d '\r'
    else
        LC_ALL=$program_locale "$DESIGN_WIDTHS"
    fi
}

# Captures a window once what it shows has settled: the same for 0.6 s, longer than a cursor
# stays on or off, and other than the fingerprint given, if one is. Keeps the capture as NAME
# and prints its fingerprint.
# Usage: capture WINDOW NAME main|selected|authors|menu [BEFORE]
capture() {
    local last= now same=0
    for _ in $(seq 50); do
        xwd -id "$1" -silent >"$work/$2.xwd" || fail "could not capture $2"
        now=$(python3 "$here/screen_ink.py" fingerprint "$work/$2.xwd" "$3" "$factor")
        if [ "$now" = "$last" ] && [ "$now" != "${4:-}" ]; then same=$((same + 1)); else same=0; fi
        ((same >= 3)) && { echo "$now"; return; }
        last=$now
        sleep 0.2
    done
    fail "$2 did not settle: the window kept changing, or never changed from before"
}

# One scale: the program from its start to its end, captured on the way.
run_at() {
    local name=$1 main authors menu typed
    LC_ALL=$program_locale run_program "$program" >"$work/program.log" 2>&1
    app_pid=$!
    main=$(find_window "$main_title")
    places+=("$name-main $(place_of "$main")")
    activate "$main"
    capture "$main" "$name-main-start" main >/dev/null # the focus frame on "Бензопила", as started
    press ctrl+a $(printf 'Tab %.0s' $(seq 13)) space # every weapon, then "Код"
    press F10 Right Return                            # "Авторы"
    authors=$(find_window "$authors_title")
    places+=("$name-authors $(place_of "$authors")")
    activate "$authors"
    capture "$authors" "$name-authors" authors >/dev/null
    press alt+F4
    activate "$main"
    wait_date_shown "$main"
    # Focus frames and the cursor go when another program's window is active.
    active=$(capture "$main" "$name-main-active" main)
    xdotool windowactivate --sync "$elsewhere"
    wait_for 5 is_active "$elsewhere" || fail "the other program's window did not become active"
    capture "$main" "$name-main-code" main "$active" >/dev/null
    activate "$main"
    active=$(capture "$main" "$name-main-active" main)
    press shift+Tab 8 7 1 6 Tab # into the code box, whose code is selected, replaced; on to "Код"
    capture "$main" "$name-main-typed" main "$active" >/dev/null
    typed=$(python3 "$here/screen_ink.py" fingerprint "$work/$name-main-typed.xwd" selected "$factor")
    press shift+Tab # back into the code box, whose code is selected
    capture "$main" "$name-main-selected" selected "$typed" >/dev/null
    press Tab
    press F10 Down # "Меню" opened from the keyboard
    menu=$(new_window "$main")
    capture "$menu" "$name-menu" menu >/dev/null
    press Escape Escape
    wait_for 10 hidden "$menu" || fail "the menu stayed open after Escape"
    press ctrl+q
    expect_exit 0
    [[ $program == *.exe ]] && wineserver -w
}

places=()
scales=()
for scale in "$@"; do
    name=${scale//[:.]/-}
    scale_to "$scale"
    design_widths >"$work/$name-design" 2>"$work/design.log"
    grep -q '^bar ' "$work/$name-design" && grep -q '^menu ' "$work/$name-design" ||
        fail "$(basename "$DESIGN_WIDTHS") said nothing of the menus at $scale: $(tail -n 3 "$work/design.log")"
    [ -z "${SCREENSHOTS:-}" ] || { mkdir -p "$SCREENSHOTS" && cp "$work/$name-design" "$SCREENSHOTS/"; }
    run_at "$name"
    scales+=("$name=$factor")
    echo "captured at $scale (scale $factor)"
done

# The places of both windows, which the screen's scale does not change. Under Wine the client
# area is further down by Windows' title bar, which grows with the dpi: there forms-check
# checks the window's place in Windows' own terms.
for window in main authors; do
    reference=
    for place in "${places[@]}"; do
        [[ ${place% *} == *-$window ]] || continue
        x=${place#* } y=${place##*,}
        x=${x%,*}
        [ -n "$reference" ] || reference=$x,$y
        if ((x - ${reference%,*} > 1 || ${reference%,*} - x > 1)) ||
            { [[ $program != *.exe ]] && ((y - ${reference#*,} > 1 || ${reference#*,} - y > 1)); }; then
            fail "${place% *}: the $window window is at $x,$y, at 100 % at $reference"
        fi
    done
done
echo "ok   both windows are at the same place at every scale: ${places[*]}"

python3 "$here/screen_ink.py" measure "$work" "${scales[0]%=*}" "${scales[@]}"
