#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# What the clipboard keeper answers the programs that paste, asked as they ask: for TARGETS
# first, then for the text as one of them. It serves the text as UTF-8 always, and as Latin-1
# (STRING, TEXT, text/plain) only where it is plain ASCII, which reads the same there; anything
# else it refuses. It does not take on a text it cannot serve: none at all, more than it keeps
# (4 MiB), or more than the X server takes in one request.
# Usage: keeper_targets.sh KEEPER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/desktop.sh"
keeper_program=$1
keeper=

# The text kept | the target asked for | what the program pasting gets
served=(
    "2560|TARGETS|TARGETS TIMESTAMP UTF8_STRING text/plain;charset=utf-8 STRING TEXT text/plain"
    "2560|UTF8_STRING|2560"
    "2560|text/plain;charset=utf-8|2560"
    "2560|STRING|2560"
    "2560|TEXT|2560"
    "2560|text/plain|2560"
    "2560|image/png|refused"
    "ф|TARGETS|TARGETS TIMESTAMP UTF8_STRING text/plain;charset=utf-8"
    "ф|UTF8_STRING|ф"
    "ф|text/plain;charset=utf-8|ф"
    "ф|STRING|refused"
    "ф|TEXT|refused"
    "ф|text/plain|refused"
)

paste_as() { python3 "$here/convert_selection.py" CLIPBOARD "$1" 0; }
answered() { [ -s "$work/answer" ]; }

# Starts the keeper with the file's text and waits for its answer ($answer); $keeper is its
# process while it serves, which ends with the session if it is still there.
keep() {
    rm -f "$work/answer"
    "$keeper_program" <"$1" >"$work/answer" &
    keeper=$!
    desktop_pids+=($!)
    wait_for 10 answered || fail "the keeper gave no answer in 10 s"
    answer=$(cat "$work/answer")
}
# Ends the keeper that serves, as another program's copy does.
let_go() {
    copy_text other
    wait_for 5 ended "$keeper" || fail "the keeper goes on after another program took the clipboard"
    keeper=
}

open_session bare
for text in 2560 ф; do
    printf '%s' "$text" >"$work/text"
    keep "$work/text"
    [ "$answer" = kept ] || fail "keeping '$text' the keeper answered '$answer'"
    for row in "${served[@]}"; do
        IFS='|' read -r kept target expected <<<"$row"
        [ "$kept" = "$text" ] || continue
        got=$(paste_as "$target")
        [ "$got" = "$expected" ] || fail "'$text' asked for as $target gave '$got', expected '$expected'"
    done
    let_go
done

# The most it keeps is served whole, in one request; one byte more it does not take on.
head -c $((4 * 1024 * 1024)) /dev/urandom | base64 -w 0 | head -c $((4 * 1024 * 1024)) >"$work/most"
keep "$work/most"
[ "$answer" = kept ] || fail "keeping 4 MiB the keeper answered '$answer'"
[ "$(paste_as UTF8_STRING | head -c -1 | sha256sum)" = "$(sha256sum <"$work/most")" ] ||
    fail "4 MiB kept were not served whole"
let_go

# Text it cannot serve: the keeper says "failed", ends, and leaves the clipboard as it was.
refuses() {
    keep "$1"
    [ "$answer" = failed ] || fail "with $2 the keeper answered '$answer'"
    wait_for 5 ended "$keeper" || fail "with $2 the keeper went on"
    keeper=
    [ "$(clipboard)" = other ] || fail "with $2 the keeper took the clipboard"
}
: >"$work/empty"
refuses "$work/empty" "no text"
cat "$work/most" <(printf x) >"$work/more"
refuses "$work/more" "4 MiB and one byte"
# A server whose largest request (4,194,300 bytes) is less than the text and its request.
mkdir "$work/small"
start_x "$work/small" -maxbigreqsize 1 || fail "the X server with small requests did not start"
copy_text other
wait_clipboard other || fail "no other program's text on the clipboard"
refuses "$work/most" "4 MiB on a server of 4,194,300-byte requests"
echo "PASS: the keeper served 2560 and ф as each target asks, 4 MiB whole, and refused no text, too much and more than one request"
