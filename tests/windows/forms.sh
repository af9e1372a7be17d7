#!/usr/bin/env bash
# Runs the check of both windows as Windows draws them on a private X server.
# Usage: forms.sh FORMS-CHECK   (WINEPREFIX set)
source "$(dirname "$0")/../desktop.sh"
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null; stop_x; rm -rf "$work"' EXIT
start_x "$work" || exit 1
wine "$1" | tr -d '\r'
status=${PIPESTATUS[0]}
exit "$status"
