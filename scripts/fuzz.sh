#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each fuzz target for SECONDS seconds (default 60), side by side, from
# its seed corpus in fuzz/corpus/NAME, in the sanitizer build. A crash stops
# that target's run, leaves its input in build-sanitize/ and fails the
# script.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="$root/build-sanitize"
"$root/scripts/build-sanitize.sh"
export QT_QPA_PLATFORM=offscreen
declare -A pids
for target in fuzz_model fuzz_commandline; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    echo "Fuzzing $target for $seconds s"
    # Messages of refused input go to the closed standard error.
    (cd "$build" && "./fuzz/$target" -max_total_time="$seconds" -close_fd_mask=2 -print_final_stats=1 \
        "$corpus" "$root/fuzz/corpus/$target" >"$build/$target.log" 2>&1) &
    pids[$target]=$!
done
status=0
for target in "${!pids[@]}"; do
    wait "${pids[$target]}" || { status=1; cat "$build/$target.log"; }
done
[[ $status -eq 0 ]] || { echo "fuzzing found a crash"; exit 1; }
tail -n 12 "$build"/fuzz_*.log
echo "fuzzing: no crash in $seconds s for each target"
