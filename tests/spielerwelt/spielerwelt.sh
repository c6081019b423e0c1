#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Nested loops and the keyboard on the real program under Xvfb, as a player
# meets them: "Sorry!" stays up while the shop's cart drives off and the shop
# unloads under it; Enter held on "Kaufen!" answers box after box; Enter and
# Space press the highscore list's only button; Tab leaves the instructions'
# text box. The program must live through all of it.
#
#   bash tests/spielerwelt/spielerwelt.sh build/kringlospiel [--openbox]
set -euo pipefail

source "$(dirname "$(realpath "$0")")/../x11.sh"
spieltest spielerwelt Xvfb xdotool import convert xprop xwininfo xdpyinfo --openbox openbox -- "$@"

schritt "starting the game under Xvfb${mit_openbox:+ and openbox}"
spiel_starten C.UTF-8
start=$(startseite_fenster)
warte 10 startseite_zu_sehen || fehler "the start page does not show"
lebt() { beendet "$spiel_pid" && fehler "the program ended"; true; }

schritt "Enter and Space press the highscore list's button"
for taste in Return space; do
  klick_auf "$startseite" Highscoreliste
  taste_schliesst Highscoreliste "$taste"
done

schritt "Tab leaves the instructions' text box, Enter then presses \"Zur Startseite\""
klick_auf "$startseite" Anleitung
warte 10 sichtbar Anleitung || fehler "the instructions did not open"
xdotool windowfocus --sync "$(fenster Anleitung)"
xdotool key Tab
taste_schliesst Anleitung Return

schritt "a name, a monster, a game"
name_und_monster0 Kringlotester

# From the start page to the shop of a fresh game; sets kiosk.
zum_kiosk() {
  feld=$(spiel_beginnen)
  xdotool windowfocus --sync "$feld"
  kiosk=$(kiosk_oeffnen)
  # Three times "Balken: 50 Punkte": more than a few seconds of play can pay.
  for _ in 1 2 3; do klick_auf "$kiosk_titel" "Balken: 50 Punkte"; done
  klick_auf "$kiosk_titel" "Tschüss!"  # the cart drives off
}
# Escape on the field brings the start page back.
zur_startseite() {
  warte 10 seite_sichtbar "" || fehler "the field is not back"
  xdotool windowfocus --sync "$(ohne_titel "$spiel_klasse")"
  xdotool key Escape
  warte 10 startseite_zu_sehen || fehler "Escape did not bring the start page back"
}

schritt "\"Kaufen!\" right after \"Tschüss!\": \"Sorry!\" stays while the shop drives off"
zum_kiosk
klick_auf "$kiosk_titel" "Kaufen!"
warte 5 sichtbar "Sorry!" || fehler "no \"Sorry!\" box"
warte 10 weg "Supermarkt für Balken" || fehler "the shop did not drive off under the box"
lebt
sichtbar "Sorry!" || fehler "the box went with the shop"
taste_schliesst "Sorry!" Return
lebt
zur_startseite

schritt "Enter held on \"Kaufen!\" while the cart drives off"
zum_kiosk
xdotool key Tab  # from "Tschüss!" to "Kaufen!"
xdotool keydown Return
gesehen=
for _ in $(seq 25); do  # far longer than the drive-off: the repeats answer box after box
  sichtbar "Sorry!" && gesehen=1
  sleep 0.1
done
xdotool keyup Return
[ -n "$gesehen" ] || fehler "holding Enter on \"Kaufen!\" showed no \"Sorry!\""
lebt
# Held on, Enter reopened the shop from the field; a box may still wait.
sleep 0.5
sichtbar "Sorry!" && taste_schliesst "Sorry!" Return
if sichtbar "Supermarkt für Balken"; then
  klick_auf "$kiosk_titel" "Tschüss!"
  warte 10 weg "Supermarkt für Balken" || fehler "the shop did not close"
fi
lebt
zur_startseite

schritt "\"Spiel verlassen\""
spiel_verlassen
echo "PASSED: list and instructions by keyboard, \"Sorry!\" over a closing shop, Enter held on \"Kaufen!\""
