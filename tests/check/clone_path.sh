#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# ./check and ./start in a clone whose path CMake cannot build in (its own commands leave a
# quote, an &, a $... unquoted) say so in one line, at once, and end with status 2; a clone
# whose path holds a space or a ! is taken, and there the sanitizers' build runs its tests, whose
# options name files of the clone.
# Usage: clone_path.sh BUILD_DIR
set -uo pipefail
source "$(dirname "$0")/../support/fail.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
# In the build tree, whose path CMake builds in, where a TMPDIR's might not be.
work=$(mktemp -d "$1/clone-path.XXXX")
trap 'rm -rf "$work"' EXIT
run() { # FOLDER-NAME SCRIPT [ARGS...]: the script of a clone at that folder, its status and output
    local clone=$work/$1
    ln -s "$source_dir" "$clone"
    status=0
    said=$(timeout 20 "$clone/$2" "${@:3}" 2>&1) || status=$?
    rm "$clone"
}
for name in "quote'd" 'double"quoted' 'a&b' 'a$b' 'a;b' 'a|b' 'a(b)' 'a#b'; do
    for script in check start; do
        run "$name" "$script"
        [ $status -eq 2 ] && [ "$(grep -c . <<<"$said")" -eq 1 ] && grep -q "CMake cannot build in $work/$name, " <<<"$said" ||
            fail "./$script in a clone at '$name' ended with status $status, saying: $said"
    done
done
run "with space!" check no-such-preset
[ $status -eq 2 ] && grep -q "no preset 'no-such-preset'" <<<"$said" || fail "./check refused a clone at 'with space!': $said"

source "$source_dir/tests/package/source_tree.sh"
clone="$work/with space!/varnok"
copy_source_tree "$source_dir" "$clone"
(cd "$clone" && cmake --preset asan && cmake --build --preset asan --target weapons_tests &&
    ctest --preset asan -R '^weapons\.' --output-on-failure) >"$work/asan.log" 2>&1 ||
    { tail -n 20 "$work/asan.log"; fail "the sanitizers' build failed in a clone at 'with space!'"; }
echo "refused, in one line: a clone whose path holds ' \" & \$ ; | ( ) #; taken: one whose path holds a space or a !, where the sanitizers' build passes its tests"
