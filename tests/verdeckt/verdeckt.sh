#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Covered screens on the real program under Xvfb: a maximized screen under
# another holds no full-screen picture (the start page under the field, the
# field under the shop), and when the cover goes it is there at once, intact,
# with no blank frame between (watched point by point as fast as the X server
# answers), and with the keyboard back on it.
#
#   bash tests/verdeckt/verdeckt.sh build/kringlospiel build/farbfolge [--openbox]
#
# --openbox plays under openbox, and also restores the shop: the field then
# shows around it again and holds its picture.
set -euo pipefail

farbfolge=$(realpath "$2")
source "$(dirname "$(realpath "$0")")/../x11.sh"
spieltest verdeckt Xvfb xdotool import convert compare xprop xwininfo xdpyinfo --openbox openbox -- "$1" "${3:-}"

schritt "starting the game under Xvfb${mit_openbox:+ and openbox}"
spiel_starten C.UTF-8
start=$(startseite_fenster)
IFS=, read -r breite hoehe < <(bildschirm)

# How many pictures of nearly the whole screen the game shares with the X server
# (backing stores of maximized screens).
bilder() {
  local bereich rechte rest n=0
  while read -r bereich rechte rest; do
    [[ $rechte == *s ]] && [ $((16#${bereich#*-} - 16#${bereich%-*})) -ge $((breite * hoehe * 3)) ] && n=$((n + 1))
  done <"/proc/$spiel_pid/maps"
  echo "$n"
}
bilder_sind() { [ "$(bilder)" -eq "$1" ]; }
# What to look at when a count is wrong: the game's shared mappings and its windows.
befund() {
  echo "--- shared mappings of the game:"
  grep -E ' ..s. ' "/proc/$spiel_pid/maps" || true
  echo "--- its windows:"
  xwininfo -root -tree | grep -i kringlospiel || true
}
# The colour of pixel x y of a screenshot $1 as RRGGBB.
farbe() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p'; }
# Points of the screen where the field shows its labels and its bar, which a
# falling kringlo only now and then crosses: "x,y" each.
punkte=(115,36 110,60 $((breite / 2)),$((hoehe - 4)))
# The screen in screenshots $1-1.png to $1-5.png, a fifth of a second apart: a
# kringlo falling by shows in one of them at a point, not in most.
fotos() { local i; for i in 1 2 3 4 5; do import -silent -window root "$1-$i.png"; sleep 0.2; done; }
# Arguments for farbfolge: each point with the colour that most of the screenshots
# $1-N.png show there, and the colours allowed on the way after it ($2).
ziele() {
  local p i
  for p in "${punkte[@]}"; do
    echo "$p,$(for i in 1 2 3 4 5; do farbe "$1-$i.png" ${p%,*} ${p#*,}; done | sort | uniq -c | sort -rn |
                 awk 'NR == 1 { print $2 }')${2:-}"
  done
}
# The kringlos' rings: on the running field, one may lie over a point, its edge
# blending into what is below.
ringe=,~C04000,~008000,~C0C000
# Runs farbfolge on the points with their colours in screenshots $1-N.png while the
# command after it makes window $2, the cover, go; $3 is --bewegt where the
# screen below moves (the field, which a kringlo may cross), else --steht.
ohne_zwischenbild() {
  local bilder=$1 decke=$2 art=$3 unterwegs= ziel
  shift 3
  if [ "$art" = --bewegt ]; then unterwegs=$ringe; else art=; fi
  mapfile -t ziel < <(ziele "$bilder" "$unterwegs")
  "$farbfolge" 10 "$decke" $art "${ziel[@]}" >"$tmp/folge" 2>&1 &
  local pid=$!
  warte 5 grep -q bereit "$tmp/folge" || fehler "farbfolge did not start: $(cat "$tmp/folge")"
  "$@"
  wait "$pid" || fehler "not straight from the cover to the screen below:
$(cat "$tmp/folge")"
  cat "$tmp/folge"
}

warte 10 bilder_sind 1 || fehler "the start page alone holds $(bilder) full-screen pictures, not 1"

schritt "a name and monster 0"
name_und_monster0 Kringlotester
# A spot on the page itself, which has the focus once the game starts: no
# control is there, so the place is the page's own, in twips.
klick_twips "$start" 13500 9750
warte 5 hat_tastatur "$start" || fehler "the start page does not have the keyboard"
sleep 0.5
fotos "$tmp/startseite"

schritt "the field covers the start page"
feld=$(spiel_beginnen)
warte 10 feld_zu_sehen "$feld" || fehler "the green field did not appear"
warte 10 bilder_sind 1 || fehler "the field over the start page: $(bilder) full-screen pictures, not 1"
fotos "$tmp/feld"

schritt "the shop covers the field"
kiosk=$(kiosk_oeffnen)
warte 5 fuellt_arbeitsflaeche "$kiosk" || fehler "the shop is not maximized"
warte 10 bilder_sind 1 || { befund; fehler "the shop over the field: $(bilder) full-screen pictures, not 1"; }

if [ -n "$mit_openbox" ]; then
  schritt "the restored shop: the field shows around it"
  titel_doppelklick "$kiosk"
  warte 5 eval '! fuellt_arbeitsflaeche "$kiosk"' || fehler "the shop was not restored"
  read -r x _ _ _ < <(lage "$kiosk")
  read -r l _ _ _ < <(rahmen "$kiosk")
  links_gruen() { [ "$(anteil "$feld" 0 100 $((x - l)) $((hoehe - 200)) "#00FF00")" -ge 60 ]; }
  warte 5 links_gruen || fehler "the field does not show around the restored shop"
  # The field's own again; the start page stays covered, and the restored shop's is smaller.
  warte 10 bilder_sind 1 || fehler "the field beside the restored shop: $(bilder) full-screen pictures, not 1"
  titel_doppelklick "$kiosk"
  warte 5 fuellt_arbeitsflaeche "$kiosk" || fehler "the shop did not maximize again"
  warte 10 bilder_sind 1 || fehler "the shop maximized again: $(bilder) full-screen pictures, not 1"
fi

schritt "the shop goes: the field at once"
ohne_zwischenbild "$tmp/feld" "$kiosk" --bewegt klick_auf "$kiosk_titel" "Tschüss!"
warte 10 weg "Supermarkt für Balken" || fehler "the shop did not close"
warte 5 hat_tastatur "$feld" || fehler "the field does not have the keyboard after the shop"
warte 10 bilder_sind 1 || fehler "the field after the shop: $(bilder) full-screen pictures, not 1"

schritt "the field goes: the start page at once, as it was"
# The field's window as it is now: the X server may have given it a new one since it
# first showed, and the old one is then no longer there to watch go.
feld=$(feld_fenster)
ohne_zwischenbild "$tmp/startseite" "$feld" --steht xdotool key Escape
import -silent -window root "$tmp/startseite-danach.png"
anders=$(compare -metric AE "$tmp/startseite-1.png" "$tmp/startseite-danach.png" null: 2>&1 || true)
[ "$anders" = 0 ] || fehler "the start page is not as it was: $anders pixels differ"
warte 5 hat_tastatur "$start" || fehler "the start page does not have the keyboard after the game"
# The keyboard is back on "Monsterauswahl", the last button clicked: on to "Anleitung" and press it.
xdotool key Tab Return
warte 10 sichtbar Anleitung || fehler "the keys did not reach the start page's controls"
warte 10 bilder_sind 1 || fehler "the start page after the game: $(bilder) full-screen pictures, not 1"

echo "PASSED: covered screens hold no picture and come back at once, intact, with the keyboard${mit_openbox:+, under openbox}"
