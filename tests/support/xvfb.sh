# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the screen-reader tests: starts an X server of the test's own on
# a display number nobody uses, logging into FOLDER, and exports DISPLAY. The
# server's pid is left in $xvfb for the caller's trap to end it.
start_xvfb() {
    local folder="$1" display=99
    while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$folder/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
    export DISPLAY=":$display"
}
