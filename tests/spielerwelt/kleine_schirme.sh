#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Laptop screens: the real program under openbox on an Xvfb screen of W x H
# device pixels at Qt's scale factor S, where the design is larger than the
# screen. Each screen must lie wholly in the work area with every control it
# shows, with a button in the task bar where the design gives it one, and a
# player goes through all of them by clicking the buttons where
# the program shows them: monster choice, instructions, highscore list, a game
# with the shop, and leaving. The instructions must show their last line whole,
# broken into the lines of the design.
#
#   bash tests/spielerwelt/kleine_schirme.sh build/kringlospiel WxH S [--leiste] [--wie DIR] [--sprache en]
#   bash tests/spielerwelt/kleine_schirme.sh build-windows/kringlospiel-1.0-windows-x64 WxH 1 --dpi N [--desktop]
#
# The Windows build runs under Wine, with N dots per inch for Windows' scale
# (120 is 125 %, 144 is 150 %); with --desktop in a Wine desktop of its own
# that fills the screen, without openbox.
# --leiste adds a panel that reserves the screen's bottom 48 pixels, as a task
# bar does. --wie holds the start page, the monster choice, the instructions
# and the list against the pictures of them in DIR (NAME.png, taken where the
# design fits, before there was a zoom): they must be the same to the pixel,
# but for a text cursor that may blink. With KRINGLO_BILDSCHIRMFOTOS naming a
# directory, each screen is saved there as kleine_schirme-W-H-S-NAME.png.
set -euo pipefail

programm=$(realpath "$1")
xvfb_groesse=$2
skalierung=$3
shift 3
leiste= wie= dpi= wine_desktop=
while [ $# -gt 0 ]; do
  case $1 in
    --leiste) leiste=48 ;;
    --dpi) dpi=$2; shift ;;
    --desktop) wine_desktop=$xvfb_groesse ;;
    --wie) wie=$(realpath "$2"); shift ;;
    --sprache) spiel_sprache=$2; shift ;;
    *) echo "FAILED: unknown option $1"; exit 1 ;;
  esac
  shift
done
mit_openbox=1
[ -z "$wine_desktop" ] || mit_openbox=
hier=$(dirname "$(realpath "$0")")
source "$hier/../x11.sh"
befehle_da Xvfb openbox xdotool xprop xwininfo xdpyinfo xlogo import convert compare
spielplatz kleine_schirme "$programm"
kennung="$(tr x - <<<"$xvfb_groesse")-$skalierung${dpi:+-$dpi}${spiel_sprache:+-$spiel_sprache}"
if [ -n "$dpi" ]; then
  for schluessel in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
    "$wine64" reg add "$schluessel" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
      fehler "Wine's dots per inch could not be set"
  done
  "$wineserver" -w
fi

# A panel along the bottom: a window that reserves the strip for itself.
leiste_fenster() { xdotool search --onlyvisible --classname xlogo 2>/dev/null | head -n1; }
leiste_da() { [ -n "$(leiste_fenster)" ]; }
leiste_aufstellen() {
  local w h
  IFS=, read -r w h < <(bildschirm)
  xlogo -geometry "${w}x${leiste}+0+$((h - leiste))" 2>/dev/null &
  anderes_pid=$!
  warte 10 leiste_da || fehler "the panel did not appear"
  xprop -id "$(leiste_fenster)" -f _NET_WM_STRUT_PARTIAL 32c \
    -set _NET_WM_STRUT_PARTIAL "0, 0, 0, $leiste, 0, 0, 0, 0, 0, 0, 0, $((w - 1))"
  warte 10 gibt "0 0 $w $((h - leiste))" arbeitsflaeche ||
    fehler "the panel reserves nothing: work area $(arbeitsflaeche)"
}

# The client area of screen $1, as reported, lies in the work area (a pixel more
# where the scale is fractional: the size comes in logical pixels).
client_auf_dem_schirm() {
  local kx ky kw kh ax ay aw ah
  read -r kx ky kw kh < <(client_im_bericht "$1")
  read -r ax ay aw ah < <(arbeitsflaeche)
  ((kx >= ax && ky >= ay && kx + kw <= ax + aw + 1 && ky + kh <= ay + ah + 1))
}

# Window $1 (titled $2) with its frame lies in the work area, and so does every
# control of its last report that shows, or those named after it (each an
# extended regular expression its whole name matches, for a caption that
# changes: "Punkte: [0-9]+"), which must all show; it is in the task bar as the
# design says.
liegt_ganz_drin() {
  local id=$1 titel=$2 x y ax ay aw ah
  shift 2
  if [ -n "$wine_desktop" ]; then
    # Wine draws the frames itself there, and a maximized window's lie off the screen,
    # as on Windows: the client area counts, as the program reports it.
    # A maximized one is first shown at its design size, then maximized.
    warte 5 client_auf_dem_schirm "$titel" ||
      fehler "\"$titel\" has its client area at $(client_im_bericht "$titel"), outside the work area $(arbeitsflaeche)"
  else
    im_arbeitsbereich "$id" ||
      fehler "\"$titel\" lies at $(lage "$id") with the frame $(rahmen "$id"), outside the work area $(arbeitsflaeche)"
  fi
  # The design keeps the highscore list out of the task bar and shows every other screen
  # there (Wine's own desktop has none).
  if [ -n "$wine_desktop" ]; then
    :
  elif [ "$titel" = Highscoreliste ]; then
    nicht_in_taskleiste "$id" || fehler "the highscore list is in the task bar: $(zustand "$id")"
  else
    ! nicht_in_taskleiste "$id" || fehler "\"$titel\" has no button in the task bar: $(zustand "$id")"
  fi
  read -r x y _ _ < <(lage "$id")
  read -r ax ay aw ah < <(arbeitsflaeche)
  local ausserhalb ecke="$x $y"
  [ -z "$wine_desktop" ] || ecke=""  # the report's own corner
  ausserhalb=$(steuerelemente_ausserhalb "$titel" "$ax $ay $aw $ah" "$ecke" "$@")
  [ -z "$ausserhalb" ] || fehler "on \"$titel\", off the work area $ax,$ay ${aw}x$ah:$ausserhalb"
  foto "$id" "kleine_schirme-$kennung-${titel:-feld}"
  [ -n "$wie" ] && [ -f "$wie/$titel.png" ] && wie_bisher "$id" "$titel"
  return 0
}

# Window $1 shows what $wie/$2.png shows, but for at most a text cursor's pixels.
wie_bisher() {
  local w h anders
  read -r _ _ w h < <(lage "$1")
  sleep 0.5  # painted
  schirm "$1" 0 0 "$w" "$h" | convert ppm:- "png:$tmp/jetzt.png"
  anders=$(compare -metric AE "$wie/$2.png" "$tmp/jetzt.png" null: 2>&1) ||
    [[ "$anders" =~ ^[0-9]+$ ]] || fehler "\"$2\" cannot be held against its picture: $anders"
  [ "$anders" -le 40 ] || fehler "\"$2\" differs from its picture in $anders pixels"
  echo "\"$2\" as before: $anders pixels differ"
}

# The instructions' text box shows its last line whole, as the program reports
# it: broken into more lines than at the design size, the text would lose its
# last lines below the box. The box is the control whose line ends in that
# last line, after its text.
bis_zum_ende() {
  warte 5 anleitung_ganz || {
    foto root "kleine_schirme-$kennung-anleitung"
    fehler "the instructions show \"$(letzte_zeile_der_anleitung)\" as their last whole line, not \"$(text "fängst, sofort tötet. Mit S hörst du den Stand.")\""
  }
}
letzte_zeile_der_anleitung() {
  awk -F'\t' '$1 == "=" { drin = ($2 == "Anleitung"); next }
               drin && $1 == "" && NF >= 9 { z = $9 } END { print z }' "$steuerelemente_datei"
}
anleitung_ganz() { [ "$(letzte_zeile_der_anleitung)" = "$(text "fängst, sofort tötet. Mit S hörst du den Stand.")" ]; }

schritt "${wine_desktop:+the Wine desktop}${mit_openbox:+openbox} on a $xvfb_groesse screen at scale $skalierung${dpi:+, $dpi dpi under Wine}${leiste:+ with a panel of $leiste pixels}${spiel_sprache:+, in $spiel_sprache}"
[ -z "$leiste" ] || auf_dem_desktop=leiste_aufstellen
spiel_starten C.UTF-8 QT_SCALE_FACTOR="$skalierung" QT_SCALE_FACTOR_ROUNDING_POLICY=PassThrough
start=$(startseite_fenster)
[ -n "$wine_desktop" ] || warte 5 fuellt_arbeitsflaeche "$start" ||
  fehler "the start page does not fill the work area: $(lage "$start")"
liegt_ganz_drin "$start" "$startseite"

schritt "the monster choice"
wahl=$(monsterwahl_oeffnen)
liegt_ganz_drin "$wahl" Monsterauswahl
monster0_nehmen

schritt "the instructions, to their last line"
klick_auf "$startseite" Anleitung
warte 10 sichtbar Anleitung || fehler "the instructions did not open"
liegt_ganz_drin "$(fenster Anleitung)" Anleitung
bis_zum_ende
klick_auf Anleitung "Zur Startseite"
warte 10 weg Anleitung || fehler "\"Zur Startseite\" did not close the instructions"

schritt "the highscore list, left by its button and by Escape"
liste=$(liste_oeffnen)
liegt_ganz_drin "$liste" Highscoreliste
liste_schliessen
liste=$(liste_oeffnen)
taste_schliesst Highscoreliste Escape

schritt "a game, the shop, and back"
name_eingeben Kringlotester
feld=$(spiel_beginnen)
liegt_ganz_drin "$feld" "" "$(text "Punkte: ")[0-9]+" "$(text "Level: 1")"
xdotool windowfocus --sync "$feld"
kiosk=$(kiosk_oeffnen)
liegt_ganz_drin "$kiosk" "$kiosk_titel"
klick_auf "$kiosk_titel" "Tschüss!"
warte 10 weg "$kiosk_titel" || fehler "\"Tschüss!\" did not close the shop"
if [ -n "$wine_desktop" ]; then
  sleep 1  # Wine's desktop keeps the X focus itself
else
  warte 10 hat_tastatur "$feld" || fehler "the field did not get the keyboard back"
fi
xdotool key Escape
warte 10 kein_feld || fehler "Escape did not end the game"
spiel_verlassen
echo "PASSED: every screen fits and plays on $xvfb_groesse at $skalierung${dpi:+, $dpi dpi under Wine}${wine_desktop:+ in its own desktop}${leiste:+ with a panel}${spiel_sprache:+, in $spiel_sprache}"
