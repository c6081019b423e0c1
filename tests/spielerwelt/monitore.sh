#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Two monitors side by side: one X screen of 3286 x 1080 split by xrandr into
# 1920 x 1080 and 1366 x 768 (RandR monitors, as a desktop with two displays
# has them). The start page is moved to the other monitor between games, as a
# player drags it; every screen it opens must open on its monitor: the monster
# choice, the instructions and the list inside it with their frames, the field
# and the shop filling it.
#
#   bash tests/spielerwelt/monitore.sh build/kringlospiel [--openbox]
set -euo pipefail

source "$(dirname "$(realpath "$0")")/../x11.sh"
spieltest monitore Xvfb xrandr xdotool import convert xprop xwininfo xdpyinfo --openbox openbox wmctrl -- "$@"

# Each monitor as "x y w h"; the first is the primary one, where Qt opens new windows.
declare -A monitor=([links]="0 0 1920 1080" [rechts]="1920 0 1366 768")
zwei_monitore() {
  xrandr --setmonitor links 1920/508x1080/286+0+0 none
  xrandr --setmonitor rechts 1366/361x768/203+1920+0 none
  xrandr --listmonitors | grep -q rechts || fehler "xrandr made no second monitor"
}

# Window $1 (named $2 in messages) fills monitor $3, or lies on it where $4 is "drauf".
auf_monitor() {
  local pruefung=fuellt_arbeitsflaeche
  [ "${4:-}" = drauf ] && pruefung=im_arbeitsbereich
  warte 10 "$pruefung" "$1" "${monitor[$3]}" || {
    foto root "monitore-$2"
    fehler "$2 opened at $(lage "$1") with the frame $(rahmen "$1"), not on monitor $3 (${monitor[$3]})"
  }
}

# The player moves the maximized start page to monitor $1: under a manager it
# is restored, dragged there and maximized again; on a bare X server it is moved
# there as it is, and must fill that monitor by itself.
startseite_nach() {
  local mx my
  read -r mx my _ _ <<<"${monitor[$1]}"
  if [ -n "$mit_openbox" ]; then
    wmctrl -i -r "$start" -b remove,maximized_vert,maximized_horz
    sleep 0.5
    xdotool windowmove "$start" $((mx + 40)) $((my + 40))
    sleep 0.5
    wmctrl -i -r "$start" -b add,maximized_vert,maximized_horz
  else
    xdotool windowmove "$start" "$mx" "$my"
  fi
  auf_monitor "$start" "the start page" "$1"
  warte 10 startseite_zu_sehen || fehler "the start page does not show on monitor $1"
}

# A game from the start page on monitor $1: every screen it opens lies there.
runde() {
  schritt "the start page on monitor $1: monster choice, instructions, field, shop and list open there"
  startseite_nach "$1"
  local wahl anleitung feld kiosk liste
  klick_auf "$startseite" Anleitung
  warte 10 sichtbar Anleitung || fehler "the instructions did not open"
  anleitung=$(fenster Anleitung)
  auf_monitor "$anleitung" "the instructions" "$1" drauf
  klick_auf Anleitung "Zur Startseite"
  warte 10 weg Anleitung || fehler "\"Zur Startseite\" did not close the instructions"
  wahl=$(monsterwahl_oeffnen)
  auf_monitor "$wahl" "the monster choice" "$1" drauf
  monster0_nehmen
  feld=$(spiel_beginnen)
  auf_monitor "$feld" "the field" "$1"
  xdotool windowfocus --sync "$feld"
  kiosk=$(kiosk_oeffnen)
  auf_monitor "$kiosk" "the shop" "$1"
  klick_auf "$kiosk_titel" "Tschüss!"
  warte 10 weg "$kiosk_titel" || fehler "\"Tschüss!\" did not close the shop"
  xdotool windowfocus --sync "$feld"
  xdotool key Escape
  warte 10 kein_feld || fehler "Escape did not end the game"
  auf_monitor "$start" "the start page after the game" "$1"
  liste=$(liste_oeffnen)
  auf_monitor "$liste" "the list" "$1" drauf
  liste_schliessen
}

schritt "two monitors on one Xvfb screen${mit_openbox:+ under openbox}"
xvfb_groesse=3286x1080
auf_dem_desktop=zwei_monitore
spiel_starten C.UTF-8
start=$(startseite_fenster)
auf_monitor "$start" "the start page" links
name_eingeben Kringlotester
runde rechts
runde links
runde rechts
spiel_verlassen
echo "PASSED: every screen opens on the monitor of the start page, moved between games${mit_openbox:+, under openbox}"
