#!/usr/bin/env bash
# Renders the icon and the About picture from their SVG sources (needs
# ImageMagick). The PNGs are committed, so a build never needs this.
set -euo pipefail
cd "$(dirname "$0")/../res"
for size in 16 32 48 64 128 256; do
    convert -background none -density 300 icon.svg -resize "${size}x${size}" "icon-$size.png"
done
cp icon-256.png icon.png
convert -background none about.svg -resize '185x177!' about.png
