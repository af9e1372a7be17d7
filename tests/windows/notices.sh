#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The third-party notices shipped with varnok.exe name every component its link took, and no
# other: the check passes on the notices the build made, and fails, naming the component, on
# notices that leave one out or name one too many, on a link that took a file of no known
# origin, and on a map the linker wrote in another language than English.
# Usage: notices.sh NOTICES.PY MAP QT-PREFIX BUILD-DIR VERSION NOTICES [EMBEDDED...]
set -uo pipefail
script=$1 map=$2 qt=$3 build=$4 version=$5 notices=$6
shift 6
embedded=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
check() { "$script" check "$1" "$qt" "$build" "$version" "$2" "${embedded[@]}" 2>&1; }
source "$(dirname "$0")/../support/fail.sh"

check "$map" "$notices" || fail "the notices the build made do not pass"

# Notices without zlib's part, the way a list kept by hand goes stale.
python3 - "$notices" >"$work/without-zlib.txt" <<'LEAVE_OUT'
import re, sys
parts = re.split(r"(?m)^(?==+\r?$)", open(sys.argv[1], newline="").read())
sys.stdout.write("".join(p for p in parts if not re.search(r"(?m)^Component: zlib\r?$", p)))
LEAVE_OUT
grep -q '^Component: zlib' "$work/without-zlib.txt" && fail "could not take zlib out of the notices"
answer=$(check "$map" "$work/without-zlib.txt") && fail "notices without zlib passed"
grep -q "linked but not named in the notices: zlib" <<<"$answer" || fail "notices without zlib: $answer"

# Notices that name a component the link did not take: Qt's copy of HarfBuzz, which no Qt
# that scripts/qt-windows builds has.
{ cat "$notices"; printf '\nComponent: harfbuzz\n'; } >"$work/with-harfbuzz.txt"
answer=$(check "$map" "$work/with-harfbuzz.txt") && fail "notices naming harfbuzz passed"
grep -q "named in the notices but not linked: harfbuzz" <<<"$answer" || fail "notices naming harfbuzz: $answer"

# A link that took an archive member from a library nobody installed.
sed 's|^Archive member included to satisfy reference by file (symbol)$|&\n\n/opt/vendor/lib/libvendor.a(vendor.o)\n                              x.o (vendor_call)|' \
    "$map" >"$work/extra.map"
grep -q 'libvendor.a(vendor.o)' "$work/extra.map" || fail "could not add a member to the map"
answer=$(check "$work/extra.map" "$notices") && fail "a member of an unknown library passed"
grep -q "of no known origin, so with no notice: /opt/vendor/lib/libvendor.a" <<<"$answer" ||
    fail "a member of an unknown library: $answer"

# A map the linker wrote in another language, as ld does under a Russian locale: refused, not
# read as a link that took nothing from Qt's archives.
sed 's|^Archive member included to satisfy reference by file (symbol)$|Архивный элемент включён из-за ссылки из файла (символ)|' \
    "$map" >"$work/russian.map"
grep -q '^Архивный элемент' "$work/russian.map" || fail "could not translate the map"
answer=$(check "$work/russian.map" "$notices") && fail "a map in Russian passed"
grep -q "names archives but no member taken from them" <<<"$answer" || fail "a map in Russian: $answer"

echo "PASS: the notices name what the link took; left out, added or unknown, a component is named; a map not in English is refused"
