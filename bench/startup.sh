#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to the first painted frame, the program against a bare window of
# the same widgets, run in turns; prints the medians and their ratio, and
# the peak memory of each.
set -euo pipefail
build="${1:?usage: startup.sh BUILD_DIR [RUNS]}"
runs="${2:-20}"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
measure() {
    local start end rss
    start=$(date +%s%N)
    rss=$("$1")
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $rss"
}
: > /tmp/velvorn-startup.txt
for _ in $(seq "$runs"); do
    echo "velvorn $(measure "$build/bench/startup_velvorn")" >> /tmp/velvorn-startup.txt
    echo "bare $(measure "$build/bench/startup_bare")" >> /tmp/velvorn-startup.txt
done
# The median of a column of one program's lines in a file of timings.
median() { grep "^$2 " "$1" | awk '{print $'"$3"'}' | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
program=$(median /tmp/velvorn-startup.txt velvorn 2); bare=$(median /tmp/velvorn-startup.txt bare 2)
program_rss=$(median /tmp/velvorn-startup.txt velvorn 3); bare_rss=$(median /tmp/velvorn-startup.txt bare 3)
echo "start-up to first frame: program ${program} us, bare ${bare} us, ratio $(awk "BEGIN {printf \"%.2f\", $program / $bare}")"
echo "peak memory: program ${program_rss} kB, bare ${bare_rss} kB, ratio $(awk "BEGIN {printf \"%.2f\", $program_rss / $bare_rss}")"

# Then the same with the window closed at its first frame and the program
# ended as it ends for a user: the first frame and the exit apart, both timed
# from outside.
measure_exit() {
    local start end frame
    start=$(date +%s%N)
    frame=$(VELVORN_BENCH_EXIT=1 "$1" | awk '{print $2}')
    end=$(date +%s%N)
    echo "$(( (frame - start) / 1000 )) $(( (end - frame) / 1000 )) $(( (end - start) / 1000 ))"
}
: > /tmp/velvorn-exit.txt
for _ in $(seq "$runs"); do
    echo "velvorn $(measure_exit "$build/bench/startup_velvorn")" >> /tmp/velvorn-exit.txt
    echo "bare $(measure_exit "$build/bench/startup_bare")" >> /tmp/velvorn-exit.txt
done
for part in "first frame:2" "exit:3" "start-up and exit:4"; do
    name=${part%:*}; column=${part##*:}
    program=$(median /tmp/velvorn-exit.txt velvorn "$column"); bare=$(median /tmp/velvorn-exit.txt bare "$column")
    echo "$name, closed as a user closes it: program ${program} us, bare ${bare} us, ratio $(awk "BEGIN {printf \"%.2f\", $program / $bare}")"
done
