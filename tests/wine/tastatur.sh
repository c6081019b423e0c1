#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole round by keyboard alone, with no mouse event, where no screen reader
# can look (under Wine): the windows by their titles, and the control that has
# the keyboard from the program's control report. Name, monster (the arrows
# between the pictures), a game started, the shop left with Escape, the game
# abandoned with Escape, the instructions and the list left with Escape, and
# "Spiel verlassen". On Linux tests/bildschirmleser/ plays the same through AT-SPI.
#
#   bash tests/wine/tastatur.sh build-windows/kringlospiel-1.0-windows-x64   (under Wine)
#   bash tests/wine/tastatur.sh build/kringlospiel
set -euo pipefail
hier=$(dirname "$(realpath "$0")")
source "$hier/../x11.sh"
befehle_da Xvfb xdotool import convert xprop xwininfo xdpyinfo openbox
spielplatz tastatur "$(realpath "$1")"
mit_openbox=1

# A key, and where the keyboard must be then: in screen $2, on the control named $3.
taste() {
  xdotool key --clearmodifiers "$1"
  [ $# -lt 3 ] || auf "$2" "$3" || fehler "after $1 the keyboard is on \"$(fokus_im_bericht "$2")\" in \"$2\", not on \"$3\""
}
fokus_gleich() { [ "$(fokus_im_bericht "$1")" = "$2" ]; }
auf() { warte 10 fokus_gleich "$1" "$2"; }
kommt() { warte 15 sichtbar "$1" || fehler "\"$1\" did not come"; }
geht() { warte 10 weg "$1" || fehler "\"$1\" did not go"; }

schritt "starting the game"
spiel_starten C.UTF-8
start=$(startseite_fenster)
xdotool mousemove 0 0  # out of the way: no mouse event after this
auf "$startseite" Highscoreliste || fehler "\"Highscoreliste\" does not have the keyboard at first"
taste Tab "$startseite" "Spiel verlassen"
taste Tab "$startseite" ""  # the name box
xdotool type --delay 50 "Kai"
taste Tab "$startseite" "Spiel Beginnen!"
taste Return
kommt "KEIN MONSTER!"  # so the name was taken
taste Return "$startseite" "Spiel Beginnen!"
geht "KEIN MONSTER!"

schritt "a monster by keys"
taste Tab "$startseite" Monsterauswahl
taste space
kommt Monsterauswahl
auf Monsterauswahl "Doch nicht..." || fehler "\"Doch nicht...\" does not have the keyboard at first"
taste Tab Monsterauswahl monster0.svg
taste Right Monsterauswahl monster1.svg
taste Right Monsterauswahl monster2.svg
taste space
taste Tab Monsterauswahl monster3.svg
taste Tab Monsterauswahl monster4.svg
taste Tab Monsterauswahl "Den nehm ich!"
taste Return
geht Monsterauswahl
auf "$startseite" Monsterauswahl || fehler "the keyboard did not come back to \"Monsterauswahl\""

schritt "a game: the shop and the game left with Escape"
taste shift+Tab "$startseite" "Spiel Beginnen!"
taste Return
feld_fenster >/dev/null
taste Return
kommt "Supermarkt für Balken"
auf "Supermarkt für Balken" "Balken: 50 Punkte" || fehler "the first offer does not have the keyboard"
taste Escape
geht "Supermarkt für Balken"
taste Escape
warte 10 kein_feld || fehler "Escape did not abandon the game"
auf "$startseite" "Spiel Beginnen!" || fehler "the keyboard did not come back to \"Spiel Beginnen!\""

schritt "the instructions and the list, left with Escape"
taste Tab "$startseite" Monsterauswahl
taste Tab "$startseite" Anleitung
taste Return
kommt Anleitung
taste Escape
geht Anleitung
auf "$startseite" Anleitung || fehler "the keyboard did not come back to \"Anleitung\""
taste Tab "$startseite" Highscoreliste
taste Return
kommt Highscoreliste
taste Escape
geht Highscoreliste

schritt "\"Spiel verlassen\" ends the program"
taste Tab "$startseite" "Spiel verlassen"
taste space
warte 15 beendet "$spiel_pid" || fehler "Space on \"Spiel verlassen\" did not end the program"
echo "PASSED: a whole round by keyboard alone"
