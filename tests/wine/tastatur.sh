#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The keyboard round (tests/pruefstand/tastaturrunde.sh) where no screen reader
# can look (under Wine): the windows by their titles, the control that has the
# keyboard from the program's control report, and the focus mark on the screen.
# On Linux tests/bildschirmleser/ plays the same through AT-SPI.
#
#   bash tests/wine/tastatur.sh build-windows/kringlospiel-1.0-windows-x64   (under Wine)
#   bash tests/wine/tastatur.sh build/kringlospiel
set -euo pipefail
hier=$(dirname "$(realpath "$0")")
source "$hier/../x11.sh"
source "$hier/../pruefstand/tastaturrunde.sh"
befehle_da Xvfb xdotool import convert xprop xwininfo xdpyinfo openbox
spielplatz tastatur "$(realpath "$1")"
mit_openbox=1

# The reader: the program's control report, which names a control by the caption
# it shows, a picture by its file and a text box not at all (its text stands
# after its place); it reads no roles.
leser_fokus() { fokus_im_bericht "$(titel_der_seite "$1")"; }
leser_wort() {
  local name=${1#*$'\t'} i
  [ "${1%%$'\t'*}" != text ] || name=""
  for i in "${!monster_namen[@]}"; do
    [ "$name" != "${monster_namen[i]}" ] || name=monster$i.svg
  done
  echo "$name"
}
leser_liest() { false; }
leser_da() { seite_sichtbar "$(titel_der_seite "$1")"; }

schritt "starting the game"
spiel_starten C.UTF-8
startseite_fenster >/dev/null
tastaturrunde
echo "PASSED: a whole round by keyboard alone"
