#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A screen that changes its size during a game, on a real X server (Xorg with
# its dummy driver; Xvfb has one size only): the maximized field fits the new
# screen, bar and monster at its bottom, and the start page does too; the
# instructions, open while the screen shrinks below their design, are drawn
# smaller and stay on it.
#
#   bash tests/spielerwelt/aufloesung.sh build/kringlospiel [--openbox]
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: Xorg takes a config of its own only from root"
  exit 77
fi
mit_xorg=1
source "$(dirname "$(realpath "$0")")/../x11.sh"
spieltest aufloesung Xorg xrandr xdotool import convert xprop xwininfo xdpyinfo --openbox openbox -- "$@"

schritt "starting the game on Xorg${mit_openbox:+ and openbox}"
spiel_starten C.UTF-8
xrandr -s 1024x768
start=$(startseite_fenster)

schritt "a name, a monster, a game"
name_und_monster0 Kringlotester
feld=$(spiel_beginnen)
warte 10 fuellt_arbeitsflaeche "$feld" || fehler "the field does not fill the screen: $(lage "$feld")"

# The bar (dark red) in the lowest 40 rows of the screen, where a player sees it.
balken_am_unteren_schirmrand() {
  local w h
  IFS=, read -r w h < <(bildschirm)
  [ "$(pixelzahl root 0 $((h - 40)) "$w" 40 "#C00000")" -gt 0 ]
}

for groesse in 800x600 1024x768; do
  schritt "the screen changes to $groesse"
  xrandr -s "$groesse"
  warte 10 gibt "${groesse/x/,}" bildschirm || fehler "xrandr did not change the screen"
  warte 10 fuellt_arbeitsflaeche "$feld" ||
    fehler "the field does not fit the $groesse screen: $(lage "$feld"), work area $(arbeitsflaeche)"
  warte 10 balken_am_unteren_schirmrand || fehler "the bar is not at the bottom of the $groesse screen"
  beendet "$spiel_pid" && fehler "the program ended"
done

schritt "Escape: the start page fits the screen too"
xrandr -s 800x600
warte 10 gibt "800,600" bildschirm || fehler "xrandr did not change the screen"
xdotool windowfocus --sync "$feld"
xdotool key Escape
warte 10 fuellt_arbeitsflaeche "$start" || fehler "the start page does not fit: $(lage "$start")"

schritt "the instructions, open while the screen shrinks, are drawn smaller and stay on it"
xrandr -s 1024x768
warte 10 gibt "1024,768" bildschirm || fehler "xrandr did not change the screen"
warte 10 fuellt_arbeitsflaeche "$start" || fehler "the start page does not fit: $(lage "$start")"
klick_auf "$startseite" Anleitung
warte 10 sichtbar Anleitung || fehler "the instructions did not open"
anleitung=$(fenster Anleitung)
read -r _ _ _ hoehe < <(lage "$anleitung")
xrandr -s 800x600
warte 10 gibt "800,600" bildschirm || fehler "xrandr did not change the screen"
kleiner() { read -r _ _ _ h < <(lage "$anleitung"); [ "$h" -lt "$hoehe" ] && im_arbeitsbereich "$anleitung"; }
warte 10 kleiner || fehler "the instructions do not fit the 800x600 screen: $(lage "$anleitung"), frame $(rahmen "$anleitung")"
klick_auf Anleitung "Zur Startseite"
warte 10 weg Anleitung || fehler "\"Zur Startseite\" did not close the instructions"
spiel_verlassen
echo "PASSED: field, start page and instructions follow the screen's size${mit_openbox:+, under openbox}"
