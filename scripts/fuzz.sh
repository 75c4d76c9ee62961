#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang's libFuzzer into build-fuzz/ and runs
# each for SECONDS seconds (default 60), from its seed corpus in
# fuzz/corpus/NAME. A crash stops the run, leaves its input in build-fuzz/
# and fails the script.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
"$root/scripts/setup.sh" --fuzz
build="$root/build-fuzz"
CXX=clang++-14 cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELVORN_FUZZ=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_model fuzz_commandline
export QT_QPA_PLATFORM=offscreen
for target in fuzz_model fuzz_commandline; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    echo "Fuzzing $target for $seconds s"
    # Messages of refused input go to the closed standard error.
    (cd "$build" && "./fuzz/$target" -max_total_time="$seconds" -close_fd_mask=2 -print_final_stats=1 \
        "$corpus" "$root/fuzz/corpus/$target")
done
echo "fuzzing: no crash in $seconds s for each target"
