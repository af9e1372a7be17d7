#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a scenario in a D-Bus session of its own, with a runtime folder of its own: the
# accessibility bus puts its socket there, and without one in ~/.cache/at-spi, where scenarios
# running side by side would share one socket, and each, on ending, take it from the others.
# Usage: own_dbus_session.sh COMMAND [ARGS...]
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$@"
