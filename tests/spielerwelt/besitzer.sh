#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Screens among other windows on the real program under Xvfb: every modal
# screen and box is transient for the screen that opened it, so a window
# manager brings them back together after "show desktop"; a double click
# whose first click closes the highscore list does not start a game on the
# start page below; Space held on a button presses it once, when let go.
#
#   bash tests/spielerwelt/besitzer.sh build/kringlospiel [--openbox]
set -euo pipefail

source "$(dirname "$(realpath "$0")")/../x11.sh"
spieltest besitzer Xvfb xdotool import convert xprop xwininfo xdpyinfo --openbox openbox wmctrl -- "$@"

schritt "starting the game under Xvfb${mit_openbox:+ and openbox}"
spiel_starten C.UTF-8
start=$(startseite_fenster)
warte 10 startseite_zu_sehen || fehler "the start page does not show"

# The window that WM_TRANSIENT_FOR of window $1 names, in decimal; empty for none.
besitzer() {
  local id
  id=$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
  [ -n "$id" ] && printf '%d\n' "$id"
  true
}
# Window titled $1 must be transient for window $2.
gehoert_zu() {
  warte 10 sichtbar "$1" || fehler "\"$1\" did not open"
  warte 5 gibt "$2" besitzer "$(fenster "$1")" ||
    fehler "\"$1\" is transient for \"$(besitzer "$(fenster "$1")")\", not for its owner $2"
}

schritt "a double click on \"Zurück zur Startseite\" leaves the player on the start page"
liste=$(liste_oeffnen)
read -r x y _ _ < <(lage "$liste")
read -r bx by bw bh < <(steuerelement Highscoreliste "Zurück zur Startseite")
# "Zurück zur Startseite", over "Spiel Beginnen!" where the list opens at the corner.
xdotool mousemove $((x + bx + bw / 2)) $((y + by + bh / 2)) click --repeat 2 --delay 150 1
warte 5 weg Highscoreliste || fehler "the double click did not close the list"
sleep 1.5
sichtbar "KEIN NAME" && fehler "the second click went to \"Spiel Beginnen!\" below"
[ -z "$(ohne_titel kringlospiel)" ] || fehler "the second click started a game"
startseite_zu_sehen || fehler "the start page does not show"

schritt "the list, the monster choice and a message box belong to the start page"
klick_auf "$startseite" Highscoreliste
gehoert_zu Highscoreliste "$start"
if [ -n "$mit_openbox" ]; then
  schritt "\"show desktop\", then the start page raised as a task bar does: the list comes back with it"
  platz=$(lage "$start")
  wmctrl -k on
  warte 5 weg Highscoreliste || fehler "\"show desktop\" left the list"
  wmctrl -i -a "$start"
  warte 5 sichtbar Highscoreliste || fehler "the start page came back without its list"
  warte 5 sichtbar "Das leckerste Kringlospiel" || fehler "the start page did not come back"
  # openbox slides the windows back in; a click before they stand misses as a player's would.
  zurueck() { [ "$(lage "$start")" = "$platz" ]; }
  warte 5 zurueck || fehler "the start page came back at $(lage "$start"), not where it was ($platz)"
  foto root desktop-zurueck
fi
taste_schliesst Highscoreliste Return
klick_auf "$startseite" Monsterauswahl
gehoert_zu Monsterauswahl "$start"
monster0_nehmen
klick_auf "$startseite" "Spiel Beginnen!"  # without a name
gehoert_zu "KEIN NAME" "$start"
taste_schliesst "KEIN NAME" Return

schritt "Space held on the list's button: it closes once, when let go"
liste=$(liste_oeffnen)
xdotool windowfocus --sync "$(fenster Highscoreliste)"
xdotool keydown space
for _ in $(seq 30); do  # far longer than the keyboard's delay: many repeats
  sichtbar Highscoreliste || { xdotool keyup space; fehler "a repeat of the held Space pressed the button"; }
  sleep 0.1
done
xdotool keyup space
warte 5 weg Highscoreliste || fehler "letting Space go did not press the button"
sleep 1
sichtbar Highscoreliste && fehler "the list opened again"
startseite_zu_sehen || fehler "the start page does not show"

schritt "\"Spiel verlassen\""
spiel_verlassen
echo "PASSED: owners of modal screens and boxes, a double click over the start page, Space held${mit_openbox:+, under openbox}"
