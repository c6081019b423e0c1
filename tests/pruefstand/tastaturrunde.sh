# SPDX-FileCopyrightText: 2026 Kringlospiel-Team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole round by keyboard alone, with no mouse event: name, the check box of
# the kringlos' signs passed, monster (the arrows between the pictures, to the
# neighbour on the screen), a game started, the shop opened and left with Escape,
# the game abandoned with Escape, the instructions and the list opened and left
# with Escape, and "Spiel verlassen". After each key the round waits
# until the keyboard is where a player would find it, and until the window that
# must have it has the X server's keyboard before the next key (a key sent
# sooner goes to no screen of the game). Sourced after x11.sh, once the game
# runs (spiel_starten).
#
# Who reads where the keyboard is, the reader, is the caller's:
#   leser_fokus SCREEN    prints the control with the keyboard, in the reader's words
#   leser_wort CONTROL    the round's "role<TAB>name" of a control in those words
#   leser_da SCREEN       succeeds while the reader finds screen SCREEN's window
#   leser_liest           succeeds where the reader reads what the screens show;
#                         then also:
#   leser_alles           prints every "role<TAB>name" in the screens shown, in
#                         the order the reader reads them
#   leser_gewaehlt        prints the name of each control shown as the one chosen
# Screens are named as a screen reader names their windows (the field "Spielfeld"),
# controls by their German design, in the words of the language played (text).

# "role<TAB>name", as a screen reader reads a control.
rn() { printf '%s\t%s' "$1" "$(text "$2")"; }
knopf() { rn 'push button' "$1"; }
# A monster of the choice: one of five, the one chosen checked.
wahlknopf() { rn 'radio button' "$1"; }
# The monsters of the choice, in the order of their pictures (monster0 ...). On
# the screen 0, 2, 3 and 1 stand in a row from the left, and 4 below 3 and 1.
monster_namen=("Redieon, der Königs-Raptor" "Gravkav, der Keulen-Totenschädel" "Grimp, der mit dem Karies"
               "Hollidir, das Großmaul" "Darkbat, der Unheimliche")

fokus_ist() { [ "$(leser_fokus "$1" 2>/dev/null)" = "$(leser_wort "$2")" ]; }
# The keyboard is on control $2 of screen $1 within a while (a loaded machine takes its time).
auf() { warte 20 fokus_ist "$1" "$2"; }
# A key, and where the keyboard must be then: in screen $2, on control $3.
taste() {
  xdotool key --clearmodifiers "$1"
  [ $# -lt 3 ] || auf "$2" "$3" ||
    fehler "after $1 the keyboard is on \"$(leser_fokus "$2" 2>/dev/null)\" in \"$2\", not on \"$(leser_wort "$3")\""
}
# The window of screen $1 has the X server's keyboard.
x_fokus_bei() {
  local id
  id=$(fenster_der_seite "$(titel_der_seite "$1")")
  [ -n "$id" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ]
}
# The window's title; the field has none.
titel_der_seite() { if [ "$1" = Spielfeld ]; then echo ""; else echo "$1"; fi; }
tastatur_bei() {
  warte 20 x_fokus_bei "$1" || fehler "\"$1\" does not have the keyboard (X focus on $(xdotool getwindowfocus 2>/dev/null))"
}
leser_weg() { ! leser_da "$1"; }
# Where the reader reads the screens: every line given (an extended regular
# expression where the first is -E) must be in them.
sieht() {
  local alles zeile art=-F
  leser_liest || return 0
  [ "$1" != -E ] || { art=-E; shift; }
  alles=$(leser_alles)
  for zeile in "$@"; do
    grep -qx "$art" -- "$zeile" <<<"$alles" || fehler "the reader does not find \"$zeile\"; it finds:
$alles"
  done
}
# (Read whole: grep -q leaving early would break the pipe, a failure under pipefail.)
zeigt() { local alles; alles=$(leser_alles 2>/dev/null) && grep -qxF -- "$1" <<<"$alles"; }
# A screen comes and has the keyboard; the lines after it must be seen then.
kommt() {
  warte 30 leser_da "$1" || fehler "\"$1\" did not come"
  tastatur_bei "$1"
  [ $# -lt 2 ] || sieht "${@:2}"
}
# A screen goes; the one below, $2, has the keyboard again.
geht() {
  warte 20 leser_weg "$1" || fehler "\"$1\" did not go"
  tastatur_bei "$2"
}
# Pixels of colour $2 in the rectangle of control $3 of screen $1.
farbe_in() {
  local x y w h
  read -r x y w h < <(steuerelement "$1" "$3")
  pixelzahl "$(fenster "$1")" "$x" "$y" "$w" "$h" "$2"
}

tastaturrunde() {
  local ohne mit weiss kiosk="Supermarkt für Balken" m plaetze
  xdotool mousemove 0 0  # the pointer out of the way: no mouse event after this
  kommt "$startseite" "$(rn label Name)" "$(rn text Name)" "$(rn image '')" "$(rn 'check box' "$zeichen_kaestchen")" \
    "$(knopf 'Spiel Beginnen!')" "$(knopf Monsterauswahl)" "$(knopf Anleitung)" "$(knopf Highscoreliste)" \
    "$(knopf 'Spiel verlassen')"
  auf "$startseite" "$(knopf Highscoreliste)" || fehler "\"Highscoreliste\" does not have the keyboard at first"

  schritt "the focus mark shows on \"Spiel verlassen\" only while it has the keyboard"
  ohne=$(farbe_in "$startseite" "#000000" "Spiel verlassen")
  taste Tab "$startseite" "$(knopf 'Spiel verlassen')"
  foto root startseite-fokus
  mit=$(farbe_in "$startseite" "#000000" "Spiel verlassen")
  [ "$mit" -ge $((ohne + 40)) ] || fehler "no focus mark on \"Spiel verlassen\": $ohne black pixels without the keyboard, $mit with it"

  schritt "name, the kringlos' signs passed by, and \"Spiel Beginnen!\" without a monster"
  taste Tab "$startseite" "$(rn text Name)"
  xdotool type --delay 50 "Kai"
  taste Tab "$startseite" "$(rn 'check box' "$zeichen_kaestchen")"
  taste Tab "$startseite" "$(knopf 'Spiel Beginnen!')"
  taste Return
  warte 15 sichtbar "KEIN MONSTER!" || fehler "\"KEIN MONSTER!\" did not come"  # so the name was taken
  tastatur_bei "KEIN MONSTER!"
  taste Return "$startseite" "$(knopf 'Spiel Beginnen!')"
  warte 10 weg "KEIN MONSTER!" || fehler "Return did not close \"KEIN MONSTER!\""
  tastatur_bei "$startseite"

  schritt "a monster by keys"
  taste Tab "$startseite" "$(knopf Monsterauswahl)"
  taste space
  kommt Monsterauswahl "$(knopf 'Doch nicht...')"
  for m in "${monster_namen[@]}"; do sieht "$(wahlknopf "$m")"; done
  auf Monsterauswahl "$(knopf 'Doch nicht...')" || fehler "\"Doch nicht...\" does not have the keyboard at first"
  taste Tab Monsterauswahl "$(wahlknopf "${monster_namen[0]}")"
  taste Right Monsterauswahl "$(wahlknopf "${monster_namen[2]}")"
  taste Right Monsterauswahl "$(wahlknopf "${monster_namen[3]}")"
  taste Down Monsterauswahl "$(wahlknopf "${monster_namen[4]}")"
  taste Up Monsterauswahl "$(wahlknopf "${monster_namen[3]}")"
  taste Left Monsterauswahl "$(wahlknopf "${monster_namen[2]}")"
  ! leser_liest || [ -z "$(leser_gewaehlt)" ] || fehler "a monster is chosen before any was: $(leser_gewaehlt)"
  taste space
  ! leser_liest || warte 5 zeigt "$(rn label "${monster_namen[2]}")" || fehler "Space on a monster did not show its name"
  ! leser_liest || [ "$(leser_gewaehlt)" = "$(text "${monster_namen[2]}")" ] ||
    fehler "after Space on \"$(text "${monster_namen[2]}")\" the chosen one is \"$(leser_gewaehlt)\""
  foto root monsterwahl-fokus
  taste Tab Monsterauswahl "$(wahlknopf "${monster_namen[3]}")"
  taste Tab Monsterauswahl "$(wahlknopf "${monster_namen[4]}")"
  taste Tab Monsterauswahl "$(knopf 'Den nehm ich!')"
  taste Return
  geht Monsterauswahl "$startseite"
  auf "$startseite" "$(knopf Monsterauswahl)" || fehler "the keyboard did not come back to \"Monsterauswahl\""
  sieht "$(rn image "${monster_namen[2]}")"

  schritt "a game: the shop opened and left with Escape, the game abandoned with Escape"
  taste shift+Tab "$startseite" "$(knopf 'Spiel Beginnen!')"
  taste Return
  kommt Spielfeld "$(rn label 'Level: 1')" "$(rn image "${monster_namen[2]}")" "$(rn label Balken)"
  # Points and time change as it plays.
  sieht -E "label	$(text "Zeit: ")[0-9]*$(text sec)" "label	$(text "Punkte: ")[0-9]*"
  taste Return
  kommt "$kiosk" "$(rn text 'Anzahl, Balken: 50 Punkte')" "$(knopf 'Kaufen!')"
  sieht -E "label	$(text "Punkte: ")[0-9]*"
  auf "$kiosk" "$(knopf 'Balken: 50 Punkte')" || fehler "the first offer does not have the keyboard"
  # On the offers' dark red the mark is white.
  weiss=$(farbe_in "$kiosk" "#FFFFFF" "Balken: 50 Punkte")
  foto root kiosk-fokus
  [ "$weiss" -ge 40 ] || fehler "no white focus mark on the dark red offer ($weiss white pixels)"
  taste Escape
  geht "$kiosk" Spielfeld
  taste Escape
  geht Spielfeld "$startseite"
  auf "$startseite" "$(knopf 'Spiel Beginnen!')" || fehler "the keyboard did not come back to \"Spiel Beginnen!\""

  schritt "the instructions and the list, left with Escape"
  taste Tab "$startseite" "$(knopf Monsterauswahl)"
  taste Tab "$startseite" "$(knopf Anleitung)"
  taste Return
  kommt Anleitung "$(knopf 'Zur Startseite')"
  auf Anleitung "$(rn text Anleitung)" || fehler "the instructions' text does not have the keyboard"
  taste Escape
  geht Anleitung "$startseite"
  auf "$startseite" "$(knopf Anleitung)" || fehler "the keyboard did not come back to \"Anleitung\""
  taste Tab "$startseite" "$(knopf Highscoreliste)"
  taste Return
  kommt Highscoreliste "$(rn label '1.')" "$(knopf 'Zurück zur Startseite')"
  if leser_liest; then
    plaetze=$(leser_alles | grep -xE $'label\t[0-9]+\.' | cut -f2 | tr '\n' ' ')
    [ "$plaetze" = "1. 2. 3. 4. 5. 6. 7. 8. 9. 10. " ] || fehler "the list's places are read as: $plaetze"
  fi
  taste Escape
  geht Highscoreliste "$startseite"
  auf "$startseite" "$(knopf Highscoreliste)" || fehler "the keyboard did not come back to \"Highscoreliste\""

  schritt "\"Spiel verlassen\" ends the program"
  taste Tab "$startseite" "$(knopf 'Spiel verlassen')"
  taste space
  warte 15 beendet "$spiel_pid" || fehler "Space on \"Spiel verlassen\" did not end the program"
}
