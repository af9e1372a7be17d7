#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Tick "Бензопила" and "Лазер" with the keyboard, "Код", Shift+Tab, a mouse click on "Буфер":
# the clipboard holds 2560. Then Alt+F4 ends the program with status 0.
source "$(dirname "$0")/session.sh"

main=$(find_window "$main_title")
[ "$(title_of "$main")" = "$main_title" ] || fail "title is '$(title_of "$main")'"
# Task bars match the window to the installed desktop entry by its class: the program's
# name (under Wine, the .exe's).
class=$(basename "$program")
[ "$(xprop -id "$main" WM_CLASS)" = "WM_CLASS(STRING) = \"$class\", \"$class\"" ] || fail "window class: $(xprop -id "$main" WM_CLASS)"
icons=$(xprop -id "$main" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
[ "$icons" = "Icon (16 x 16) Icon (32 x 32) " ] || fail "window icons: '$icons'"
activate "$main"

select_code_2560
click_copy "$main"

wait_clipboard 2560 || fail "clipboard holds '$(clipboard)'"

press alt+F4
expect_exit 0
echo "PASS: 2560 copied, window closed, exit status 0"
