#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the icon and the About picture from their SVG sources (needs
# ImageMagick). The PNGs are committed, so a build never needs this.
set -euo pipefail
cd "$(dirname "$0")/../res"
for size in 16 32 48 64 128 256; do
    convert -background none -density 300 icon.svg -resize "${size}x${size}" -depth 8 "PNG32:icon-$size.png"
done
convert -background none about.svg -resize '185x177!' -depth 8 PNG24:about.png
convert -background none -density 192 about.svg -resize '370x354!' -depth 8 PNG24:about@2x.png
