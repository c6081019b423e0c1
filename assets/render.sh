#!/bin/sh

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Re-renders all PNGs of the game from their SVG sources (needs rsvg-convert),
# and the Windows icon from the icon's PNGs (needs ImageMagick's convert).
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
# Crisp in the large icon views of desktops and software centres.
r icon      64  64 icon64
r icon     128 128 icon128
r icon     256 256 icon256
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
r icon      16  16 "$tmp/icon16"
convert "$tmp/icon16.png" icon.png icon48.png icon.ico
echo "rendered all PNGs and icon.ico"
