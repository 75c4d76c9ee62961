#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The blues scale in twelve keys: one process writing a 12-page book against
# twelve processes writing a sheet each, as the README's loop does, run in
# turns; prints the medians of the wall times and the bytes written.
set -euo pipefail
build="${1:?usage: book.sh BUILD_DIR [RUNS]}"
runs="${2:-10}"
velvorn="$build/app/velvorn"
export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work}"
now() { date +%s%N; }
mapfile -t keys < <("$velvorn" --list keys --file-names)
for _ in $(seq "$runs"); do
    rm -f "$work"/*.pdf
    start=$(now)
    "$velvorn" --scale blues --key all --export "$work/book.pdf"
    echo "book $(( ($(now) - start) / 1000 ))" >> "$work/times"
    start=$(now)
    for key in "${keys[@]}"; do
        "$velvorn" --scale blues --key "$key" --export "$work/blues-$key.pdf"
    done
    echo "sheets $(( ($(now) - start) / 1000 ))" >> "$work/times"
done
median() { grep "^$1 " "$work/times" | awk '{print $2}' | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
book=$(median book); sheets=$(median sheets)
book_bytes=$(stat -c %s "$work/book.pdf")
sheet_bytes=$(cat "$work"/blues-*.pdf | wc -c)
echo "blues in 12 keys: one book ${book} us, ${book_bytes} bytes; 12 sheets ${sheets} us, ${sheet_bytes} bytes"
echo "book / sheets: time $(awk "BEGIN {printf \"%.2f\", $book / $sheets}"), size $(awk "BEGIN {printf \"%.2f\", $book_bytes / $sheet_bytes}")"
