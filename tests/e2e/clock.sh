#!/usr/bin/env bash
# Under the regional setting given, once the clock has ticked, the labels under the code box
# show the time and the date as that setting writes them, read the way a screen reader
# reads them. The C library's own `date` under the same setting is the judge.
# Run inside a D-Bus session: dbus-run-session -- clock.sh PROGRAM LOCALE
locale=$2
here=$(dirname "$0")
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    { echo "no accessibility bus: run ./check to install what the tests need" >&2; exit 1; }
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export LC_ALL=$locale
source "$here/session.sh"

main=$(find_window "Varnok - [Qeb]")
# Drawn, then changed: the labels read below show the time it is, not the one it started with.
wait_clock_change "$main" || fail "the time shown did not change in 3 s: the window is not drawn, or its clock stopped"
wait_clock_change "$main" || fail "the time shown did not change in 3 s"
from=$(date +%s)
mapfile -t labels < <(/usr/bin/python3 "$here/read_labels.py" "$app_pid" "Varnok - [Qeb]")
to=$(date +%s)
[ ${#labels[@]} -eq 2 ] || fail "labels read: ${labels[*]}"
time=${labels[0]} date=${labels[1]}

shown=
for ((t = from - 1; t <= to; t++)); do
    [ "$time" = "$(date -d "@$t" +%X)" ] && [ "$date" = "$(date -d "@$t" +%x)" ] && shown=$t
done
[ -n "$shown" ] || fail "under $locale the labels read '$time' and '$date'; date says '$(date +%X)' and '$(date +%x)'"

press ctrl+q
expect_exit 0
echo "PASS: under $locale the clock reads '$time' and '$date'"
