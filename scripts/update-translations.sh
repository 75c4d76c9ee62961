#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings translations/*.ts up to date with the texts marked in the sources:
# new texts come in unfinished, texts no longer marked are dropped.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bin="$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)"
"$bin/lupdate" -I . -no-obsolete -locations none -tr-function-alias QT_TRANSLATE_NOOP+=VELVORN_NAME \
    model text res ui controls print app \
    -ts translations/velvorn_{de,fr,es,it,pt_BR}.ts
