#!/bin/sh
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The files that cannot take the version from the build say the version the build has: the
# Windows manifest and resources, the Debian changelog, the manual page.
# Usage: versions.sh SOURCE_DIR VERSION
set -u
. "$(dirname "$0")/expect.sh"
source_dir=$1 version=$2
commas=$(echo "$version" | sed 's/\./, /g')
cd "$source_dir" || exit 1
expect resources/varnok.manifest "version=\"$version\""
expect resources/Project1.rc "FILEVERSION $commas"
expect resources/Project1.rc "VALUE \"FileVersion\", \"$version\\0\""
expect debian/changelog "varnok ($version)"
expect resources/varnok.1 "\"varnok $version\""
[ $status -eq 0 ] && echo "every file says version $version"
exit $status
