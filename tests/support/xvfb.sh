# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the screen-reader tests: starts an X server of the test's own on
# a display number nobody uses, logging into FOLDER, and exports DISPLAY once
# the server answers. The server's pid is left in $xvfb for the caller's trap
# to end it.
start_xvfb() {
    local folder="$1" display=99
    while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$folder/xvfb.log" 2>&1 &
    xvfb=$!
    export DISPLAY=":$display"
    # Until it answers a client, at most three minutes: on a machine busy
    # building beside the tests the server may take long to start, and a
    # client started before it would fail.
    for _ in $(seq 1800); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    echo "the X server never answered on $DISPLAY:"
    cat "$folder/xvfb.log"
    return 1
}
