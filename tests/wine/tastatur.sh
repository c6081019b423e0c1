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
# A screen comes and has the keyboard, before the next key is sent to it: the
# program says so in its report, and the X server sends the keys to its window
# (under Wine the two come apart for a moment after a window closes, and a key
# sent then was lost).
kommt() {
  warte 15 sichtbar "$1" || fehler "\"$1\" did not come"
  tastatur_bei "$1"
}
seite_ohne_tastatur() { ! seite_aktiv "$1"; }
x_fokus_bei() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(fenster_der_seite "$1")" ]; }
tastatur_bei() {
  warte 10 seite_aktiv "$1" && warte 10 x_fokus_bei "$1" ||
    fehler "\"${1:-the field}\" does not have the keyboard (X focus on $(xdotool getwindowfocus 2>/dev/null))"
}
# A screen goes; the one below has the keyboard again before the next key, as a
# player sees before typing on (a key sent sooner goes to no screen of the game).
geht() {
  warte 10 weg "$1" || fehler "\"$1\" did not go"
  tastatur_bei "$2"
}

schritt "starting the game"
spiel_starten C.UTF-8
start=$(startseite_fenster)
xdotool mousemove 0 0  # out of the way: no mouse event after this
tastatur_bei "$startseite"
auf "$startseite" Highscoreliste || fehler "\"Highscoreliste\" does not have the keyboard at first"
taste Tab "$startseite" "Spiel verlassen"
taste Tab "$startseite" ""  # the name box
xdotool type --delay 50 "Kai"
taste Tab "$startseite" "Spiel Beginnen!"
taste Return
warte 15 sichtbar "KEIN MONSTER!" || fehler "\"KEIN MONSTER!\" did not come"  # so the name was taken
warte 10 seite_ohne_tastatur "$startseite" || fehler "the box \"KEIN MONSTER!\" does not have the keyboard"
taste Return "$startseite" "Spiel Beginnen!"
geht "KEIN MONSTER!" "$startseite"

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
geht Monsterauswahl "$startseite"
auf "$startseite" Monsterauswahl || fehler "the keyboard did not come back to \"Monsterauswahl\""

schritt "a game: the shop and the game left with Escape"
taste shift+Tab "$startseite" "Spiel Beginnen!"
taste Return
feld_fenster >/dev/null
tastatur_bei ""
taste Return
kommt "Supermarkt für Balken"
auf "Supermarkt für Balken" "Balken: 50 Punkte" || fehler "the first offer does not have the keyboard"
taste Escape
geht "Supermarkt für Balken" ""
taste Escape
warte 10 kein_feld || fehler "Escape did not abandon the game"
tastatur_bei "$startseite"
auf "$startseite" "Spiel Beginnen!" || fehler "the keyboard did not come back to \"Spiel Beginnen!\""

schritt "the instructions and the list, left with Escape"
taste Tab "$startseite" Monsterauswahl
taste Tab "$startseite" Anleitung
taste Return
kommt Anleitung
taste Escape
geht Anleitung "$startseite"
auf "$startseite" Anleitung || fehler "the keyboard did not come back to \"Anleitung\""
taste Tab "$startseite" Highscoreliste
taste Return
kommt Highscoreliste
taste Escape
geht Highscoreliste "$startseite"

schritt "\"Spiel verlassen\" ends the program"
taste Tab "$startseite" "Spiel verlassen"
taste space
warte 15 beendet "$spiel_pid" || fehler "Space on \"Spiel verlassen\" did not end the program"
echo "PASSED: a whole round by keyboard alone"
