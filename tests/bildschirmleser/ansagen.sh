#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a screen reader is told during two games, heard off the accessibility
# bus as Orca hears it (atspi.py hoeren): a monster chosen with Space, the start
# of level 1, S on the field (points, time and level), the points as the shop
# opens, the last seconds of level 1 and its pause, S in the pause, the start of
# level 2; then a game whose bar is sold short in the shop, the brown kringlo
# after which the next loses, and Game Over. Level 1 is played out whole: a
# minute of waiting. With --orca it is Orca, Debian's screen reader, that hears
# the game, and what it says is checked.
#
#   bash tests/bildschirmleser/ansagen.sh build/kringlospiel [--openbox] [--orca]
#
# It runs itself on a session bus of its own (bus.sh).
set -euo pipefail
hier=$(dirname "$(realpath "$0")")
source "$hier/bus.sh"
source "$hier/orca.sh"
source "$hier/../pruefstand/sieg.sh"
programm_und_art=() mit_orca=
for a in "$@"; do
  if [ "$a" = --orca ]; then mit_orca=1; else programm_und_art+=("$a"); fi
done
spieltest ansagen Xvfb xdotool import convert xprop xwininfo xdpyinfo dbus-run-session ${mit_orca:+orca unshare script} \
  --openbox openbox -- "${programm_und_art[@]}"
# Wide enough for the monster standing still to live through level 1: brown
# kringlos fall on it less often than on a narrow screen.
xvfb_groesse=1920x1080

gehoert=$tmp/gehoert.txt
# What was said so far, a line each.
gesagt() { if [ -n "$mit_orca" ]; then orca_gesagt; else cat "$gehoert"; fi; }
# The lines heard after line $1.
nach() { gesagt | tail -n +$(($1 + 1)); }
bisher() { gesagt | wc -l; }
# A line after line $1 is wholly the extended regular expression $2.
gehoert_nach() { local neu; neu=$(nach "$1"); grep -qxE -- "$2" <<<"$neu"; }
# Within $1 seconds the screen reader is told $3 (a regular expression) after line $2.
hoert() {
  warte "$1" gehoert_nach "$2" "$3" || fehler "the screen reader was not told \"$3\"; after line $2 it was told:
$(nach "$2")"
}
# Line $2 (a regular expression) was told once after line $1: a screen reader
# that hears a thing twice may say it twice.
einmal() {
  local mal
  mal=$(nach "$1" | grep -cxE -- "$2" || true)
  [ "$mal" = 1 ] || fehler "the screen reader was told \"$2\" $mal times:
$(nach "$1")"
}
# What it was told after line $1, less the bar's shortening, which would come
# if brown kringlos fell on the monster until its bar is short, and the windows
# Orca names as they get the keyboard.
ohne_balken() { nach "$1" | grep -v -e '^Balken kürzer! ' -e ' frame\.$' || true; }

if [ -n "$mit_orca" ]; then
  schritt "Orca and the game under Xvfb${mit_openbox:+ and openbox}, on the accessibility bus"
  atspi baum >/dev/null || true  # the accessibility bus up before Orca looks for it
  auf_dem_desktop=orca_starten
else
  schritt "the listener and the game under Xvfb${mit_openbox:+ and openbox}, on the accessibility bus"
  atspi hoeren >"$gehoert" 2>"$tmp/hoerer.log" &
  anderes_pid=$!  # ended with the rest
  weitere_logs=$tmp/hoerer.log
  warte 20 grep -q hört "$tmp/hoerer.log" || fehler "the listener did not start"
fi
spiel_am_bus_starten
start=$(startseite_fenster)

schritt "a monster chosen with Space is said as chosen"
name_eingeben Kai
wahl=$(monsterwahl_oeffnen)
xdotool windowfocus --sync "$wahl"
if [ -n "$mit_orca" ]; then
  # As a player does: Space once Orca has said the monster the keyboard came to
  # (from "Doch nicht..."), which it then says selected.
  xdotool key Tab
  hoert 10 0 "Redieon, der Königs-Raptor\."
  n=$(bisher)
  xdotool key space
  hoert 10 "$n" "selected( radio button)?"
else
  xdotool key Tab space  # from "Doch nicht..." to the first monster
  hoert 10 0 $'checked\tRedieon, der Königs-Raptor'
fi
klick_auf Monsterauswahl "Den nehm ich!"
warte 10 weg Monsterauswahl || fehler "the monster choice did not close"

schritt "level 1: its start, S, the shop"
n=$(bisher)
feld=$(spiel_beginnen)
hoert 10 "$n" "Level 1 beginnt, 60 Sekunden\."
xdotool windowfocus --sync "$feld"
n=$(bisher)
xdotool key s
hoert 5 "$n" "Punkte: [0-9]+, Zeit: [0-9]+ Sekunden, Level 1\. Der Balken hält noch [0-9]+ braune Kringlos aus\."
sleep 1  # a second telling would have come by now
einmal 0 "Level 1 beginnt, 60 Sekunden\."
einmal "$n" "Punkte: .*"
n=$(bisher)
kiosk_oeffnen >/dev/null
hoert 5 "$n" "Punkte: [0-9]+\.?"
# As a player does, who leaves once Orca has said where they are: left at once
# on a busy machine, Orca said a frame without a name as the field came back.
[ -z "$mit_orca" ] || hoert 5 "$n" "$kiosk_titel frame\."
xdotool key Escape
warte 10 weg "$kiosk_titel" || fehler "Escape did not close the shop"
xdotool windowfocus --sync "$feld"

schritt "the last seconds of level 1 and its pause: a minute"
n=$(bisher)
hoert 75 "$n" "Geschafft! Für den Nächsten Level einfach die Leertaste drücken! Punkte: [0-9]+\."
# Orca ends each thing it says with a full stop.
gezaehlt=$(ohne_balken "$n" | sed '$d; s/\.$//')
[ "$gezaehlt" = "$(printf '%s\n' "Noch 10 Sekunden" "Noch 5 Sekunden" 4 3 2 1)" ] ||
  fehler "the last seconds were told as:
$gezaehlt
in all that was said since:
$(nach "$n")"
n=$(bisher)
xdotool key s
hoert 5 "$n" "Punkte: [0-9]+, Zeit: 0 Sekunden, Level 1\. Der Balken .*\. Geschafft! Für den Nächsten Level einfach die Leertaste drücken!"
n=$(bisher)
xdotool key space
hoert 5 "$n" "Level 2 beginnt, 60 Sekunden\."
xdotool key Escape
warte 10 kein_feld || fehler "Escape did not end the game"

schritt "a game whose bar is sold short: each brown kringlo, then Game Over"
n=$(bisher)
feld=$(spiel_beginnen)
xdotool windowfocus --sync "$feld"
hoert 10 "$n" "Level 1 beginnt, 60 Sekunden\."
warte 10 feld_zu_sehen "$feld" || fehler "the green field did not appear"
read -r _ _ breite hoehe < <(lage "$feld")
balken=$(($(pixelzahl "$feld" 0 $((hoehe - 4)) "$breite" 1 "#C00000") * 15))
[ "$balken" -gt 10000 ] || fehler "the bar is $balken twips wide at the start"
# Sold down to about 2700 twips: more than 1900, so that a brown kringlo
# shortens it at least once before the one that loses.
n=$(bisher)
kiosk_oeffnen >/dev/null
balken_verkaufen $(((balken - 2700) / 200))
warte 10 weg "$kiosk_titel" || fehler "the shop did not close after selling the bar"
hoert 90 "$n" "Game Over! Der Balken ist kürzer als das Monster\. Punkte: [0-9]+\."
davor=$(nach "$n" | grep -v " frame\.$" | grep -B1 -x "Game Over!.*" | head -n1)
[ "$davor" = "Balken kürzer! Der nächste braune Kringlo ist Game Over!" ] ||
  fehler "before Game Over the screen reader was told \"$davor\", not that the next brown kringlo loses"
warte 10 sichtbar "Game Over!" || fehler "no Game Over screen"
taste_schliesst "Game Over!" Escape
spiel_verlassen
echo "-- what the screen reader was told${mit_orca:+ (Orca said)}:"
gesagt
echo "PASSED: ${mit_orca:+Orca said what }a screen reader was told the choice, the levels, S, the shop's points, the last seconds, the pause, the bar and Game Over${mit_openbox:+, under openbox}"
