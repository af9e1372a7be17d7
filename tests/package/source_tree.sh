# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that build the Debian package as a packager would, from the source tree.
# copy_source_tree SOURCE_DIR FOLDER: the tree's files, as git sees them, changes not yet
# committed and new files included, build trees and what git ignores left out.
copy_source_tree() {
    mkdir -p "$2"
    git -C "$1" ls-files -z --cached --others --exclude-standard |
        tar -C "$1" --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -C "$2" -xf -
}
