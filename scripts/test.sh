#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs the whole test suite: the unit
# tier first, then the end-to-end tier, whose tests say each case as they
# go (the print and screen-reader tests run for minutes).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" --tests
"$root/scripts/build.sh"
cd "$root/build"
ctest --output-on-failure -j"$(nproc)" -L unit
ctest --output-on-failure -j"$(nproc)" -L e2e --verbose
