#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Ctrl+A in the code box checks every weapon, and "Буфер" then copies 16380; a kit chosen
# through the real menu with the mouse; "Авторы" opens "CopyRight", which Alt+F4 hides and
# "Авторы" shows again; Ctrl+Q ends the program with status 0 while that window is open.
source "$(dirname "$0")/session.sh"

main=$(find_window "$main_title")
activate "$main"

press $(printf 'Tab %.0s' $(seq 12)) # from "Бензопила" into the code box
press ctrl+a                         # "Отметить всё", not select-all
press Tab space                      # "Код"
press shift+Tab
click_copy "$main"
wait_clipboard 16380 || fail "after Ctrl+A the clipboard holds '$(clipboard)'"

# "Меню" → "Дать комплект для..." → "Подрывника", all with the mouse.
choose_kit "$main" 3
click_code "$main"
press shift+Tab
click_copy "$main"
wait_clipboard 10632 || fail "after the kit the clipboard holds '$(clipboard)'"

click_authors "$main"
authors=$(find_window "$authors_title")
[ "$(title_of "$authors")" = "$authors_title" ] || fail "authors title is '$(title_of "$authors")'"

# Moved by the user, then closed with Alt+F4: only hidden. "Авторы" shows it again, once,
# where it was left. (Qt makes a new X window for it, so ids are not compared.)
before=$(place_of "$authors")
xdotool windowmove --sync "$authors" 400 300
# Under load the window was once read at its old place after --sync, and came back where it
# had been moved to: the place is read once the window has left its old one.
wait_for 5 placed_elsewhere "$authors" "$before" || fail "CopyRight was not moved from $before"
left_at=$(place_of "$authors")
activate "$authors"
press alt+F4
wait_for 10 hidden "$authors" || fail "CopyRight still shown after Alt+F4"
shown "$main" && ! ended "$app_pid" || fail "closing CopyRight ended the program"
click_authors "$main"
authors=$(find_window "$authors_title")
[ "$(xdotool search --onlyvisible --name "$(title_pattern "$authors_title")" | wc -l)" -eq 1 ] || fail "more than one CopyRight window"
wait_for 5 placed_at "$authors" "$left_at" || fail "CopyRight came back at $(place_of "$authors"), left at $left_at"

activate "$main"
press ctrl+q
expect_exit 0
echo "PASS: 16380 and 10632 copied, CopyRight shown, Ctrl+Q ended the program with status 0"
