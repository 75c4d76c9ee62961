#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the desktop's own screen reader, Orca, headless: an X server and a
# window manager of their own, a private D-Bus session with the
# accessibility bus, speech-dispatcher speaking through espeak-ng into a
# null audio driver, and a print scheduler with a queue that prints nowhere.
# Then the program, and the keyboard walk that checks what Orca said. Every server it starts ends however the walk ends.
# Usage: run.sh VELVORN_EXECUTABLE
set -euo pipefail
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"
folder="$(mktemp -d)"
xvfb=""
cupsd=""
finish() {
    # speech-dispatcher leaves its daemon running; it is ended by its pid file.
    for pidfile in "$folder"/run/speech-dispatcher/pid/*.pid; do
        [[ -e "$pidfile" ]] && kill "$(cat "$pidfile")" 2>/dev/null
    done
    [[ -z "$xvfb" ]] || { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; }
    [[ -z "$cupsd" ]] || { kill "$cupsd" 2>/dev/null; wait "$cupsd" 2>/dev/null; }
    rm -rf "$folder"
}
trap finish EXIT

# shellcheck source=../support/xvfb.sh
source "$here/../support/xvfb.sh"
start_xvfb "$folder"
export HOME="$folder/home" XDG_RUNTIME_DIR="$folder/run" XDG_CONFIG_HOME="$folder/config"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher" "$folder/orca"
chmod 700 "$XDG_RUNTIME_DIR"
# No sound card: espeak-ng speaks into libao's null driver, which keeps
# speech-dispatcher (and so Orca) going.
printf '%s\n' 'AudioOutputMethod "libao"' 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"' \
    'DefaultModule espeak-ng' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo "default_driver=null" >"$HOME/.libao"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:strict_string_checks=0"
# A print scheduler of the walk's own, with one queue that throws its pages
# away: Print opens the title prompt, which the walk closes without printing.
mkdir -p "$folder/cups/spool" "$folder/cups/tmp" "$folder/cups/cache" "$folder/cups/state"
printf '%s\n' "Listen $folder/cups/cups.sock" 'Browsing No' 'WebInterface No' 'DefaultPolicy open' \
    '<Policy open>' '<Limit All>' 'Order deny,allow' '</Limit>' '</Policy>' >"$folder/cups/cupsd.conf"
printf '%s\n' "ServerRoot $folder/cups" "RequestRoot $folder/cups/spool" "TempDir $folder/cups/tmp" \
    "CacheDir $folder/cups/cache" "StateDir $folder/cups/state" "ErrorLog $folder/cups/error_log" \
    "AccessLog $folder/cups/access_log" "PageLog $folder/cups/page_log" 'FileDevice Yes' 'SystemGroup root' \
    >"$folder/cups/cups-files.conf"
/usr/sbin/cupsd -f -c "$folder/cups/cupsd.conf" -s "$folder/cups/cups-files.conf" &
cupsd=$!
export CUPS_SERVER="$folder/cups/cups.sock"
# Until it says it runs, at most three minutes.
for _ in $(seq 1800); do
    [[ "$(lpstat -r 2>/dev/null)" == "scheduler is running" ]] && break
    sleep 0.1
done
# A raw queue: CUPS 2.4 warns that raw queues will go, and still makes it.
lpadmin -p walk -E -v file:///dev/null -m raw 2>/dev/null
lpadmin -d walk

dbus-run-session -- bash -c '
    folder="$0"; program="$1"; here="$2"
    # Waits up to three minutes for a command to succeed: each server is
    # waited for by what it does, not for a fixed time, and a machine busy
    # building besides may take long. What the servers said is shown when
    # one never answers.
    await() {
        for _ in $(seq 1800); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
        echo "never: $*"
        tail -n 20 "$folder"/xvfb.log "$folder"/bus.log "$folder"/openbox.log "$folder"/orca.log 2>/dev/null; exit 1
    }
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$folder/bus.log" 2>&1 &
    openbox >"$folder/openbox.log" 2>&1 &
    await dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress
    # The window manager answers for the desktops once it manages the screen.
    await xdotool get_num_desktops
    /usr/bin/python3 "$here/orca_logged.py" "$folder/orca.debug" -u "$folder/orca" -d braille \
        -d braille-monitor >"$folder/orca.log" 2>&1 &
    # Orca says so once it listens.
    await grep -q "SPEECH OUTPUT: .Screen reader on" "$folder/orca.debug"
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$folder/velvorn.log" 2>&1 &
    /usr/bin/python3 "$here/walk.py" "$folder/orca.debug"
    status=$?
    kill %4 %3 %2 %1 2>/dev/null
    [[ $status -eq 0 ]] || { sed "s/^/velvorn: /" "$folder/velvorn.log" | head -n 40;
                             sed "s/^/orca: /" "$folder/orca.log" | tail -n 20; }
    exit $status' "$folder" "$program" "$here"
