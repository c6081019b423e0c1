#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Two monitors side by side: one X screen of 3286 x 1080 split by xrandr into
# 1920 x 1080 and 1366 x 768 (RandR monitors, as a desktop with two displays
# has them). The start page is moved to the other monitor between games, as a
# player drags it; every screen it opens must open on its monitor: the monster
# choice, the instructions and the list inside it with their frames, whole and
# at the size that fits them there, the field and the shop filling it. With
# --skalen L:R the monitors have scales of their own (QT_SCREEN_SCALE_FACTORS,
# whole numbers). The right monitor is unplugged twice, under "KEIN MONSTER!"
# and under "Sorry!": the box and the screens below it come onto the left one,
# the box whole and at its size.
#
#   bash tests/spielerwelt/monitore.sh build/kringlospiel [--skalen L:R] [--openbox]
set -euo pipefail

programm_und_art=("$1")
shift
declare -A skala=([links]=1 [rechts]=1)
while [ $# -gt 0 ]; do
  case $1 in
    --skalen) IFS=: read -r "skala[links]" "skala[rechts]" <<<"$2"; shift ;;
    *) programm_und_art+=("$1") ;;
  esac
  shift
done
source "$(dirname "$(realpath "$0")")/../x11.sh"
spieltest monitore Xvfb xrandr xdotool import convert xprop xwininfo xdpyinfo --openbox openbox wmctrl -- \
  "${programm_und_art[@]}"

# Each monitor as "x y w h" in device pixels; the first is the primary one,
# where Qt opens new windows.
declare -A monitor=([links]="0 0 1920 1080" [rechts]="1920 0 1366 768")
# The screens of fixed size as their designs have them, "w h" at scale 1.
declare -A entwurf=([Monsterauswahl]="751 525" [Anleitung]="738 617" [Highscoreliste]="740 614")
# The left monitor holds the X screen's output, so that no monitor of the whole
# screen stands in for the right one when it goes, as none would on a desktop.
zwei_monitore() {
  xrandr --setmonitor links 1920/508x1080/286+0+0 screen
  rechter_monitor_an
}
rechter_monitor_an() {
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

# Screen $2 (window $1) lies whole at the size that fits it on monitor $3: the
# program's client area is the desktop's (but for the rounding of a logical
# pixel), every control it shows lies inside, and it is as large as its design
# at the monitor's scale, or, where that does not fit with the frame, as large
# as fits: frame and monitor differ by less than two logical pixels in height
# or width. Says why not.
eingepasst() {
  local x y w h l r o u dw dh mw mh s=${skala[$3]} ausserhalb
  read -r x y w h < <(lage "$1")
  read -r l r o u < <(rahmen "$1")
  read -r -a bericht < <(client_im_bericht "$2")
  local i echt=("$x" "$y" "$w" "$h")
  for i in 0 1 2 3; do
    ((${#bericht[@]} == 4 && ${bericht[i]} - ${echt[i]} < s && ${echt[i]} - ${bericht[i]} < s)) || {
      echo "the program has its client area at ${bericht[*]}, the desktop at ${echt[*]}"
      return 1
    }
  done
  ausserhalb=$(steuerelemente_ausserhalb "$2" "$x $y $w $h" "$x $y")
  [ -z "$ausserhalb" ] || { echo "outside its window $x,$y ${w}x$h:$ausserhalb"; return 1; }
  read -r dw dh <<<"${entwurf[$2]}"
  read -r _ _ mw mh <<<"${monitor[$3]}"
  dw=$((dw * s)) dh=$((dh * s))
  if ((dw + l + r <= mw && dh + o + u <= mh)); then
    ((w == dw && h == dh)) || { echo "it is ${w}x$h, not its design's ${dw}x$dh"; return 1; }
  else
    ((w + l + r > mw - 2 * s || h + o + u > mh - 2 * s)) ||
      { echo "it is ${w}x$h with its frame $l $r $o $u, smaller than fits"; return 1; }
  fi
}
# Screen $2 (window $1) opened on monitor $3, whole at the size that fits it there.
eingepasst_auf_monitor() {
  auf_monitor "$1" "$2" "$3" drauf
  warte 10 eingepasst "$1" "$2" "$3" >/dev/null || {
    foto root "monitore-$2"
    fehler "$2 on monitor $3 does not fit: $(eingepasst "$1" "$2" "$3")"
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

groesse() { lage "$1" | cut -d' ' -f3-; }

# The right monitor goes away while box $1 is open: the box comes onto the left
# one whole, keeping its size in logical pixels, and OK closes it.
rechts_weg_unter() {
  local box w h bw bh
  warte 5 sichtbar "$1" || fehler "no \"$1\" box"
  box=$(fenster "$1")
  auf_monitor "$box" "\"$1\"" rechts drauf
  read -r _ _ w h < <(lage "$box")
  xrandr --delmonitor rechts
  auf_monitor "$box" "\"$1\" once the right monitor went" links drauf
  bw=$((w * skala[links] / skala[rechts])) bh=$((h * skala[links] / skala[rechts]))
  warte 5 gibt "$bw $bh" groesse "$box" ||
    fehler "\"$1\" is $(groesse "$box" | tr ' ' x) on the left monitor, not ${bw}x$bh"
  foto root "monitore-$1"
  taste_schliesst "$1" Return
}

# A game from the start page on monitor $1: every screen it opens lies there.
runde() {
  schritt "the start page on monitor $1: monster choice, instructions, field, shop and list open there"
  startseite_nach "$1"
  local wahl anleitung feld kiosk liste
  klick_auf "$startseite" Anleitung
  warte 10 sichtbar Anleitung || fehler "the instructions did not open"
  anleitung=$(fenster Anleitung)
  eingepasst_auf_monitor "$anleitung" Anleitung "$1"
  klick_auf Anleitung "Zur Startseite"
  warte 10 weg Anleitung || fehler "\"Zur Startseite\" did not close the instructions"
  wahl=$(monsterwahl_oeffnen)
  eingepasst_auf_monitor "$wahl" Monsterauswahl "$1"
  foto "$wahl" "monitore-Monsterauswahl-$1"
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
  eingepasst_auf_monitor "$liste" Highscoreliste "$1"
  liste_schliessen
}

schritt "two monitors on one Xvfb screen, scales ${skala[links]} and ${skala[rechts]}${mit_openbox:+, under openbox}"
xvfb_groesse=3286x1080
auf_dem_desktop=zwei_monitore
spiel_starten C.UTF-8 QT_SCREEN_SCALE_FACTORS="links=${skala[links]};rechts=${skala[rechts]}"
start=$(startseite_fenster)
auf_monitor "$start" "the start page" links
name_eingeben Kringlotester

schritt "the right monitor unplugged under \"KEIN MONSTER!\""
startseite_nach rechts
klick_auf "$startseite" "Spiel Beginnen!"
rechts_weg_unter "KEIN MONSTER!"
auf_monitor "$start" "the start page once the right monitor went" links
rechter_monitor_an

runde rechts
runde links
runde rechts

schritt "the right monitor unplugged under \"Sorry!\" in the shop"
feld=$(spiel_beginnen)
xdotool windowfocus --sync "$feld"
kiosk=$(kiosk_oeffnen)
for _ in 1 2 3; do klick_auf "$kiosk_titel" "Balken: 50 Punkte"; done
klick_auf "$kiosk_titel" "Kaufen!"
rechts_weg_unter "Sorry!"
auf_monitor "$kiosk" "the shop once the right monitor went" links
auf_monitor "$feld" "the field once the right monitor went" links
klick_auf "$kiosk_titel" "Tschüss!"
warte 10 weg "$kiosk_titel" || fehler "\"Tschüss!\" did not close the shop"
xdotool windowfocus --sync "$feld"
xdotool key Escape
warte 10 kein_feld || fehler "Escape did not end the game"
auf_monitor "$start" "the start page after the game" links
spiel_verlassen
echo "PASSED: every screen opens whole on the monitor of the start page, moved between games, at scales ${skala[links]} and ${skala[rechts]}, and every box and screen comes onto the left monitor when the right one goes${mit_openbox:+, under openbox}"
