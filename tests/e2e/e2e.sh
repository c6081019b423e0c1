#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The whole road of a game, played on the real program under Xvfb as a player
# would: name and monster checks, the choice, the highscore list, the field with
# its bar, a step of the monster, the shop, Escape back to the start page, a lost
# game with its Game Over screen, and leaving. The program runs from its own copy
# in a temporary directory, so no real highscore file is ever touched.
#
#   bash tests/e2e/e2e.sh build/kringlospiel [--openbox] [--sprache de_DE.UTF-8]
#   bash tests/e2e/e2e.sh build-windows/kringlospiel-1.0-windows-x64 ...   (under Wine)
#
# --openbox plays on a desktop with openbox as its window manager, as a player
# has one, and also restores maximized screens, uses close boxes and clicks
# another window in between. --sprache runs the program in that locale.
# With KRINGLO_BILDSCHIRMFOTOS naming a directory it also saves the start page,
# the field and the shop there as startseite.png, feld.png and kiosk.png.
set -euo pipefail

programm=$(realpath "$1")
shift
mit_openbox=
sprache=C.UTF-8
while [ $# -gt 0 ]; do
  case $1 in
    --openbox) mit_openbox=1 ;;
    --sprache) sprache=$2; shift ;;
    *) echo "FAILED: unknown option $1"; exit 1 ;;
  esac
  shift
done
hier=$(dirname "$(realpath "$0")")
befehle=(Xvfb xdotool import convert xprop xwininfo xdpyinfo)
[ -n "$mit_openbox" ] && befehle+=(openbox xlogo)
source "$hier/../x11.sh"
source "$hier/../pruefstand/sieg.sh"
befehle_da "${befehle[@]}"
locale -a | grep -qix "$(sed 's/UTF-8/utf8/I' <<<"$sprache")" ||
  { echo "FAILED: locale $sprache is missing (bash tools/testen.sh generates it)"; exit 1; }

spielplatz e2e "$programm"

# The program's directory, with a highscore table to watch.
for eintrag in "Anna" 900 "Bernd" 800 "Carla" 700 "Dora" 600 "Emil" 500 \
               "Frida" 400 "Gustav" 300 "Hanna" 200 "Ingo" 100 "Jule" 50; do
  printf '%s\r\n' "$eintrag"
done > "$tmp/spiel/highscore.txt"
cp -p "$tmp/spiel/highscore.txt" "$tmp/tabelle.txt"

schritt "starting the game under Xvfb${mit_openbox:+ and openbox}, $sprache"
spiel_starten "$sprache"
start=$(startseite_fenster)
warte 5 fuellt_arbeitsflaeche "$start" ||
  fehler "the start page is not maximized: $(lage "$start"), frame $(rahmen "$start"), work area $(arbeitsflaeche)"
warte 10 startseite_zu_sehen || fehler "the start page does not show its background"
# The program's icon comes just after the first frame, and with every later window.
# (Read whole: grep -q leaving early would break xprop's pipe, a failure under pipefail.)
symbol_da() { [[ "$(xprop -id "$1" _NET_WM_ICON 2>/dev/null)" == *"Icon ("* ]]; }
warte 5 symbol_da "$start" || fehler "the start page has no icon"
# A button's face is its design colour, flat: "Highscoreliste" (#00C000) less its edge and caption.
read -r x y w h < <(steuerelement "$startseite" Highscoreliste)
[ "$(anteil "$start" $((x + 3)) $((y + 3)) $((w - 6)) $((h - 6)) "#00C000")" -ge 75 ] ||
  fehler "the button \"Highscoreliste\" is not flat #00C000"

# Restored (un-maximized), window $1 has the client size $2 x $3 and its title bar on the screen.
wiederhergestellt() {
  local x y w h l r o u
  read -r x y w h < <(lage "$1")
  read -r l r o u < <(rahmen "$1")
  [ "$w $h" = "$2 $3" ] && ! zustand "$1" | grep -q MAXIMIZED && [ "$o" -gt "$l" ] && [ $((y - o)) -ge 0 ]
}
if [ -n "$mit_openbox" ]; then
  schritt "restoring and maximizing the start page"
  titel_doppelklick "$start"
  warte 15 wiederhergestellt "$start" 725 615 ||
    fehler "restored, the start page is $(lage "$start") with frame $(rahmen "$start"), not 725 x 615 below its title bar"
  warte 5 startseite_zu_sehen || fehler "the restored start page does not show its background"
  titel_doppelklick "$start"
  warte 5 fuellt_arbeitsflaeche "$start" || fehler "the start page did not maximize again"
fi

# A message box's OK is its only button: Enter presses it.
schritt "\"Spiel Beginnen!\" without a name"
klick_auf "$startseite" "Spiel Beginnen!"
taste_schliesst "KEIN NAME" Return
weg "KEIN MONSTER!" || fehler "the monster was checked before the name"

schritt "with a name but no monster"
name_eingeben Kringlotester
klick_auf "$startseite" "Spiel Beginnen!"
taste_schliesst "KEIN MONSTER!" Return

schritt "choosing monster 0"
wahl=$(monsterwahl_oeffnen)
read -r _ _ w h < <(lage "$wahl")
[ "$w,$h" = "751,525" ] || fehler "the monster choice is ${w}x$h, not its design size"
symbol_da "$wahl" || fehler "the monster choice has no icon"
klick_auf Monsterauswahl monster0.svg
# Its frame: yellow, 5 pixels wide, at 120 twips left of the picture.
rahmen_gelb() { [ "$(anteil "$wahl" 8 200 5 100 "#FFFF00")" -ge 95 ]; }
warte 5 rahmen_gelb || fehler "no yellow frame round monster 0"
klick_auf Monsterauswahl "Den nehm ich!"
warte 10 weg "Monsterauswahl" || fehler "the monster choice did not close"
# The start page shows the picture where it was empty magenta: its picture box
# shows monster 0, by the program's word and on the screen.
monster0_gezeigt() {
  local r x y w h
  r=$(steuerelement "$startseite" monster0.svg) || return 1
  read -r x y w h <<<"$r"
  [ "$(anteil "$start" "$x" "$y" "$w" "$h" "#FF00FF")" -le 5 ]
}
monster0_gezeigt || fehler "the start page does not show the chosen monster"
foto "$start" startseite

if [ -n "$mit_openbox" ]; then
  schritt "the close boxes of the monster choice and the instructions"
  wahl=$(monsterwahl_oeffnen)
  klick_auf Monsterauswahl monster2.svg  # framed, not taken
  schliessknopf "$wahl"
  warte 10 weg "Monsterauswahl" || fehler "the close box did not close the monster choice"
  monster0_gezeigt || fehler "closing the monster choice changed the chosen monster"
  klick_auf "$startseite" Anleitung
  warte 10 sichtbar "Anleitung" || fehler "the instructions did not open"
  schliessknopf "$(fenster Anleitung)"
  warte 10 weg "Anleitung" || fehler "the close box did not close the instructions"
fi

schritt "the highscore list: no title bar, not in the task bar; left by its button, Escape and Alt+F4"
liste=$(liste_oeffnen)
# Each row shows the table's name and points, as the program reports what it shows.
zeilen=(Anna 900 Bernd 800 Carla 700 Dora 600 Emil 500 Frida 400 Gustav 300 Hanna 200 Ingo 100 Jule 50)
for i in 1 2 3 4 5 6 7 8 9 10; do
  gezeigt="$(name_daneben Highscoreliste "$i." 1) $(name_daneben Highscoreliste "$i." 2)"
  [ "$gezeigt" = "${zeilen[2 * i - 2]} ${zeilen[2 * i - 1]}" ] ||
    fehler "row $i of the list shows \"$gezeigt\", not \"${zeilen[2 * i - 2]} ${zeilen[2 * i - 1]}\""
done
nicht_in_taskleiste "$liste" || fehler "the highscore list is in the task bar: $(zustand "$liste")"
[ "$(rahmen "$liste")" = "0 0 0 0" ] || fehler "the highscore list has a frame: $(rahmen "$liste")"
liste_schliessen
# Under Wine the borderless list is a window openbox does not manage, and openbox
# keeps Alt+F4 for the window it manages; on Windows the key reaches the list.
tasten=(Escape alt+F4)
[ -z "${WINEPREFIX:-}" ] || tasten=(Escape)
for taste in "${tasten[@]}"; do
  liste=$(liste_oeffnen)
  taste_schliesst Highscoreliste "$taste"
  warte 5 startseite_zu_sehen || fehler "the start page is not back after $taste on the list"
done

# Starts a game and sets feld, breite and hoehe once the green field covers the work area.
spiel_beginnen_und_pruefen() {
  feld=$(spiel_beginnen)
  warte 5 fuellt_arbeitsflaeche "$feld" ||
    fehler "the field does not cover the work area: $(lage "$feld"), frame $(rahmen "$feld"), work area $(arbeitsflaeche)"
  [ "$(rahmen "$feld")" = "0 0 0 0" ] || fehler "the field has a frame or title bar: $(rahmen "$feld")"
  read -r _ _ breite hoehe < <(lage "$feld")
  warte 10 feld_zu_sehen "$feld" || fehler "the green field did not appear"
}

schritt "starting a game"
spiel_beginnen_und_pruefen
# The bar: 135 twips (9 pixels) high on the bottom edge, nothing of it above. Brown
# kringlos shorten it at both ends while the game runs, so only its middle half is sure.
balken_unten() {
  [ "$(anteil "$feld" $((breite / 4)) $((hoehe - 7)) $((breite / 2)) 5 "#C00000")" -ge 90 ] &&
    [ "$(anteil "$feld" $((breite / 4)) $((hoehe - 14)) $((breite / 2)) 3 "#C00000")" -le 10 ]
}
warte 5 balken_unten || fehler "no dark-red bar along the bottom edge"

schritt "moving the monster to the right"
# Monster 0 (100 x 100 pixels) stands on the bar at 4800 twips; ten steps of 200 twips
# take it 133 pixels to the right, clear of where it stood.
oben=$((hoehe - 9 - 100))
daheim() { [ "$(anteil "$feld" 320 $oben 100 100 "#00FF00")" -le 20 ]; }
daheim || fehler "the monster is not on the bar at 4800 twips"
xdotool key --delay 30 Right Right Right Right Right Right Right Right Right Right
gewandert() {
  [ "$(anteil "$feld" 320 $oben 100 100 "#00FF00")" -ge 70 ] && [ "$(anteil "$feld" 454 $oben 99 100 "#00FF00")" -le 20 ]
}
warte 5 gewandert || fehler "the right arrow did not move the monster"
foto "$feld" feld

if [ -n "$mit_openbox" ]; then
  schritt "clicking another window and back on the field"
  xlogo -geometry 200x200+700+100 >/dev/null 2>&1 &
  anderes_pid=$!
  warte 10 sichtbar xlogo || fehler "the other window did not appear"
  anderes=$(fenster xlogo)
  klick "$anderes" 100 100
  aktiv() { xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$1")\$"; }
  warte 5 aktiv "$anderes" || fehler "the other window did not take the keyboard"
  klick "$feld" $((breite / 2)) $((hoehe / 2))
  warte 5 aktiv "$feld" || fehler "a click did not bring the field back to the front"
  xdotool key --delay 30 Left Left Left Left Left Left Left Left Left Left
  warte 5 daheim || fehler "after another window had the keyboard, the arrows no longer reach the field"
  kill "$anderes_pid"
  anderes_pid=
fi

# Enter on the field opens the shop; sets kiosk once its blue background shows.
kiosk_oeffnen_und_pruefen() {
  kiosk=$(kiosk_oeffnen)
  warte 5 fuellt_arbeitsflaeche "$kiosk" ||
    fehler "the shop is not maximized: $(lage "$kiosk"), frame $(rahmen "$kiosk"), work area $(arbeitsflaeche)"
  warte 5 kiosk_zu_sehen || fehler "the shop does not show its blue background"
}
# Right of the cart, below the basket buttons, left of the counts.
kiosk_zu_sehen() { [ "$(anteil "$kiosk" 480 380 80 160 "#0000FF")" -ge 95 ]; }
# Window $1's client area lies centred in the work area, give or take its frame.
zentriert() {
  local x y w h l r o u ax ay aw ah
  read -r x y w h < <(lage "$1")
  read -r l r o u < <(rahmen "$1")
  read -r ax ay aw ah < <(arbeitsflaeche)
  local dx=$((2 * x + w - 2 * ax - aw)) dy=$((2 * y + h - 2 * ay - ah))
  [ "${dx#-}" -le $((2 * (l + r))) ] && [ "${dy#-}" -le $((2 * (o + u))) ] && [ $((y - o)) -ge "$ay" ]
}

schritt "Enter opens the shop"
kiosk_oeffnen_und_pruefen
foto "$kiosk" kiosk
if [ -n "$mit_openbox" ]; then
  schritt "restoring the shop"
  titel_doppelklick "$kiosk"
  warte 15 wiederhergestellt "$kiosk" 676 566 ||
    fehler "restored, the shop is $(lage "$kiosk") with frame $(rahmen "$kiosk"), not 676 x 566 below its title bar"
  zentriert "$kiosk" || fehler "the restored shop is not centred: $(lage "$kiosk") in $(arbeitsflaeche)"
  warte 5 kiosk_zu_sehen || fehler "the restored shop does not show its blue background"
  # The field shows left of the shop's frame; falling kringlos cover some of it.
  read -r x _ _ _ < <(lage "$kiosk")
  read -r l _ _ _ < <(rahmen "$kiosk")
  [ "$(anteil "$feld" 0 0 $((x - l)) "$hoehe" "#00FF00")" -ge 60 ] || fehler "the field does not show around the restored shop"
fi
klick_auf "$kiosk_titel" "Tschüss!"
warte 10 weg "Supermarkt für Balken" || fehler "the shop did not close after \"Tschüss!\""
warte 5 feld_zu_sehen "$feld" || fehler "the field is not back after the shop"

# Twice in a row: Wine grabs the pointer for the field whenever the field comes
# back to the front, and a grab kept under the shop sends the click on its close
# box to the field instead of openbox; kept, it came on every other opening.
if [ -n "$mit_openbox" ]; then
  for mal in 1 2; do
    schritt "the shop's close box ($mal)"
    warte 10 hat_tastatur "$feld" || fehler "the field did not get the keyboard back after the shop"
    kiosk_oeffnen_und_pruefen
    schliessknopf "$kiosk"
    warte 10 weg "Supermarkt für Balken" || fehler "the close box did not close the shop (time $mal)"
    warte 5 feld_zu_sehen "$feld" || fehler "the field is not back after closing the shop"
  done
fi

schritt "Escape brings the start page back"
# A closed screen hands the keyboard back to the one in front; a key sent before
# that would go to no screen of the game.
warte 10 hat_tastatur "$feld" || fehler "the field did not get the keyboard back after the shop"
xdotool key Escape
warte 10 startseite_zu_sehen || fehler "Escape did not bring the start page back"

schritt "a lost game: selling the bar down to a monster's width"
spiel_beginnen_und_pruefen
# The bar's width in twips, from its pixels, before the shop covers the field.
balken=$(($(pixelzahl "$feld" 0 $((hoehe - 4)) "$breite" 1 "#C00000") * 15))
kiosk_oeffnen_und_pruefen
# Sell k points of bar (200 twips each), leaving about 1700 twips: more than the
# monster's 1500, so that the next brown kringlo it catches loses the game.
k=$(((balken - 1700 + 100) / 200))
balken_verkaufen "$k"
warte 10 weg "Supermarkt für Balken" || fehler "the shop did not close after selling the bar"
warte 60 sichtbar "Game Over!" || fehler "no Game Over screen (bar ${balken} twips, sold ${k} points)"
ende=$(fenster "Game Over!")
nicht_in_taskleiste "$ende" || fehler "Game Over is in the task bar: $(zustand "$ende")"
warte 5 fuellt_arbeitsflaeche "$ende" || fehler "Game Over is not maximized: $(lage "$ende"), frame $(rahmen "$ende")"
# A fixed border shows its caption on Windows, as a title bar without buttons.
if [ -z "${WINEPREFIX:-}" ]; then
  read -r l r o u < <(rahmen "$ende")
  [ "$o" -le "$l" ] || fehler "Game Over shows a title bar with a control box: frame $l $r $o $u"
fi
rot() { [ "$(anteil "$ende" 10 40 50 20 "#FF0000")" -ge 95 ]; }
warte 5 rot || { foto root gameover; fehler "Game Over does not show its red background"; }
# Under Wine the window carries Wine's own title bar above the client area,
# which the program's places do not count: "Ende" is clicked below it.
kopf=0
if [ -n "${WINEPREFIX:-}" ]; then
  kopf=$(schirm "$ende" 5 0 1 60 | convert ppm:- -depth 8 txt:- | awk -F'[,:]' '/#FF0000/ { print $2; exit }')
fi
read -r x y w h < <(steuerelement "Game Over!" Ende)
klick "$ende" $((x + w / 2)) $((y + h / 2 + ${kopf:-0}))
warte 10 weg "Game Over!" || fehler "\"Ende\" did not close Game Over"
warte 10 startseite_zu_sehen || fehler "the start page is not back after Game Over"

cmp -s "$tmp/spiel/highscore.txt" "$tmp/tabelle.txt" || fehler "the highscore file changed"
[ "$(stat -c %Y "$tmp/spiel/highscore.txt")" = "$(stat -c %Y "$tmp/tabelle.txt")" ] ||
  fehler "the highscore file was rewritten"
[ -z "$(find "$datenverzeichnis" -type f 2>/dev/null)" ] || fehler "the abandoned and the lost game left files in the data directory"

if [ -n "$mit_openbox" ]; then
  schritt "the start page's close box ends the program"
  schliessknopf "$start"
  warte 10 beendet "$spiel_pid" || fehler "the game did not end"
  status=0
  wait "$spiel_pid" || status=$?
  spiel_pid=
  [ "$status" -eq 0 ] || fehler "the game ended with status $status"
else
  schritt "\"Spiel verlassen\""
  spiel_verlassen
fi

echo "PASSED: start page checks, monster choice, highscore list, field, monster step, shop, Escape, Game Over, leaving${mit_openbox:+, under openbox}"
