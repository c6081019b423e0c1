#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole game won on the real program, with a table saved on Windows next to
# it: the list shows the table's umlauts as a UTF-8 table with the same names
# shows them, the won game goes into the table, which stays Windows-1252 with
# CR LF, and the list shows the new entry. With the installer as $2, the game
# is installed by it for the player and played from the installed folder: the
# table next to it starts the player's own one in %APPDATA%, which the won game
# goes into, and stays as it was.
#
#   bash tests/wine/sieg.sh build-windows/kringlospiel-1.0-windows-x64   (under Wine)
#   bash tests/wine/sieg.sh build-windows/kringlospiel-1.0-windows-x64 build-windows/kringlospiel-1.0-windows-x64-setup.exe
#   bash tests/wine/sieg.sh build/kringlospiel
#
# The game is played by auf_sieg_spielen (tests/pruefstand/sieg.sh).
set -euo pipefail
hier=$(dirname "$(realpath "$0")")
source "$hier/../x11.sh"
source "$hier/../pruefstand/sieg.sh"
befehle_da Xvfb xdotool import convert xprop xwininfo xdpyinfo openbox iconv cmp perl
spielplatz sieg "$(realpath "$1")"
mit_openbox=1
xvfb_groesse=3200x1600 xvfb_bildspeicher=1
# The folder the game is started from, and where its table is kept.
ordner=$tmp/spiel
ablage=$ordner/highscore.txt
if [ -n "${2:-}" ]; then
  schritt "installing the game for the player"
  # Before the display is there: the installer's Wine session ends first, so
  # the game's starts anew with the display.
  "$wine64" "$(realpath "$2")" /S
  "$wineserver" -w
  ordner=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Kringlospiel
  [ -f "$ordner/kringlospiel.exe" ] || fehler "the installer put no program into $ordner"
  spiel_exe=$ordner/kringlospiel.exe
  ablage=$datenverzeichnis/kringlospiel/highscore.txt
fi

# The table as Windows keeps it: Windows-1252, CR LF.
tabelle() {
  local name punkte=900
  for name in "$@"; do
    printf '%s\r\n %s\r\n' "$name" "$punkte"
    punkte=$((punkte - 100))
  done
}
namen=("Jürgen" "Björn" "Käthe" "Grüße" "Ölaf" "Änne" "Übermut" "Maß" "Zoë" "André")
tabelle "${namen[@]}" | iconv -f UTF-8 -t WINDOWS-1252 >"$ordner/highscore.txt"

spiel_starten C.UTF-8
start=$(startseite_fenster)

# The list's names column, from its first name cell to the bottom of its tenth
# (right of the places "1." and "10."), as the screen shows it; into $1.
namensspalte() {
  local x y w h unten
  read -r x y w _ < <(daneben Highscoreliste 1. 1)
  read -r _ unten _ h < <(daneben Highscoreliste 10. 1)
  schirm "$liste" "$x" "$y" "$w" $((unten + h - y)) >"$1"
}
namen_zeigen() {
  liste=$(liste_oeffnen)
  sleep 1
  namensspalte "$tmp/$1.ppm"
  liste_schliessen
}
schritt "the list of a Windows-1252 table shows the names as the same table in UTF-8 does"
namen_zeigen windows
cp "$ordner/highscore.txt" "$tmp/windows.txt"
tabelle "${namen[@]}" >"$ordner/highscore.txt"
namen_zeigen utf8
tabelle "${namen[@]//[äöüÄÖÜë]/e}" >"$ordner/highscore.txt"
namen_zeigen ohne_umlaute
cmp -s "$tmp/windows.ppm" "$tmp/utf8.ppm" || fehler "the Windows-1252 table's names look otherwise than in UTF-8"
cmp -s "$tmp/utf8.ppm" "$tmp/ohne_umlaute.ppm" && fehler "the list shows names with and without umlauts alike"
cp "$tmp/windows.txt" "$ordner/highscore.txt"

auf_sieg_spielen Siegerin
if ! warte_schritt=0.5 warte 90 sichtbar "Endlich geschafft"; then
  foto root verloren
  sichtbar "Game Over!" && fehler "the game was lost in level 2, though the monster stood off the screen"
  fehler "no won screen"
fi

schritt "the table: the new entry, still Windows-1252 with CR LF"
[ -f "$ablage" ] || fehler "the won game was not saved to $ablage"
neu=$(iconv -f WINDOWS-1252 -t UTF-8 "$ablage") || fehler "the table is no longer Windows-1252"
grep -q $'\r$' <<<"$neu" || fehler "the table lost its CR LF"
[ "$(grep -vc $'\r$' <<<"$neu")" -eq 0 ] || fehler "a line of the table ends without CR LF"
platz=$(tr -d '\r' <<<"$neu" | awk 'NR % 2 == 1 && $0 == "Siegerin" { print (NR + 1) / 2 }')
[ -n "$platz" ] || fehler "the won game is not in the table: $neu"
punkte=$(tr -d '\r' <<<"$neu" | sed -n "$((2 * platz))p" | tr -d ' ')
[ "$punkte" -ge 1 ] || fehler "the won game has $punkte points"
alt=$(iconv -f WINDOWS-1252 -t UTF-8 "$tmp/windows.txt" | tr -d '\r')
[ "$(tr -d '\r' <<<"$neu" | sed "$((2 * platz - 1)),$((2 * platz))d")" = "$alt" ] ||
  fehler "the other entries changed: $neu"
[ ! -e "$ablage.lock" ] || fehler "the lock file was left behind"
if [ "$ablage" = "$ordner/highscore.txt" ]; then
  [ -z "$(find "$datenverzeichnis" -type f 2>/dev/null)" ] || fehler "the table went to the data directory"
else
  cmp -s "$ordner/highscore.txt" "$tmp/windows.txt" || fehler "the table next to the installed program changed"
fi

schritt "the list shows the new entry"
liste=$(liste_oeffnen "Endlich geschafft")
sleep 1
namensspalte "$tmp/danach.ppm"
cmp -s "$tmp/danach.ppm" "$tmp/windows.ppm" && fehler "the list does not show the new entry"
foto "$liste" liste
liste_schliessen
schritt "\"Spiel verlassen\""
# The field closes itself once the list is gone; the start page is then in front.
warte 10 kein_feld || fehler "the field did not close after the won game"
sleep 1
spiel_verlassen
echo "PASSED: a Windows-1252 table listed, a game won with $punkte points in place $platz of ${ablage#"$tmp"/}," \
  "the table kept its code page and line ends"
