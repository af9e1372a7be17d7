#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The shortcuts in a keyboard layout, pressed as real key codes through XTest: Ctrl and the
# key that types A in the layout's Latin letters, or stands where A is on a PC keyboard in a
# layout without them, ticks every weapon from the code box; Ctrl and the R key unticks
# them. The code box's own editing keys follow the keys too: Ctrl and the V key pastes another
# program's text, C copies it, X cuts it, and Z undoes the cut, which "Буфер" then shows.
# Ctrl and the Q key ends the program with status 0. "Буфер" shows what was ticked.
# Usage: layouts.sh PROGRAM LAYOUT[:GROUP]   (e.g. us, fr, ru, or us,ru:1 for the Russian
# group of us,ru locked)
asked=$2
layouts=${asked%%:*} group=
[ "$asked" != "$layouts" ] && group=${asked#*:}
here=$(cd "$(dirname "$0")" && pwd)
before_program() {
    setxkbmap -layout "$layouts" || fail "no layout $layouts"
    [ -z "$group" ] || python3 "$here/keycodes.py" --group "$group"
}
source "$here/session.sh"

# PC keyboard key codes: Control, Shift, Tab, Space, and the keys by where they are.
ctrl=37 shift=50 tab=23 space=65 key_a=38 key_q=24 key_r=27 key_c=54 key_v=55 key_x=53 key_z=52
# In AZERTY the keys typing A and Q are each other's places, and so are those of Z and W.
[ "$layouts" = fr ] && key_a=24 key_q=38 key_z=25
keys() { python3 "$here/keycodes.py" "$@"; }

main=$(find_window "$main_title")
activate "$main"
keys $(printf "$tab %.0s" $(seq 12))                        # from "Бензопила" into the code box
# The layout is the one asked for: the A key alone types its letter there.
keys "$key_a" "$tab" "$shift+$tab" "$tab" "$tab" "$space"   # typed, selected, "Буфер"
case $layouts in *ru) expected=ф ;; *) expected=a ;; esac
wait_clipboard "$expected" || fail "under $asked the A key typed '$(clipboard)', not '$expected'"
keys "$shift+$tab" "$shift+$tab"                            # back into the code box
keys "$ctrl+$key_a"
keys "$tab" "$space" "$shift+$tab" "$tab" "$tab" "$space"  # "Код", the code selected, "Буфер"
wait_clipboard 16380 || fail "under $asked, after Ctrl+A in the code box the clipboard holds '$(clipboard)'"

keys "$shift+$tab" "$shift+$tab" "$ctrl+$key_r"            # back into the code box, Ctrl+R
keys "$tab" "$space" "$shift+$tab" "$tab" "$tab" "$space"
wait_clipboard 0 || fail "under $asked, after Ctrl+R the clipboard holds '$(clipboard)'"

# Another program's text on the clipboard, then a mark of its own before each key that copies,
# so that what lands there is the key's doing.
offer() { copy_text "$1" && wait_clipboard "$1" || fail "under $asked the clipboard did not take '$1'"; }
offer 4096
keys "$shift+$tab" "$shift+$tab" "$ctrl+$key_v"              # into the code box, its 0 selected, pasted over
offer mark
keys "$tab" "$shift+$tab" "$ctrl+$key_c"                     # out and back in: all of it selected, copied
wait_clipboard 4096 || fail "under $asked, after Ctrl+V and Ctrl+C in the code box the clipboard holds '$(clipboard)'"
offer mark
keys "$ctrl+$key_x"
wait_clipboard 4096 || fail "under $asked, after Ctrl+X in the code box the clipboard holds '$(clipboard)'"
# Undone, the cut gives the text back; after a copy in its place, undo would take the paste
# back (0), and with no undo the box would be empty and "Буфер" copy nothing.
offer mark
keys "$ctrl+$key_z" "$tab" "$shift+$tab" "$tab" "$tab" "$space" # undone, selected, "Буфер"
wait_clipboard 4096 || fail "under $asked, after Ctrl+X and Ctrl+Z in the code box \"Буфер\" copied '$(clipboard)'"

keys "$ctrl+$key_q"
expect_exit 0
echo "PASS: under $asked Ctrl+A, Ctrl+R and Ctrl+Q, and the code box's Ctrl+V, C, X and Z follow the keys"
