#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program in a window of its own X server, on an accessibility bus
# of its own, and lets the screen-reader client read and play it.
# Usage: run.sh VELVORN_EXECUTABLE
set -euo pipefail
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"
folder="$(mktemp -d)"
xvfb=""
# The X server and the folder go however the walk ends; the bus ends with
# dbus-run-session, which this shell waits for rather than becoming it.
trap '[[ -z "$xvfb" ]] || { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; }; rm -rf "$folder"' EXIT

# shellcheck source=../support/xvfb.sh
source "$here/../support/xvfb.sh"
start_xvfb "$folder"
# The X keyboard library copies strings with strndup from buffers that hold
# no terminating zero; strndup stops at its length, but AddressSanitizer's
# strict string checks read on, so they are off for this test.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:strict_string_checks=0"
export XDG_RUNTIME_DIR="$folder"
export HOME="$folder"
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$0/bus.log" 2>&1 &
    sleep 1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1" >"$0/velvorn.log" 2>&1 &
    /usr/bin/python3 "$2"
    status=$?
    kill %2 %1 2>/dev/null
    # What the program said, when the walk failed.
    [[ $status -eq 0 ]] || sed "s/^/velvorn: /" "$0/velvorn.log" | head -n 60
    exit $status' "$folder" "$program" "$here/read_chart.py"
