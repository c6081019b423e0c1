#!/usr/bin/env bash
# The whole road of a game, played on the real program under Xvfb as a player
# would: name and monster checks, the choice, the field with its bar, a step of
# the monster, the shop, Escape back to the start page, and leaving. The
# program runs from its own copy in a temporary directory, so no real
# highscore file is ever touched.
#
#   bash tests/e2e/e2e.sh build/kringlospiel
#
# With KRINGLO_BILDSCHIRMFOTOS naming a directory it also saves the start page,
# the field and the shop there as startseite.png, feld.png and kiosk.png.
set -euo pipefail

programm=$(realpath "$1")
hier=$(dirname "$(realpath "$0")")
for befehl in Xvfb xdotool xwd convert; do
  command -v "$befehl" >/dev/null || { echo "FAILED: $befehl is missing (bash tools/pakete.sh installs it)"; exit 1; }
done

tmp=$(mktemp -d /tmp/kringlospiel-e2e.XXXXXX)
xvfb_pid=
spiel_pid=
aufraeumen() {
  [ -n "$spiel_pid" ] && kill "$spiel_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap aufraeumen EXIT
source "$hier/../x11.sh"

# The program's directory, with a highscore table to watch.
mkdir -p "$tmp/spiel" "$tmp/daten" "$tmp/laufzeit"
chmod 700 "$tmp/laufzeit"
cp "$programm" "$tmp/spiel/kringlospiel"
for eintrag in "Anna" 900 "Bernd" 800 "Carla" 700 "Dora" 600 "Emil" 500 \
               "Frida" 400 "Gustav" 300 "Hanna" 200 "Ingo" 100 "Jule" 50; do
  printf '%s\r\n' "$eintrag"
done > "$tmp/spiel/highscore.txt"
cp -p "$tmp/spiel/highscore.txt" "$tmp/tabelle.txt"

schritt "starting the game under Xvfb"
xvfb_starten "$tmp"
env -i DISPLAY="$DISPLAY" HOME="$tmp" XDG_DATA_HOME="$tmp/daten" XDG_RUNTIME_DIR="$tmp/laufzeit" \
  LANG=C.UTF-8 PATH=/usr/bin:/bin QT_QPA_PLATFORM=xcb \
  "$tmp/spiel/kringlospiel" >"$tmp/spiel.log" 2>&1 &
spiel_pid=$!
spiel_log="$tmp/spiel.log"

warte 20 sichtbar "Das leckerste Kringlospiel" || fehler "the start page did not appear"
start=$(fenster "Das leckerste Kringlospiel")
eval "$(xdotool getwindowgeometry --shell "$start")"
breite=$WIDTH hoehe=$HEIGHT
[ "$X,$Y,$breite,$hoehe" = "0,0,$(bildschirm)" ] || fehler "the start page is not maximized: $X,$Y ${breite}x$hoehe"
# Magenta background right of the name box and above "Spiel Beginnen!".
startseite_zu_sehen() { [ "$(anteil root 720 50 280 330 "#FF00FF")" -ge 95 ]; }
warte 10 startseite_zu_sehen || fehler "the start page does not show its background"

# A message box with this title opens; OK closes it.
meldung() {
  warte 10 sichtbar "$1" || fehler "no message box \"$1\""
  local box
  box=$(fenster "$1")
  xdotool windowfocus --sync "$box"
  xdotool key Return
  warte 10 weg "$1" || fehler "the message box \"$1\" did not close"
}

schritt "\"Spiel Beginnen!\" without a name"
klick_twips "$start" 8227 7267  # "Spiel Beginnen!"
meldung "KEIN NAME"
weg "KEIN MONSTER!" || fehler "the monster was checked before the name"

schritt "with a name but no monster"
klick_twips "$start" 5527 727  # the name box
xdotool windowfocus --sync "$start"  # a window manager would give the clicked window the keyboard
xdotool type --delay 20 "Kringlotester"
klick_twips "$start" 8227 7267
meldung "KEIN MONSTER!"

schritt "choosing monster 0"
klick_twips "$start" 2587 6847  # "Monsterauswahl"
warte 10 sichtbar "Monsterauswahl" || fehler "the monster choice did not open"
wahl=$(fenster "Monsterauswahl")
eval "$(xdotool getwindowgeometry --shell "$wahl")"
[ "$WIDTH,$HEIGHT" = "751,525" ] || fehler "the monster choice is ${WIDTH}x$HEIGHT, not its design size"
klick_twips "$wahl" 1290 3870  # monster(0)
# Its frame: yellow, 5 pixels wide, at 120 twips left of the picture.
rahmen_gelb() { [ "$(anteil "$wahl" 8 200 5 100 "#FFFF00")" -ge 95 ]; }
warte 5 rahmen_gelb || fehler "no yellow frame round monster 0"
klick_twips "$wahl" 1747 5467  # "Den nehm ich!"
warte 10 weg "Monsterauswahl" || fehler "the monster choice did not close"
# The start page shows the picture where it was empty magenta.
[ "$(anteil root 136 96 297 297 "#FF00FF")" -le 5 ] || fehler "the start page does not show the chosen monster"
foto "$start" startseite

schritt "starting a game"
klick_twips "$start" 8227 7267
feld_zu_sehen() { [ "$(anteil root $((breite / 4)) $((hoehe / 4)) $((breite / 2)) $((hoehe / 2)) "#00FF00")" -ge 80 ]; }
warte 10 feld_zu_sehen || fehler "the green field did not appear"
# The bar: 135 twips (9 pixels) high on the bottom edge, nothing of it above. Brown
# kringlos shorten it at both ends while the game runs, so only its middle half is sure.
balken_unten() {
  [ "$(anteil root $((breite / 4)) $((hoehe - 7)) $((breite / 2)) 5 "#C00000")" -ge 90 ] &&
    [ "$(anteil root $((breite / 4)) $((hoehe - 14)) $((breite / 2)) 3 "#C00000")" -le 10 ]
}
warte 5 balken_unten || fehler "no dark-red bar along the bottom edge"

schritt "moving the monster to the right"
# Monster 0 (100 x 100 pixels) stands on the bar at 4800 twips; ten steps of 200 twips
# take it 133 pixels to the right, clear of where it stood.
oben=$((hoehe - 9 - 100))
[ "$(anteil root 320 $oben 100 100 "#00FF00")" -le 20 ] || fehler "the monster is not on the bar at 4800 twips"
xdotool key --delay 30 Right Right Right Right Right Right Right Right Right Right
gewandert() {
  [ "$(anteil root 320 $oben 100 100 "#00FF00")" -ge 70 ] && [ "$(anteil root 454 $oben 99 100 "#00FF00")" -le 20 ]
}
warte 5 gewandert || fehler "the right arrow did not move the monster"
foto root feld

schritt "Enter opens the shop"
xdotool key Return
warte 10 sichtbar "Supermarkt für Balken" || fehler "Enter did not open the shop"
kiosk=$(fenster "Supermarkt für Balken")
kiosk_zu_sehen() { [ "$(anteil "$kiosk" 480 380 80 160 "#0000FF")" -ge 95 ]; }
warte 5 kiosk_zu_sehen || fehler "the shop does not show its blue background"
foto "$kiosk" kiosk
klick_twips "$kiosk" 1147 1087  # "Tschüss!"
warte 10 weg "Supermarkt für Balken" || fehler "the shop did not close after \"Tschüss!\""
warte 5 feld_zu_sehen || fehler "the field is not back after the shop"

schritt "Escape brings the start page back"
xdotool key Escape
warte 10 startseite_zu_sehen || fehler "Escape did not bring the start page back"
cmp -s "$tmp/spiel/highscore.txt" "$tmp/tabelle.txt" || fehler "the highscore file changed"
[ "$(stat -c %Y "$tmp/spiel/highscore.txt")" = "$(stat -c %Y "$tmp/tabelle.txt")" ] ||
  fehler "the highscore file was rewritten"
[ -z "$(find "$tmp/daten" -type f)" ] || fehler "the abandoned game left files in the data directory"

schritt "\"Spiel verlassen\""
spiel_verlassen "$start"

echo "PASSED: start page checks, monster choice, field, monster step, shop, Escape, leaving"
