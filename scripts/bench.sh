#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks (Release) into build-bench/ and runs them: the
# window's events (their own work, and from the input to the painted
# window) and the printed page against their floors, then start-up
# against a bare window of the same widgets.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" --bench
"$root/scripts/build.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DVELVORN_BENCHMARKS=ON -DBUILD_TESTING=ON
# Each event and its floor in turns, many short runs, so that a machine whose
# speed drifts slows both alike; the medians are what the README gives.
"$root/build-bench/bench/bench_events" --benchmark_min_time=0.05 --benchmark_repetitions=31 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
# The same events from the real input to the painted window.
"$root/build-bench/bench/bench_frames" --benchmark_min_time=0.05 --benchmark_repetitions=31 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
"$root/build-bench/bench/bench_pages" --benchmark_min_time=0.5
"$root/bench/startup.sh" "$root/build-bench" 21
"$root/bench/book.sh" "$root/build-bench" 10
