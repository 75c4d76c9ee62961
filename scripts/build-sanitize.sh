#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds with clang into build-sanitize/: every library under
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, and
# instrumented for libFuzzer, so that one build serves both the sanitizer
# suite and the fuzz targets.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" --tests --sanitize
CXX=clang++-14 "$root/scripts/build.sh" "$root/build-sanitize" -DVELVORN_FUZZ=ON
