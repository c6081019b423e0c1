#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The kringlos' signs, as a player who cannot tell their colours apart finds
# them: the check box on the start page reached with Tab and ticked with Space,
# the signs on the field, the choice kept in the player's configuration place
# and there again after a restart, cleared by keys and gone after the next one;
# and a start over a settings place that would block a reader (a FIFO, on Linux).
#
#   bash tests/spielerwelt/zeichen.sh build/kringlospiel [--openbox]
#   bash tests/spielerwelt/zeichen.sh build-windows/kringlospiel-1.0-windows-x64 --openbox   (under Wine)
#
# With KRINGLO_BILDSCHIRMFOTOS naming a directory it saves the start page and
# the field with the signs and without them there.
set -euo pipefail
hier=$(dirname "$(realpath "$0")")
source "$hier/../x11.sh"
spieltest zeichen Xvfb xdotool import convert xprop xwininfo xdpyinfo --openbox openbox -- "$@"

if [ -n "${WINEPREFIX:-}" ]; then
  einstellungen=$(wine_appdata)/kringlospiel/kringlospiel/einstellungen.ini
else
  einstellungen=$tmp/.config/kringlospiel/kringlospiel/einstellungen.ini  # HOME is $tmp
fi

# The program, started afresh on a desktop of its own; sets start, its start page.
neu_starten() {
  local pid
  for pid in "$spiel_pid" "$openbox_pid" "$xvfb_pid"; do [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  spiel_pid= openbox_pid= xvfb_pid=
  [ -z "${WINEPREFIX:-}" ] || "$wineserver" -w
  spiel_starten C.UTF-8
  start=$(startseite_fenster)
}

# Tab from where the keyboard is until it is on the check box, at most once
# round the start page's nine controls; each Tab must move it.
zum_kaestchen() {
  local n vorher
  warte 10 hat_tastatur "$start" || fehler "the start page does not have the keyboard"
  for n in 1 2 3 4 5 6 7 8 9; do
    vorher=$(fokus_im_bericht "$startseite")
    xdotool key --clearmodifiers Tab
    warte 5 fokus_nicht_mehr "$vorher" || fehler "Tab did not move the keyboard from \"$vorher\""
    [ "$(fokus_im_bericht "$startseite")" != "$zeichen_kaestchen" ] || return 0
  done
  fehler "Tab never reached \"$zeichen_kaestchen\"; the keyboard is on \"$(fokus_im_bericht "$startseite")\""
}
fokus_nicht_mehr() { [ "$(fokus_im_bericht "$startseite")" != "$1" ]; }

gespeichert_ist() { grep -qx "Zeichen=$1" "$einstellungen" 2>/dev/null; }

# Black pixels on the field above the monster, where only the signs are black.
schwarz_auf_dem_feld() {
  local my w
  read -r _ my _ _ < <(steuerelement "" monster0.svg)
  read -r _ _ w _ < <(lage "$feld")
  pixelzahl "$feld" 0 0 "$w" "$my" "#000000"
}

# A game: name and monster 0, the field; $1 "an" where it must show the signs.
spielen_und_sehen() {
  local schwarz
  name_und_monster0 Farbenpruefer
  feld=$(spiel_beginnen)
  warte 10 feld_zu_sehen "$feld" || fehler "the field does not show"
  sleep 0.5  # the kringlos are falling
  schwarz=$(schwarz_auf_dem_feld)
  foto "$feld" "zeichen-feld-$1"
  if [ "$1" = an ]; then
    [ "$schwarz" -ge 100 ] || fehler "the field shows no signs: $schwarz black pixels above the monster"
  else
    [ "$schwarz" -eq 0 ] || fehler "the field shows signs, not asked for: $schwarz black pixels above the monster"
  fi
  echo "the field with the signs $1: $schwarz black pixels above the monster"
  xdotool key Escape
  warte 10 kein_feld || fehler "Escape did not end the game"
}

schritt "the start page: the signs are off at first, the check box is reached by Tab and ticked with Space"
neu_starten
[ ! -e "$einstellungen" ] || fehler "a settings file before the player chose anything"
warte 10 startseite_zu_sehen || fehler "the start page does not show"
zum_kaestchen
xdotool key space
warte 10 gespeichert_ist an || fehler "ticked, the choice is not in $einstellungen: $(cat "$einstellungen" 2>&1)"
foto "$start" zeichen-startseite
spielen_und_sehen an
spiel_verlassen

schritt "after a restart the signs are still on; cleared by keys, they are gone after the next"
neu_starten
spielen_und_sehen an
warte 10 hat_tastatur "$start" || fehler "the start page does not have the keyboard after the game"
zum_kaestchen
xdotool key space
warte 10 gespeichert_ist aus || fehler "cleared, the choice is not in $einstellungen: $(cat "$einstellungen" 2>&1)"
spiel_verlassen
neu_starten
spielen_und_sehen aus
spiel_verlassen

if [ -z "${WINEPREFIX:-}" ]; then
  schritt "a FIFO in the settings file's place: the game starts, and a tick holds for the run"
  rm "$einstellungen"
  mkfifo "$einstellungen"
  neu_starten
  warte 10 startseite_zu_sehen || fehler "the start page does not show"
  zum_kaestchen
  xdotool key space
  spielen_und_sehen an
  [ -p "$einstellungen" ] || fehler "the FIFO was replaced"
  spiel_verlassen
fi

echo "PASSED: the signs found by keys, shown on the field, kept across a restart and cleared again${mit_openbox:+, under openbox}"
