#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game starts on Wayland: the real program on a headless Weston, its start
# page checked by colour on a screenshot of the compositor.
#
#   bash tests/wayland/wayland.sh build/kringlospiel
set -euo pipefail

hier=$(dirname "$(realpath "$0")")
source "$hier/../x11.sh"
befehle_da weston weston-screenshooter convert
spielplatz wayland "$(realpath "$1")"
spiel_log=$tmp/spiel.log weitere_logs=$tmp/weston.log
laufzeit=$tmp/laufzeit  # the Wayland session's runtime directory

schritt "starting a headless Weston"
# --debug lets weston-screenshooter take pictures.
env -i XDG_RUNTIME_DIR="$laufzeit" HOME="$tmp" PATH=/usr/bin:/bin \
  weston --backend=headless-backend.so --use-pixman --debug --socket=kringlo --width=1024 --height=768 \
  >"$tmp/weston.log" 2>&1 &
anderes_pid=$!
warte 20 test -S "$laufzeit/kringlo" || fehler "Weston did not start"

schritt "starting the game on Wayland"
env -i XDG_RUNTIME_DIR="$laufzeit" WAYLAND_DISPLAY=kringlo HOME="$tmp" XDG_DATA_HOME="$tmp/daten" LANG=C.UTF-8 \
  PATH=/usr/bin:/bin QT_QPA_PLATFORM=wayland "$tmp/spiel/kringlospiel" >"$tmp/spiel.log" 2>&1 &
spiel_pid=$!

# How many pixels of colour $2 (#RRGGBB) the picture file $1 shows.
pixel_im_bild() { convert "$1" -depth 8 ppm:- | farbzahl "$2"; }
# A new screenshot of the whole output; its name in $bild.
aufnehmen() {
  rm -f "$tmp"/wayland-screenshot-*.png
  (cd "$tmp" && XDG_RUNTIME_DIR="$laufzeit" WAYLAND_DISPLAY=kringlo weston-screenshooter >/dev/null 2>&1) || return 1
  bild=$(ls "$tmp"/wayland-screenshot-*.png 2>/dev/null | head -n1)
  [ -n "$bild" ]
}
# The maximized start page: mostly magenta, the orange name box, the green
# "Highscoreliste" button with its flat face (169 x 33 pixels less border and caption).
startseite_aufgenommen() {
  aufnehmen || return 1
  [ "$(pixel_im_bild "$bild" "#FF00FF")" -ge $((1024 * 768 / 2)) ] &&
    [ "$(pixel_im_bild "$bild" "#FF8000")" -ge 12000 ] &&
    [ "$(pixel_im_bild "$bild" "#00C000")" -ge 3500 ]
}
warte 30 startseite_aufgenommen || fehler "no start page on the Wayland screenshot${bild:+ (magenta $(pixel_im_bild "$bild" "#FF00FF"), orange $(pixel_im_bild "$bild" "#FF8000"), green $(pixel_im_bild "$bild" "#00C000"))}"
kill -0 "$spiel_pid" 2>/dev/null || fehler "the game ended"
echo "PASSED: the start page shows on Wayland"
