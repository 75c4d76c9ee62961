# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the screen-reader tests: starts an X server of the test's own,
# logging into FOLDER, and exports DISPLAY once the server answers. The
# server's pid is left in $xvfb for the caller's trap to end it.
start_xvfb() {
    local folder="$1"
    # The server takes a display number nobody uses and writes it once it
    # takes clients, so two tests never share one. -noreset keeps it from
    # starting over each time its last client goes, as the check below does:
    # on a busy machine it would refuse the next client (a window manager)
    # while it starts over.
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
    xvfb=$!
    # Until it answers a client, at most three minutes: on a machine busy
    # building beside the tests the server may take long to start.
    for _ in $(seq 1800); do
        if [[ -s "$folder/display" ]]; then
            export DISPLAY=":$(head -n 1 "$folder/display")"
            xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        fi
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    echo "the X server never answered${DISPLAY:+ on $DISPLAY}:"
    cat "$folder/xvfb.log"
    return 1
}
