#!/bin/sh

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Re-renders the icon's PNGs for the desktop's icon theme from icon.svg (needs
# rsvg-convert), and the Windows icon from them (needs ImageMagick's convert).
# The game draws its pictures from the SVGs itself.
set -e
cd "$(dirname "$0")"
r() { rsvg-convert -w "$2" -h "$3" "$1.svg" -o "${4:-$1}.png"; }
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
echo "rendered the icon's PNGs and icon.ico"
