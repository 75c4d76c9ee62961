#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs under AddressSanitizer, UBSan and LeakSanitizer the suites that reach
# memory: the unit tier, the storm of random actions and the command line.
# The print scheduler's and the screen readers' suites, which mostly wait on
# other processes, run in the README's test command only.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build-sanitize.sh"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$root/build-sanitize"
ctest --output-on-failure -j"$(nproc)" -L "unit|memory"
