#!/bin/sh
# Re-renders all PNGs of the game from their SVG sources (needs rsvg-convert).
set -e
cd "$(dirname "$0")"
r() { rsvg-convert -w "$2" -h "$3" "$1.svg" -o "${4:-$1}.png"; }
r monster0 100 100
r monster1 100 110
r monster2 100 100
r monster3 100 100
r monster4 200 79
r bombe     50  50
r explosion 50  50
r gameover 150 150
r icon      32  32
r icon      48  48 icon48
echo "rendered all PNGs"
