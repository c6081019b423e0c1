#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A game won while the highscore table's lock can never be taken (a directory
# stands where the lock file would be): "NICHT GESPEICHERT!" comes as level 2
# ends, not seconds later, and the table is left as it was. The game is won by
# auf_sieg_spielen (tests/pruefstand/sieg.sh); a lost one fails.
#
#   bash tests/spielerwelt/sperre.sh build/kringlospiel [--openbox]
set -euo pipefail

hier=$(dirname "$(realpath "$0")")
source "$hier/../x11.sh"
source "$hier/../pruefstand/sieg.sh"
spieltest sperre Xvfb xdotool import convert xprop xwininfo xdpyinfo perl --openbox openbox -- "$@"
xvfb_groesse=3200x1600 xvfb_bildspeicher=1
printf 'Kira\r\n 2700\r\n' >"$tmp/spiel/highscore.txt"
cp -p "$tmp/spiel/highscore.txt" "$tmp/tabelle.txt"
mkdir "$tmp/spiel/highscore.txt.lock"

schritt "starting the game under Xvfb${mit_openbox:+ and openbox}"
spiel_starten C.UTF-8
start=$(startseite_fenster)
auf_sieg_spielen Siegerin
schritt "the end of level 2: the box comes at once"
# Level 2 lasts 60 seconds; a save that waited for the lock would come 10 seconds later.
if ! warte_schritt=0.5 warte 66 sichtbar "NICHT GESPEICHERT!"; then
  foto root verloren
  sichtbar "Game Over!" && fehler "the game was lost in level 2, though the monster stood off the screen"
  fehler "no \"NICHT GESPEICHERT!\" in time"
fi
taste_schliesst "NICHT GESPEICHERT!" Return
warte 10 sichtbar "Endlich geschafft" || fehler "no won screen after the box"
cmp -s "$tmp/spiel/highscore.txt" "$tmp/tabelle.txt" || fehler "the table changed"
[ -d "$tmp/spiel/highscore.txt.lock" ] && [ -z "$(ls -A "$tmp/spiel/highscore.txt.lock")" ] ||
  fehler "the directory at the lock's place changed"
[ "$(ls -A "$tmp/spiel" | sort | tr '\n' ' ')" = "highscore.txt highscore.txt.lock kringlospiel " ] ||
  fehler "something was written beside the table: $(ls -A "$tmp/spiel")"
klick_auf "Endlich geschafft" "Zur Startseite"
warte 10 weg "Endlich geschafft" || fehler "the won screen did not close"
spiel_verlassen
echo "PASSED: \"NICHT GESPEICHERT!\" at the end of level 2, nothing written${mit_openbox:+, under openbox}"
