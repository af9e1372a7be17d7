#!/usr/bin/env bash
# The copied code outlives the program on Windows: Qt hands it over to the system clipboard
# when the program ends. Under Wine the clipboard lives as long as some Windows program runs,
# as the level editor would, here Notepad: "Бензопила" and "Лазер", "Код", the code selected,
# "Буфер", Ctrl+Q; seconds later the clipboard still gives 2560.
# Usage: clipboard_after_exit.sh PROGRAM   (WINEPREFIX set)
source "$(dirname "$0")/../e2e/session.sh"

main=$(find_window "Varnok - [Qeb]")
wine notepad >/dev/null 2>&1 &
editor=$!
trap 'kill $editor 2>/dev/null; cleanup' EXIT
find_window "Untitled - Notepad" >/dev/null

xdotool windowactivate --sync "$main"
press space $(printf 'Tab %.0s' $(seq 10)) space # "Бензопила", "Лазер"
press Tab Tab Tab space shift+Tab                # "Код", the code selected
click_copy "$main"
[ "$(clipboard)" = "2560" ] || fail "the clipboard holds '$(clipboard)' before the end"
press ctrl+q
expect_exit 0
sleep 4 # longer than Wine lingers once its last program has ended
copied=$(clipboard)
[ "$copied" = "2560" ] || fail "after the program ended the clipboard holds '$copied'"
echo "PASS: 2560 stayed on the clipboard after the program ended"
